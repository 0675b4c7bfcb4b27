#pragma once
// Test fixture of the read-aloud game: a book of three pages whose second holds two sentence
// texts with clips (an 8-second attempt) and the game after its narration. The bodies are in
// BookGameRecordingTest.cpp.
#include "books/games/BookGameRecording.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "books/games/BookGameRecordingTemplate.h"
#include "books/games/BookGameRecordsTest.h"
#include "books/reader/Book.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Game::Testing {

// A tone of `seconds` at `pitch` Hz.
std::shared_ptr<Engine::AudioClip> Tone(float seconds, float pitch = 330);

// A sentence text of the game, hidden until the child reads.
Engine::Text* SentenceText(Engine::Transform* page, const char* text, float y);

class BookGameRecordingTest : public SpeakingTest::SpeakingWorld {
 protected:
  using State = RecordButton::State;

  BookGameRecordingTest();
  ~BookGameRecordingTest() override;

  void Open(std::vector<float> sentenceSeconds = {2.9f, 3.6f});
  // Turns to the game's page; the game starts when its narration has ended.
  void TurnToGamePage();
  void StartGame();
  // Presses the idle button and steps until the attempt records. The last attempt's stream is
  // let end first, as it would during the narration of a real press.
  void StartAttempt();
  // Waits, the clock standing, until this attempt's recognizer has started: its connection takes
  // real time, which the attempt's timer and the microphone must not count.
  void AwaitRecognizer();
  // The records of the attempts, parsed.
  std::vector<nlohmann::json> RecordingRecords() const;

  static Engine::Vector2 ScreenOf(Engine::Vector2 book) {
    return {(book.x / 2048 + 0.5f) * 1024, (book.y / 1152 + 0.5f) * 576};
  }
  static Engine::Vector2 ScreenOfObject(Engine::GameObject* object) {
    auto p = object->transform()->position();
    auto base = Game()->transform()->position();
    return ScreenOf({p.x - base.x, p.y - base.y});
  }
  void TapBook(Engine::Vector2 book) { ActivityTest::Tap(ScreenOf(book)); }
  void TapRecordButton() { TapBook(RecordButtonPosition); }
  static Engine::Vector2 TogglePosition(EffectType type) {
    return EffectPanelPosition + Engine::Vector2{0, (1.5f - static_cast<float>(type)) * EffectToggleSpacing};
  }
  static Books::Book* B() { return Books::Book::Instance(); }
  static BookGameRecording* Game() { return Engine::FindObjectOfType<BookGameRecording>(true); }
  static RecordButton* Button() { return Game()->Prefab()->Button(); }
  static VoiceRecorder* Recorder() { return Game()->Prefab()->Recorder(); }
  static AudioEffector* Panel() { return Game()->Prefab()->Effector(); }
  static bool TextsShown() {
    for (auto& text : Game()->sentenceTexts)
      if (!text->gameObject()->activeSelf()) return false;
    return true;
  }
  static bool TextsHidden() {
    for (auto& text : Game()->sentenceTexts)
      if (text->gameObject()->activeSelf()) return false;
    return true;
  }
  static bool TurningBlocked() { return !B()->navigationButtons.front()->enabled(); }

  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
  std::shared_ptr<Engine::AudioMixer> mixer;
  RecordingTemplateClips clips;
  Engine::Ref<Engine::Text> pageText;
};

}  // namespace VeskBook2::Game::Testing
