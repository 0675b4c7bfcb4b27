/*
 * Drives the recording game inside a loaded book scene. The fixture registers the scenes and makes
 * tones in place of recorded clips, and Open serves a three-page book with the game on the middle
 * page. The helpers then build on each other: Open, TurnToGamePage, then StartAttempt, with
 * StartGame covering the first two. They wait on conditions rather than fixed times, because page
 * curls, narration and the recognizer finish at their own pace. The rules test at the end needs no
 * book and puts the game component on a bare page.
 */
#include "books/games/BookGameRecordingTest.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "appbase/state/GlobalStateData.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookStartedTest.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/AudioCodec.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace VeskBook2::Game::Testing {

using Books::Book;

// The number of samples is the duration times 8000, cut to a whole number: 0.5 s gives 4000.
// Encoding to WAV and decoding again yields a clip that has come through the codec.
std::shared_ptr<Engine::AudioClip> Tone(float seconds, float pitch) {
  constexpr int rate = 8000;
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * i / rate));
  return Engine::AudioCodec::DecodeWav(Engine::AudioCodec::EncodeWav(samples, 1, rate), "tone");
}

// The object is switched off once its label is set. The rules test reads the target text from such
// hidden objects, so that text must not depend on their being shown.
Engine::Text* SentenceText(Engine::Transform* page, const char* text, float y) {
  auto* object = Engine::GameObject::Create("ReadAloud", page);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta({1400, 100});
  object->transform()->SetLocalPosition({0, y, 0});
  auto* label = object->AddComponent<Engine::Text>();
  label->SetText(text);
  object->SetActive(false);
  return label;
}

// The mixer and clips are made here because the page template built in Open uses them.
BookGameRecordingTest::BookGameRecordingTest() {
  ActivityTest::PrepareScenes(&Books::RegisterScenes);
  Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
  ActivityTest::RecordInto(events);
  root.Install();
  *CommonGlobalStateData::IsOfflineMode = false;
  GlobalStateData::exerciseInfo->strContentID = "vaz_books_p01";
  mixer = MakeVoiceMixer();
  for (auto& clip : clips.narration) clip = Tone(0.5f);
  clips.affordance = Tone(0.3f);
  clips.count = Tone(0.3f);
}

// The flag is global and outlives the fixture, so a test that switched it on must not pass it to
// the next one.
BookGameRecordingTest::~BookGameRecordingTest() { *CommonGlobalStateData::IsOfflineMode = false; }

// The page templates are lambdas that run after registration, so they copy the index and the
// durations. They also hold `this`, so they must not be instantiated once the fixture is gone.
void BookGameRecordingTest::Open(std::vector<float> sentenceSeconds) {
  // Half the book's 2048 by 1152 units in each direction, the ratio ScreenOf counts on: book point
  // (0, -330) becomes screen point (512, 123).
  Engine::Screen::SetResolution(1024, 576);
  for (int i = 0; i < 3; ++i)
    Engine::Resources::Register(
        "recbook/Pages/P" + std::to_string(i),
        std::make_shared<Engine::TemplateAsset>("P", [this, i, sentenceSeconds](Engine::Transform* parent) {
          auto* object = Engine::GameObject::Create("Page", parent);
          // The page stays off while its parts are added and is switched on last, so the game
          // becomes active with its texts, clips and template already set.
          object->SetActive(false);
          object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
          object->AddComponent<Engine::RawImage>();
          auto* page = object->AddComponent<Pages::BookPage>();
          if (i == 1) {
            auto* text = Engine::GameObject::Create("Sentence", object->transform());
            text->AddComponent<Engine::RectTransform>()->SetSizeDelta({800, 100});
            text->transform()->SetLocalPosition({0, 400, 0});
            // Kept so that tests can check whether the page's own text is shown again after the
            // game.
            pageText = text->AddComponent<Engine::Text>();
            auto* narrated = text->AddComponent<Pages::BookPageText>();
            page->SetPageTexts({narrated});
            auto* game = object->AddComponent<BookGameRecording>();
            game->touchBlockObject = BuildRecordingTemplate(object->transform(), clips, mixer);
            game->sentenceTexts = {SentenceText(object->transform(), "<b>I like</b> cats.", 250),
                                   SentenceText(object->transform(), "They are soft.", 150)};
            for (float s : sentenceSeconds) game->sentenceAudioClips.push_back(Tone(s));
          }
          object->SetActive(true);
          return object;
        }));
  Books::BookLaunchState::Current().bookName = "recbook";
  Engine::SceneManager::LoadScene(Books::kBookScene);
  Step();
  asset = Books::BookAssetLoader::Gather("recbook");
  ASSERT_TRUE(B());
  B()->StartRoutine(B()->LoadAsync(asset));
  // The book must have started, its automatic curl must be over and no popup may lie on top before
  // a page turn or tap can be expected to work.
  ASSERT_TRUE(StepUntil([] { return Books::BookStarted() && !B()->isAutoPageCurl; }));
  ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }));
}

