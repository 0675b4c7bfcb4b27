#include "books/games/BookGameRecording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/speaking/recorder/SpeakingTest.h"
#include "appbase/state/AppSettings.h"
#include "appbase/state/PlayState.h"
#include "books/games/BookGameRecordingTemplate.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/Narrator.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/AudioCodec.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace VeskBook2::Game {
namespace {

using Books::Book;
using State = RecordButton::State;

std::shared_ptr<Engine::AudioClip> Tone(float seconds, float pitch = 330) {
  constexpr int rate = 8000;
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * i / rate));
  return Engine::AudioCodec::DecodeWav(Engine::AudioCodec::EncodeWav(samples, 1, rate), "tone");
}

// A sentence text of the game, hidden until the child reads.
Engine::Text* SentenceText(Engine::Transform* page, const char* text, float y) {
  auto* object = Engine::GameObject::Create("ReadAloud", page);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta({1400, 100});
  object->transform()->SetLocalPosition({0, y, 0});
  auto* label = object->AddComponent<Engine::Text>();
  label->SetText(text);
  object->SetActive(false);
  return label;
}

// The target text and the recording time of sentence texts and clips.
class BookGameRecordingRulesTest : public Engine::TestWorld {};

TEST_F(BookGameRecordingRulesTest, TargetTextAndRecordingTime) {
  auto* page = Engine::GameObject::Create("Page");
  page->AddComponent<Engine::RectTransform>();
  auto* game = page->AddComponent<BookGameRecording>();
  game->sentenceTexts = {SentenceText(page->transform(), "<b>I like</b> cats.", 0),
                         SentenceText(page->transform(), "They are soft.", 0)};
  EXPECT_EQ(game->GetRecordingText(), "I like cats.They are soft.");
  struct Case {
    std::vector<float> clips;  // < 0: a missing entry
    int seconds;
  };
  for (const auto& [clips, seconds] : {Case{{2.9f, 3.6f}, 8}, Case{{}, 3}, Case{{2.9f, -1, 0.5f}, 5},
                                       Case{{9.99f, 9.99f}, 21}}) {
    game->sentenceAudioClips.clear();
    for (float s : clips) game->sentenceAudioClips.push_back(s < 0 ? nullptr : Tone(s));
    EXPECT_EQ(game->RecordingTime(), seconds) << clips.size();
  }
}

// A book of three pages; the second holds two sentence texts with clips (an 8-second attempt)
// and the read-aloud game after its narration.
class BookGameRecordingTest : public SpeakingTest::SpeakingWorld {
 protected:
  BookGameRecordingTest() {
    ActivityTest::PrepareScenes(&Books::RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    ActivityTest::RecordInto(events);
    root.Install();
    *AppSettings::IsOfflineMode = false;
    PlayState::exerciseInfo->strContentID = "vaz_books_p01";
    mixer = MakeVoiceMixer();
    for (auto& clip : clips.narration) clip = Tone(0.5f);
    clips.affordance = Tone(0.3f);
    clips.count = Tone(0.3f);
  }
  ~BookGameRecordingTest() override { *AppSettings::IsOfflineMode = false; }

  void Open(std::vector<float> sentenceSeconds = {2.9f, 3.6f}) {
    Engine::Screen::SetResolution(1024, 576);
    for (int i = 0; i < 3; ++i)
      Engine::Resources::Register(
          "recbook/Pages/P" + std::to_string(i),
          std::make_shared<Engine::TemplateAsset>("P", [this, i, sentenceSeconds](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("Page", parent);
            object->SetActive(false);
            object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
            object->AddComponent<Engine::RawImage>();
            auto* page = object->AddComponent<Pages::BookPage>();
            if (i == 1) {
              auto* text = Engine::GameObject::Create("Sentence", object->transform());
              text->AddComponent<Engine::RectTransform>()->SetSizeDelta({800, 100});
              text->transform()->SetLocalPosition({0, 400, 0});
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
    ASSERT_TRUE(StepUntil([] { return Book::PageCount() > 0 && !B()->isAutoPageCurl; }));
    ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }));
  }
  // Turns to the game's page; the game starts when its narration has ended.
  void TurnToGamePage() {
    ASSERT_TRUE(StepUntil([] { return !B()->narrator || !B()->narrator->IsReading(); }));
    B()->NextPage(false);
    ASSERT_TRUE(StepUntil(
        [] { return B()->currentPageIndex == 1 && !B()->isAutoPageCurl && !B()->IsDragging(); }));
  }
  void StartGame() {
    Open();
    TurnToGamePage();
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->Prefab(); }));
  }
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
  // Presses the idle button and steps until the attempt records.
  void StartAttempt() {
    TapRecordButton();
    ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Recording; }));
    ASSERT_TRUE(StepUntil([] { return Recorder()->IsRecording() && Recorder()->Clip(); }));
  }
  std::vector<nlohmann::json> RecordingRecords() const {
    std::vector<nlohmann::json> out;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json); record.contains("durationRecord")) out.push_back(record);
    return out;
  }
  static Book* B() { return Book::Instance(); }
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

