/*
 * Drives a real book scene and collects the reports it sends. SetUp brings up the logging and
 * sending objects, registers the scenes and fills the launch state; Open loads the scene and a
 * generated book, TurnTo clicks through it, and Leave changes scene and starts sending. Reports
 * then filters what the peer received, so a test has to step until the wanted message has arrived.
 */
#include "books/reader/BookReportTest.h"

#include <nlohmann/json.hpp>

#include "activities/common/ActivitySceneTest.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookStartedTest.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Reachability.h"
#include "platform/scene/SceneManager.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"

namespace VeskBook2::Books {

void BookReportTest::SetUp() {
  MessageServerTest::SetUp();
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  for (const char* name : {"LogManager", "DataCollectionSender"}) {
    auto* object = Engine::GameObject::Create(name);
    if (std::string(name) == "LogManager")
      object->AddComponent<LogManager>();
    else
      object->AddComponent<DataCollection::DataCollectionSender>();
    // Leave replaces the scene, and the sender is still needed afterwards to deliver the queue.
    Engine::DontDestroyOnLoad(object);
  }
  CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
  ActivityTest::AddSoundManager();
  RegisterScenes();
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  Engine::SceneManager::RegisterScene("Elsewhere", [](Engine::Scene) {});
  *CommonGlobalStateData::appIdentificationMid = "Lumeno";
  auto& launch = BookLaunchState::Current();
  // The launch state is shared by the whole process, so values from an earlier test are cleared
  // before the new ones are set.
  launch = {};
  launch.bookName = "reportbook";
  launch.mid = 13;
  launch.version = 4;
  launch.lessonId = 99;
  launch.contentId = 13;
  launch.contentTypeMid = 11;
}

void BookReportTest::TearDown() {
  // The injected network state is global as well, so the host's own is put back for later tests.
  Engine::Reachability::UseHost();
  MessageServerTest::TearDown();
}

void BookReportTest::Open(int templates) {
  for (int i = 0; i < templates; ++i)
    Engine::Resources::Register("reportbook/Pages/P" + std::to_string(i),
                                std::make_shared<Engine::TemplateAsset>("P", [](Engine::Transform* parent) {
                                  auto* object = Engine::GameObject::Create("Page", parent);
                                  // The page stays asleep until its rectangle and image are
                                  // attached.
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
  // The book counts as open only when it has started and the loading popup has gone.
  ASSERT_TRUE(StepUntil([] { return BookStarted() && !CommonGlobalStateData::IsPopupScene(); }, 0.1f));
}

// One click turns one page: button 3 goes forward, 0 back. Each turn gets up to 30 steps of 0.1 s,
// three seconds, to finish its curl before the index is compared again. The index must be a page
// of the open book, or the loop has no end.
void BookReportTest::TurnTo(int index) {
  auto* book = Book::Instance();
  while (book->currentPageIndex != index) {
    book->ClickButton(book->currentPageIndex < index ? 3 : 0);
    for (int i = 0; i < 30 && (book->isAutoPageCurl || book->IsDragging()); ++i) Step(0.1f);
    StepFrames(3, 0.1f);
  }
}

std::vector<nlohmann::json> BookReportTest::Reports(int msgType) {
  std::vector<nlohmann::json> out;
  for (auto& body : peer.CollectedEvents()) {
    // With exceptions off, a body that is not JSON parses to a discarded value, which the object
    // test below skips.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_object() && json.value("msgType", 0) == msgType) out.push_back(json);
  }
  return out;
}

nlohmann::json BookReportTest::AdditionalFields(const nlohmann::json& report) {
  // The extra fields travel as a string holding JSON of its own, hence the second parse.
  return nlohmann::json::parse(report["contentAdditionalFields"].get<std::string>());
}

void BookReportTest::Leave() {
  Engine::SceneManager::LoadScene("Elsewhere");
  // The step lets the scene change happen, and the book with it queue its report, before sending
  // starts.
  Step(0.1f);
  DataCollection::DataCollectionSender::Instance()->StartSendEventQueue();
}

}  // namespace VeskBook2::Books
