#pragma once
// Test fixture for the in-book games: a book of three plain pages whose second page carries a
// sentence and the game that `BuildGame` puts on it, opened in the real book scene.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/TestWorld.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

namespace VeskBook2::Game::Testing {

inline bool StepUntil(const std::function<bool()>& done, float seconds = 30) {
  for (float t = 0; t < seconds; t += ActivityTest::kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(ActivityTest::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// A silent clip of `seconds`.
inline std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds) {
  return Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
}

inline Engine::GameObject* Child(const std::string& name, Engine::Transform* under, Engine::Vector3 at = {},
                                 Engine::Vector2 size = {100, 100}) {
  auto* object = Engine::GameObject::Create(name, under);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
  object->transform()->SetLocalPosition(at);
  return object;
}

// The screen point of a point in book units (the book fills the 1024 x 576 screen).
inline Engine::Vector2 ScreenOf(Engine::Vector3 book) {
  return {(book.x / 2048 + 0.5f) * 1024, (book.y / 1152 + 0.5f) * 576};
}

class GameBookTest : public Engine::TestWorld {
 protected:
  GameBookTest() {
    ActivityTest::PrepareScenes(&Books::RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    ActivityTest::RecordInto(events);
    root.Install();
  }

  // Puts the game on the page object (which is inactive while it is built) and returns it.
  virtual BookGame* BuildGame(Engine::GameObject* page) = 0;

  void Open(const std::string& name = "gamebook") {
    Engine::Screen::SetResolution(1024, 576);
    for (int i = 0; i < 3; ++i)
      Engine::Resources::Register(
          name + "/Pages/P" + std::to_string(i),
          std::make_shared<Engine::TemplateAsset>("P", [this, i](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("Page", parent);
            object->SetActive(false);
            object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
            object->AddComponent<Engine::RawImage>();
            auto* page = object->AddComponent<Pages::BookPage>();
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
    ASSERT_TRUE(B());
    B()->StartRoutine(B()->LoadAsync(asset));
    ASSERT_TRUE(StepUntil([] { return Books::Book::PageCount() > 0 && !B()->isAutoPageCurl; }, 10));
    ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }, 2));
  }
  // Turns to the game's page and waits until the turn is over.
  void TurnToGamePage() {
    ASSERT_TRUE(StepUntil([] { return !B()->narrator || !B()->narrator->IsReading(); }));
    B()->NextPage(false);
    ASSERT_TRUE(StepUntil(
        [] { return B()->currentPageIndex == 1 && !B()->isAutoPageCurl && !B()->IsDragging(); }, 5));
  }
  // The game records, parsed.
  std::vector<nlohmann::json> GameRecords(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json); record.value("activityType", "") == kind) out.push_back(record);
    return out;
  }
  std::vector<nlohmann::json> RecordsWith(const std::string& key) const {
    std::vector<nlohmann::json> out;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json); record.contains(key)) out.push_back(record);
    return out;
  }
  int PagesOpened(int page) const {
    int n = 0;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json); record.contains("buttonUsed") && record["pageOpened"] == page)
        ++n;
    return n;
  }
  static Books::Book* B() { return Books::Book::Instance(); }
  Engine::Text* Sentence() const { return sentence.Get(); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
  Engine::Ref<Engine::Text> sentence;
};

}  // namespace VeskBook2::Game::Testing