TEST_F(BookGameRecordingTest, OfflineThePageHasNoGame) {
  *AppSettings::IsOfflineMode = true;
  Open();
  TurnToGamePage();
  StepSeconds(3);
  EXPECT_FALSE(Game()->AbleInit());
  EXPECT_FALSE(Game()->TouchBlock());
  EXPECT_FALSE(B()->isGame);
}

// Start: page texts hidden, turning blocked, the idle button alone; the press narrates the
// sentences, says "your turn", counts down and records; the child's press after 2 s of the
// 8-second attempt reports about 2000 ms and opens the panel; the timer later does nothing.
TEST_F(BookGameRecordingTest, OneAttemptFromThePressToTheEffectPanel) {
  UseSocket();
  StartGame();
  auto* game = Game();
  EXPECT_TRUE(game->AbleInit());
  EXPECT_TRUE(B()->isGame);
  EXPECT_FALSE(pageText->gameObject()->activeSelf());
  EXPECT_TRUE(TurningBlocked());
  EXPECT_TRUE(TextsHidden());
  EXPECT_EQ(Button()->CurrentState(), State::Idle);
  EXPECT_EQ(game->RecordingTime(), 8);

  TapRecordButton();
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Narrating; }));
  EXPECT_TRUE(TextsShown());
  EXPECT_TRUE(TurningBlocked());
  auto* narrating = Button()->buttons[2].Get();
  EXPECT_TRUE(narrating->gameObject()->activeSelf());
  EXPECT_FALSE(narrating->interactable()) << "the narrating face cannot be pressed";
  // The sentences (6.5 s), a second, "your turn" and the countdown with the button hidden.
  StepSeconds(7.2f);
  EXPECT_EQ(Button()->transform()->localScale(), (Engine::Vector3{0, 0, 0}));
  auto* counter = game->Prefab()->CountDown();
  ASSERT_TRUE(StepUntil([&] { return counter->gameObject()->activeSelf(); }));
  EXPECT_TRUE(counter->images[2]->gameObject()->activeSelf());
  EXPECT_FALSE(counter->images[0]->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Recording; }));
  EXPECT_FALSE(counter->gameObject()->activeSelf());
  EXPECT_EQ(Button()->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_EQ(Recorder()->RecordingMaxTime, 8);
  ASSERT_TRUE(StepUntil([] { return Recorder()->IsRecording() && Recorder()->Clip(); }));
  // Sized for the attempt.
  EXPECT_NEAR(Recorder()->Clip()->length(), 8, 0.01f);

  float started = Recorder()->RecordedTime();
  StepSeconds(2);
  EXPECT_GT(Button()->recordingTimeIndicatorImage->fillAmount(), 0.1f);
  TapRecordButton();
  EXPECT_EQ(Button()->PrevState(), State::Recording);
  EXPECT_EQ(Button()->CurrentState(), State::Idle);
  EXPECT_EQ(Button()->recordingTimeIndicatorImage->fillAmount(), 0);
  auto records = RecordingRecords();
  ASSERT_EQ(records.size(), 1u);
  std::vector<std::string> keys;
  auto ordered = nlohmann::ordered_json::parse(events.records.back());
  for (auto& [key, value] : ordered.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"subActivityType", "pageOpened", "interactedText", "durationRecord"}));
  EXPECT_EQ(records[0]["subActivityType"], "recording");
  EXPECT_EQ(records[0]["pageOpened"], 2);
  EXPECT_EQ(records[0]["interactedText"], "I like cats.They are soft.");
  EXPECT_NEAR(records[0]["durationRecord"].get<double>(), (started + 2) * 1000, 150);
  EXPECT_TRUE(Panel()->IsPanelOpened());
  EXPECT_TRUE(TextsHidden());
  EXPECT_FALSE(TurningBlocked());
  // The 8-second timer finds the attempt over.
  StepSeconds(7);
  EXPECT_EQ(RecordingRecords().size(), 1u);
  EXPECT_EQ(Button()->CurrentState(), State::Idle);
}

