/*
 * Opens a three-page book with a game on its middle page and steps the engine until that page is
 * ready to play. The constructor registers the scenes and the event recording first, then a test
 * calls Open and TurnToGamePage in that order. The derived fixture supplies the game through
 * BuildGame, and the recorded events are read back as JSON.
 */
#include "books/games/BookGameBookTest.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookStartedTest.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace VeskBook2::Game::Testing {

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last step. The limit counts simulated seconds, not real ones.
bool StepUntil(const std::function<bool()>& done, float seconds) {
  for (float t = 0; t < seconds; t += ActivityTest::kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(ActivityTest::kFrame);
    // Gives other threads a little real time to work, since simulated time does not wait for them.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

GameBookTest::GameBookTest() {
  ActivityTest::PrepareScenes(&Books::RegisterScenes);
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  ActivityTest::RecordInto(events);
  root.Install();
}

void GameBookTest::Open(const std::string& name) {
  Engine::Screen::SetResolution(1024, 576);
  for (int i = 0; i < 3; ++i)
    Engine::Resources::Register(
        name + "/Pages/P" + std::to_string(i),
        std::make_shared<Engine::TemplateAsset>("P", [this, i](Engine::Transform* parent) {
          auto* object = Engine::GameObject::Create("Page", parent);
          // The page stays inactive until its components and the game's fields are set, so nothing
          // on it is active while half built.
          object->SetActive(false);
          object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
          object->AddComponent<Engine::RawImage>();
          auto* page = object->AddComponent<Pages::BookPage>();
          // Index 1 is the page that TurnToGamePage waits for. BuildGame comes last, when the page
          // already has its sentence.
          if (i == 1) {
            auto* text = Engine::GameObject::Create("Sentence", object->transform());
            text->AddComponent<Engine::RectTransform>()->SetSizeDelta({800, 100});
            text->transform()->SetLocalPosition({0, -500, 0});
            sentence = text->AddComponent<Engine::Text>();
            auto* pageText = text->AddComponent<Pages::BookPageText>();
            pageText->textColor = {0.2f, 0.3f, 0.4f, 1};
            page->SetPageTexts({pageText});
            BuildGame(object);
          }
          object->SetActive(true);
          return object;
        }));
  auto& launch = Books::BookLaunchState::Current();
  launch.bookName = name;
  Engine::SceneManager::LoadScene(Books::kBookScene);
  Step();
  asset = Books::BookAssetLoader::Gather(name);
  // A failed ASSERT returns from this function only; the calling test runs on unless it checks for
  // the failure.
  ASSERT_TRUE(B());
  B()->StartRoutine(B()->LoadAsync(asset));
  ASSERT_TRUE(StepUntil([] { return Books::BookStarted() && !B()->isAutoPageCurl; }, 10));
  ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }, 2));
}

void GameBookTest::TurnToGamePage() {
  // A book without a narrator counts as not reading. The turn is over only when the curl and any
  // drag have ended too, so a test's own drags start on a still page.
  ASSERT_TRUE(StepUntil([] { return !B()->narrator || !B()->narrator->IsReading(); }));
  B()->NextPage(false);
  ASSERT_TRUE(StepUntil(
      [] { return B()->currentPageIndex == 1 && !B()->isAutoPageCurl && !B()->IsDragging(); }, 5));
}

std::vector<nlohmann::json> GameBookTest::GameRecords(const std::string& kind) const {
  return ParseRecordsOfKind(events.records, kind);
}

std::vector<nlohmann::json> GameBookTest::RecordsWith(const std::string& key) const {
  return ParseRecordsWith(events.records, key);
}

}  // namespace VeskBook2::Game::Testing
