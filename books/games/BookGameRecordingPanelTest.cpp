#include "books/games/BookGameRecordingTest.h"

#include "platform/input/Input.h"

namespace VeskBook2::Game::Testing {
namespace {

// While the panel is open a tap on the record button keeps it; a tap elsewhere closes it and
// shows the texts again; the idle button then closes the open panel first and narrates again.
TEST_F(BookGameRecordingTest, TapsAroundTheOpenPanel) {
  UseSocket();
  StartGame();
  StartAttempt();
  StepSeconds(1);
  TapRecordButton();
  ASSERT_TRUE(Panel()->IsPanelOpened())
      << static_cast<int>(Button()->PrevState()) << static_cast<int>(Button()->CurrentState());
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

// The effect toggles: the snapshot in 0.1 s and a replay of the whole recording clip; another toggle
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
  // The replay is the whole microphone clip of the attempt, the silence after the voice included.
  float replay = source->clip->length();
  EXPECT_NEAR(replay, static_cast<float>(Game()->RecordingTime()), 0.01f);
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

}  // namespace
}  // namespace VeskBook2::Game::Testing