// Nobody presses: the attempt ends after its recording time; the record lasts about 8 s.
TEST_F(BookGameRecordingTest, TheTimerEndsAnAttempt) {
  UseSocket();
  StartGame();
  StartAttempt();
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Idle; }));
  auto records = RecordingRecords();
  ASSERT_EQ(records.size(), 1u);
  // The recognizer starts a little after the button turns: the attempt records a little less.
  EXPECT_LE(records[0]["durationRecord"].get<double>(), 8000);
  EXPECT_GT(records[0]["durationRecord"].get<double>(), 6000);
  EXPECT_TRUE(Panel()->IsPanelOpened());
}

// While the panel is open a tap on the record button keeps it; a tap elsewhere closes it and
// shows the texts again; the idle button then closes the open panel first and narrates again.
TEST_F(BookGameRecordingTest, TapsAroundTheOpenPanel) {
  UseSocket();
  StartGame();
  StartAttempt();
  StepSeconds(1);
  TapRecordButton();
  ASSERT_TRUE(Panel()->IsPanelOpened()) << static_cast<int>(Button()->PrevState()) << static_cast<int>(Button()->CurrentState());
  StepSeconds(1.2f);
  // The idle face is pressed only when the permission is granted; a press on its rim closes
  // nothing: the rim belongs to the button too.
  TapBook(RecordButtonPosition + Engine::Vector2{125, 0});
  EXPECT_TRUE(Panel()->IsPanelOpened());
  TapBook({-600, 200});
  EXPECT_FALSE(Panel()->IsPanelOpened());
  EXPECT_TRUE(TextsShown());
  StepSeconds(1.2f);

  // Open again with a second attempt, then the idle button: closed, 1 s, then narrating.
  StartAttempt();
  TapRecordButton();
  ASSERT_TRUE(Panel()->IsPanelOpened());
  StepSeconds(1.2f);
  TapRecordButton();
  ASSERT_TRUE(StepUntil([] { return !Panel()->IsPanelOpened(); }));
  EXPECT_EQ(Button()->CurrentState(), State::Idle);
  StepSeconds(0.5f);
  EXPECT_EQ(Button()->CurrentState(), State::Idle) << "the panel takes a second to close";
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Narrating; }));
  EXPECT_TRUE(TextsShown());
}

// The effect toggles: the snapshot in 0.1 s and a replay of the trimmed recording; another toggle
// restarts it and switches itself off at its end; the toggle that is on replays again and stays
// on; a closed panel's toggles take no presses.
TEST_F(BookGameRecordingTest, EffectTogglesReplayThroughTheMixer) {
  UseSocket();
  StartGame();
  StartAttempt();
  StepSeconds(2);
  TapRecordButton();
  StepSeconds(1.2f);
  auto* source = Recorder()->Source();
  auto toggle = [](EffectType type) { return Panel()->toggles[static_cast<size_t>(type)]->Toggle(); };
  float pitch = 0;

  TapBook(TogglePosition(EffectType::Chipmunk));
  EXPECT_TRUE(toggle(EffectType::Chipmunk)->isOn());
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(source->clip);
  // The replay is the recorded time (whole seconds, the trimming rounds up), not the whole clip.
  float replay = source->clip->length();
  EXPECT_LT(replay, 4.f);
  EXPECT_GE(replay, 2.f);
  StepSeconds(0.3f);
  ASSERT_TRUE(mixer->GetFloat("VoicePitch", pitch));
  EXPECT_NEAR(pitch, 1.6f, 0.01f);

  StepSeconds(0.5f);
  TapBook(TogglePosition(EffectType::Monster));
  EXPECT_FALSE(toggle(EffectType::Chipmunk)->isOn());
  EXPECT_TRUE(toggle(EffectType::Monster)->isOn());
  EXPECT_LT(source->time(), 0.3f) << "from the start";
  StepSeconds(0.3f);
  mixer->GetFloat("VoicePitch", pitch);
  EXPECT_NEAR(pitch, 0.6f, 0.01f);
  // The Chipmunk completion is dropped: at its old end the Monster toggle is still on.
  StepSeconds(replay - 0.9f);
  EXPECT_TRUE(toggle(EffectType::Monster)->isOn());
  ASSERT_TRUE(StepUntil([&] { return !toggle(EffectType::Monster)->isOn(); }, replay));
  EXPECT_FALSE(source->isPlaying());

  // Pressed twice: the second press replays the same effect and the toggle stays on.
  TapBook(TogglePosition(EffectType::Vibration));
  StepSeconds(0.5f);
  TapBook(TogglePosition(EffectType::Vibration));
  EXPECT_TRUE(toggle(EffectType::Vibration)->isOn());
  EXPECT_LT(source->time(), 0.3f);
  StepSeconds(replay + 0.3f);
  EXPECT_FALSE(toggle(EffectType::Vibration)->isOn());

  // Closed by a tap on the page: the toggles take nothing.
  TapBook({-600, 200});
  StepSeconds(1.2f);
  EXPECT_FALSE(Panel()->IsPanelOpened());
  TapBook(TogglePosition(EffectType::Default));
  EXPECT_FALSE(toggle(EffectType::Default)->isOn());
  EXPECT_FALSE(source->isPlaying());
}

