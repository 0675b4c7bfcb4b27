#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/common/ActivitySceneTest.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookScene.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Reachability.h"
#include "platform/scene/SceneManager.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "web/MessageServerTest.h"

namespace VeskBook2::Books {
namespace {

// The reading report of a book scene that is left, as the data-collection endpoint receives it.
class BookReportTest : public MessageServerTest {
 protected:
  void SetUp() override {
    MessageServerTest::SetUp();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (const char* name : {"LogManager", "DataCollectionSender"}) {
      auto* object = Engine::GameObject::Create(name);
      if (std::string(name) == "LogManager")
        object->AddComponent<LogManager>();
      else
        object->AddComponent<DataCollection::DataCollectionSender>();
      Engine::DontDestroyOnLoad(object);
    }
    CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
    ActivityTest::AddSoundManager();
    RegisterScenes();
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    Engine::SceneManager::RegisterScene("Elsewhere", [](Engine::Scene) {});
    *CommonGlobalStateData::appIdentificationMid = "Lumeno";
    auto& launch = BookLaunchState::Current();
    launch = {};
    launch.bookName = "reportbook";
    launch.mid = 13;
    launch.version = 4;
    launch.lessonId = 99;
    launch.contentId = 13;
    launch.contentTypeMid = 11;
  }
  void TearDown() override {
    Engine::Reachability::UseHost();
    MessageServerTest::TearDown();
  }
  // A book of `templates` pages and the closing page, on its first page.
  void Open(int templates) {
    for (int i = 0; i < templates; ++i)
      Engine::Resources::Register("reportbook/Pages/P" + std::to_string(i),
                                  std::make_shared<Engine::TemplateAsset>("P", [](Engine::Transform* parent) {
                                    auto* object = Engine::GameObject::Create("Page", parent);
                                    object->SetActive(false);
                                    object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
                                    object->AddComponent<Engine::RawImage>();
                                    object->AddComponent<Pages::BookPage>();
                                    object->SetActive(true);
                                    return object;
                                  }));
    Engine::SceneManager::LoadScene(kBookScene);
    Step(0.1f);
    auto* book = Book::Instance();
    ASSERT_TRUE(book);
    book->StartRoutine(book->LoadAsync(BookAssetLoader::Gather("reportbook")));
    ASSERT_TRUE(
        StepUntil([] { return Book::PageCount() > 0 && !CommonGlobalStateData::IsPopupScene(); }, 0.1f));
  }
  static void TurnTo(int index) {
    auto* book = Book::Instance();
    while (book->currentPageIndex != index) {
      book->ClickButton(book->currentPageIndex < index ? 3 : 0);
      for (int i = 0; i < 30 && (book->isAutoPageCurl || book->IsDragging()); ++i) Step(0.1f);
      StepFrames(3, 0.1f);
    }
  }
  // The reports of `msgType` that reached the endpoint, parsed.
  std::vector<nlohmann::json> Reports(int msgType) {
    std::vector<nlohmann::json> out;
    for (auto& body : peer.CollectedEvents()) {
      auto json = nlohmann::json::parse(body, nullptr, false);
      if (json.is_object() && json.value("msgType", 0) == msgType) out.push_back(json);
    }
    return out;
  }
  // The scene is left; the app then sends the queue (as its root object does).
  void Leave() {
    Engine::SceneManager::LoadScene("Elsewhere");
    Step(0.1f);
    DataCollection::DataCollectionSender::Instance()->StartSendEventQueue();
  }
};

TEST_F(BookReportTest, LeftOnPageThreeOfTenAfterReadingFive) {
  Open(9);
  TurnTo(4);
  TurnTo(3);
  Leave();
  ASSERT_TRUE(StepUntil([&] { return !Reports(5403).empty(); }));
  auto report = Reports(5403).at(0);
  EXPECT_EQ(report["contentId"], 13);
  EXPECT_EQ(report["lessonId"], 99);
  EXPECT_EQ(report["contentTypeMid"], 11);
  EXPECT_EQ(report["version"], 4);
  EXPECT_EQ(report["appId"], "Lumeno");
  EXPECT_DOUBLE_EQ(report["exercisePercentage"].get<double>(), 0.5);
  EXPECT_EQ(report["isCompleted"], false);
  EXPECT_GT(report["playingDuration"].get<int64_t>(), 0);
  auto extra = nlohmann::json::parse(report["contentAdditionalFields"].get<std::string>());
  EXPECT_EQ(extra["numPassedPage"], 5);
  EXPECT_EQ(extra["maximumPageIndex"], 10);
  EXPECT_EQ(extra["exitPageIndex"], 4);
  EXPECT_TRUE(Reports(5205).empty());
}

TEST_F(BookReportTest, BooksFormatAndTheLauncherApp) {
  BookLaunchState::Current().projectType = 1;
  Open(1);
  TurnTo(1);
  Leave();
  ASSERT_TRUE(StepUntil([&] { return !Reports(5205).empty(); }));
  auto report = Reports(5205).at(0);
  EXPECT_EQ(report["booksMid"], 13);
  EXPECT_EQ(report["numPassedPage"], 2);
  EXPECT_EQ(report["maximumPageIndex"], 2);
  EXPECT_EQ(report["exitPageIndex"], 2);
  EXPECT_DOUBLE_EQ(report["completedPagePercent"].get<double>(), 1.0);
  // The launcher app with the lesson format sends nothing.
  BookLaunchState::Current().projectType = 0;
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  Open(1);
  Leave();
  StepUntil([&] {
    return DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue.empty();
  });
  EXPECT_TRUE(Reports(5403).empty());
}

}  // namespace
}  // namespace VeskBook2::Books
