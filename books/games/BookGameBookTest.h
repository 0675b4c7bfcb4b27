#pragma once
// Test fixture for the in-book games: a book of three plain pages whose second page carries a
// sentence and the game that `BuildGame` puts on it, opened in the real book scene. The bodies
// are in BookGameBookTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "books/games/BookGameRecordsTest.h"
#include "books/reader/Book.h"
#include "books/reader/BookGame.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/peers/TestInstall.h"

namespace VeskBook2::Game::Testing {

// Steps frames until `done` holds; false after `seconds` of game time.
bool StepUntil(const std::function<bool()>& done, float seconds = 30);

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
  GameBookTest();

  // Puts the game on the page object (which is inactive while it is built) and returns it.
  virtual BookGame* BuildGame(Engine::GameObject* page) = 0;

  void Open(const std::string& name = "gamebook");
  // Turns to the game's page and waits until the turn is over.
  void TurnToGamePage();
  // The game records, parsed.
  std::vector<nlohmann::json> GameRecords(const std::string& kind) const;
  std::vector<nlohmann::json> RecordsWith(const std::string& key) const;
  int PagesOpened(int page) const { return CountPagesOpened(events.records, page); }
  static Books::Book* B() { return Books::Book::Instance(); }
  Engine::Text* Sentence() const { return sentence.Get(); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
  Engine::Ref<Engine::Text> sentence;
};

}  // namespace VeskBook2::Game::Testing