// Opening the panel switches every toggle off; opening an open panel does nothing.
TEST_F(BookGameRecordingTest, OpeningThePanelSwitchesTogglesOff) {
  StartGame();
  auto* panel = Panel();
  panel->SlidePanel(true);
  for (auto& t : panel->toggles) EXPECT_TRUE(t->Toggle()->interactable());
  panel->toggles[1]->Toggle()->SetIsOnWithoutNotify(true);
  panel->SlidePanel(true);
  EXPECT_TRUE(panel->toggles[1]->Toggle()->isOn()) << "already open";
  panel->SlidePanel(false);
  for (auto& t : panel->toggles) EXPECT_FALSE(t->Toggle()->interactable());
  panel->SlidePanel(true);
  for (auto& t : panel->toggles) EXPECT_FALSE(t->Toggle()->isOn());
}

// A refused microphone: the diagnostic text says so, the book turns to the next page and
// turning is enabled again.
TEST_F(BookGameRecordingTest, ARefusedMicrophoneTurnsThePage) {
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, false);
  StartGame();
  Engine::Ref<Engine::Text> text = Recorder()->devicesText;
  TapRecordButton();
  ASSERT_TRUE(StepUntil([&] { return !text || text->text() == "mic is NOT initialized."; }));
  ASSERT_TRUE(text);
  EXPECT_FALSE(TurningBlocked());
  EXPECT_TRUE(B()->isAutoPageCurl) << "turning to the next page";
  ASSERT_TRUE(StepUntil([] { return B()->currentPageIndex == 2 && !B()->isAutoPageCurl; }));
  EXPECT_TRUE(RecordingRecords().empty());
}

// Losing focus while recording ends the attempt as a press would: reported, panel open.
TEST_F(BookGameRecordingTest, FocusLossEndsTheAttempt) {
  UseSocket();
  StartGame();
  StartAttempt();
  StepSeconds(1.5f);
  Engine::AppLifecycle::SetFocus(false);
  Step();
  Engine::AppLifecycle::SetFocus(true);
  EXPECT_EQ(Button()->CurrentState(), State::Idle);
  EXPECT_EQ(RecordingRecords().size(), 1u);
  EXPECT_TRUE(Panel()->IsPanelOpened());
}