// Lets the narration of the current page end before turning, then waits until the second page,
// index 1, has settled. The helpers return void, as gtest's fatal assertions require.
void BookGameRecordingTest::TurnToGamePage() {
  ASSERT_TRUE(StepUntil([] { return !B()->narrator || !B()->narrator->IsReading(); }));
  B()->NextPage(false);
  ASSERT_TRUE(
      StepUntil([] { return B()->currentPageIndex == 1 && !B()->isAutoPageCurl && !B()->IsDragging(); }));
}

// A non-null Prefab() is the sign that the game has created its instance. Game() is checked first
// because the lookup may find nothing.
void BookGameRecordingTest::StartGame() {
  Open();
  TurnToGamePage();
  ASSERT_TRUE(StepUntil([] { return Game() && Game()->Prefab(); }));
}

// The "durationRecord" key tells an attempt's record from the other events.
std::vector<nlohmann::json> BookGameRecordingTest::RecordingRecords() const {
  return ParseRecordsWith(events.records, "durationRecord");
}

// On return the button shows Recording and the recognizer runs, so the time a test steps from here
// on counts as recording time.
void BookGameRecordingTest::StartAttempt() {
  ASSERT_TRUE(WaitUntil([] { return !Recorder()->IsRecording(); }));
  TapRecordButton();
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Recording; }));
  AwaitRecognizer();
}

void BookGameRecordingTest::AwaitRecognizer() {
  // The cycle's clip is cleared when an attempt starts and set once its recognizer runs.
  ASSERT_TRUE(WaitUntil([] { return Recorder()->IsRecording() && Recorder()->Cycle().Clip(); }));
}

namespace {

// The target text and the recording time of sentence texts and clips.
class BookGameRecordingRulesTest : public Engine::TestWorld {};

TEST_F(BookGameRecordingRulesTest, TargetTextAndRecordingTime) {
  auto* page = Engine::GameObject::Create("Page");
  page->AddComponent<Engine::RectTransform>();
  auto* game = page->AddComponent<BookGameRecording>();
  game->sentenceTexts = {SentenceText(page->transform(), "<b>I like</b> cats.", 0),
                         SentenceText(page->transform(), "They are soft.", 0)};
  // The markup is dropped and the sentences are joined with nothing between them, hence
  // "cats.They".
  EXPECT_EQ(game->GetRecordingText(), "I like cats.They are soft.");
  struct Case {
    std::vector<float> clips;  // < 0: a missing entry
    int seconds;
  };
  // The clips add up to 6.5 s, nothing, 3.4 s and 19.98 s, and 8, 3, 5 and 21 whole seconds are
  // expected. The attempt is thus longer than its clips, an empty list still gets 3 seconds, and a
  // null entry is accepted.
  for (const auto& [clips, seconds] :
       {Case{{2.9f, 3.6f}, 8}, Case{{}, 3}, Case{{2.9f, -1, 0.5f}, 5}, Case{{9.99f, 9.99f}, 21}}) {
    game->sentenceAudioClips.clear();
    for (float s : clips) game->sentenceAudioClips.push_back(s < 0 ? nullptr : Tone(s));
    EXPECT_EQ(game->RecordingTime(), seconds) << clips.size();
  }
}

}  // namespace
}  // namespace VeskBook2::Game::Testing