// A second attempt replaces the clip; leaving the page uploads only it, once, trimmed to its
// recorded time, with the target text; the page's texts come back and the instance is gone.
TEST_F(BookGameRecordingTest, LeavingThePageUploadsTheLastAttempt) {
  UseSocket();
  auto& uploads = UseUploads();
  StartGame();
  StartAttempt();
  StepSeconds(4);
  TapRecordButton();
  StepSeconds(1.2f);
  StartAttempt();
  StepSeconds(1.5f);
  TapRecordButton();
  StepSeconds(1.2f);
  Engine::Ref<Engine::GameObject> instance = Game()->TouchBlock();
  B()->NextPage(false);
  ASSERT_TRUE(StepUntil([] { return B()->currentPageIndex == 2 && !B()->isAutoPageCurl; }));
  Step();
  EXPECT_FALSE(instance);
  EXPECT_FALSE(Game()->AbleInit());
  EXPECT_TRUE(pageText->gameObject()->activeSelf());
  ASSERT_TRUE(WaitUntil([&] { return uploads.Recordings().size() == 1; }));
  StepSeconds(1);
  auto recordings = uploads.Recordings();
  ASSERT_EQ(recordings.size(), 1u);
  EXPECT_EQ(recordings[0].sentence, "I like cats.They are soft.");
  // About the 1.5 s pressed (the MP3 frames give or take), not the 8-second clip.
  EXPECT_GT(recordings[0].frames, 16000);
  EXPECT_LT(recordings[0].frames, 3 * 16000);
  EXPECT_TRUE(uploads.Violations().empty());
  EXPECT_EQ(RecordingRecords().size(), 2u);
}

// The back key resets the game, upload included; the book's own reset of the page later finds
// the instance gone and uploads nothing more.
TEST_F(BookGameRecordingTest, TheBackKeyUploadsOnce) {
  UseSocket();
  auto& uploads = UseUploads();
  Open();
  auto* binding = B()->backButton->AddComponent<BackButtonKeyBinding>();
  binding->button = B()->backButton->GetComponent<Engine::Button>();
  TurnToGamePage();
  ASSERT_TRUE(StepUntil([] { return Game() && Game()->Prefab(); }));
  StartAttempt();
  StepSeconds(1.5f);
  TapRecordButton();
  StepSeconds(1.2f);
  binding->button->onClick.Invoke();
  EXPECT_FALSE(Game() && Game()->Prefab());
  ASSERT_TRUE(WaitUntil([&] { return uploads.Recordings().size() == 1; }));
  if (auto* game = Game()) game->ResetGame();
  StepSeconds(2);
  EXPECT_EQ(uploads.Recordings().size(), 1u);
}

// Untouched, the idle button reminds three times with "let's record", then with the affordance
// sound; the open panel does the same with its own count, and a touch restarts its wait.
TEST_F(BookGameRecordingTest, IdleHintsEverySevenSeconds) {
  UseSocket();
  StartGame();
  StepSeconds(6.5f);
  EXPECT_EQ(Button()->IdleHintCount(), 0);
  StepSeconds(1);
  EXPECT_EQ(Button()->IdleHintCount(), 1);
  StepSeconds(30);
  EXPECT_EQ(Button()->IdleHintCount(), 3) << "later hints play the affordance sound";

  StartAttempt();
  TapRecordButton();
  StepSeconds(5);
  // Held, then let go off the page: a touch, not a tap.
  Engine::Input::TouchDown(0, ScreenOf({-600, 200}));
  Step();
  Engine::Input::TouchMove(0, {-50, -50});
  Step();
  Engine::Input::TouchUp(0);
  StepSeconds(6.5f);
  EXPECT_EQ(Panel()->HintCount(), 0) << "the touch restarted the wait";
  StepSeconds(1);
  EXPECT_EQ(Panel()->HintCount(), 1);
  EXPECT_EQ(Button()->IdleHintCount(), 3) << "no idle hint while the panel waits";
}

// The mend: an attempt longer than the 20-second default is recorded whole.
TEST_F(BookGameRecordingTest, ALongAttemptGetsAClipOfItsLength) {
  UseSocket();
  Open({9.5f, 9.5f, 4.2f});
  TurnToGamePage();
  ASSERT_TRUE(StepUntil([] { return Game() && Game()->Prefab(); }));
  EXPECT_EQ(Game()->RecordingTime(), 25);
  TapRecordButton();
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Recording; }));
  ASSERT_TRUE(StepUntil([] { return Recorder()->IsRecording() && Recorder()->Clip(); }));
  EXPECT_NEAR(Recorder()->Clip()->length(), 25, 0.01f);
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Idle; }));
  auto records = RecordingRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_GT(records[0]["durationRecord"].get<double>(), 24000);
  EXPECT_GT(Recorder()->RecordedClip()->length(), 24.f);
}

}  // namespace
}  // namespace VeskBook2::Game
