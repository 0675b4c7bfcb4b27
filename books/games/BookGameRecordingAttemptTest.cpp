#include "books/games/BookGameRecordingTest.h"

#include <nlohmann/json.hpp>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/scene/AppLifecycle.h"

namespace VeskBook2::Game::Testing {
namespace {

TEST_F(BookGameRecordingTest, OfflineThePageHasNoGame) {
  *CommonGlobalStateData::IsOfflineMode = true;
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
  ASSERT_NO_FATAL_FAILURE(AwaitRecognizer());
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
  auto keys = RecordKeys(events.records.back());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"subActivityType", "pageOpened", "interactedText", "durationRecord"}));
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

// The mend: an attempt longer than the 20-second default is recorded whole.
TEST_F(BookGameRecordingTest, ALongAttemptGetsAClipOfItsLength) {
  UseSocket();
  Open({9.5f, 9.5f, 4.2f});
  TurnToGamePage();
  ASSERT_TRUE(StepUntil([] { return Game() && Game()->Prefab(); }));
  EXPECT_EQ(Game()->RecordingTime(), 25);
  ASSERT_NO_FATAL_FAILURE(StartAttempt());
  EXPECT_NEAR(Recorder()->Clip()->length(), 25, 0.01f);
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Idle; }));
  auto records = RecordingRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_GT(records[0]["durationRecord"].get<double>(), 24000);
  EXPECT_GT(Recorder()->Cycle().RecordedClip()->length(), 24.f);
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

// The recorder's set-up forgets its microphone; the next press of the idle button asks again and
// records on a new one. The replay clip of the last attempt stays.
TEST_F(BookGameRecordingTest, TheRecorderSetUpForgetsTheMicrophone) {
  UseSocket();
  StartGame();
  ASSERT_NO_FATAL_FAILURE(StartAttempt());
  auto first = Recorder()->Mic();
  ASSERT_TRUE(first);
  StepSeconds(1);
  TapRecordButton();
  ASSERT_TRUE(StepUntil([] { return Button()->CurrentState() == State::Idle; }));
  auto clip = Recorder()->Clip();
  ASSERT_TRUE(clip);
  Recorder()->Initialize();
  EXPECT_FALSE(Recorder()->Mic());
  EXPECT_FALSE(Recorder()->HasMic());
  EXPECT_EQ(Recorder()->Clip(), clip);
  StepSeconds(1.2f);
  ASSERT_NO_FATAL_FAILURE(StartAttempt());
  ASSERT_TRUE(Recorder()->Mic());
  EXPECT_NE(Recorder()->Mic(), first);
  EXPECT_NE(Recorder()->Clip(), clip);
}

// The child leaves the book while the read-aloud attempt streams, at a different moment each time.
TEST_F(BookGameRecordingTest, LeavingMidAttemptAgainAndAgainTearsTheStreamDown) {
  UseSocket();
  for (int i = 0; i < 6; ++i) {
    StartGame();
    StartAttempt();
    StepFrames(i % 3);
  }
}

}  // namespace
}  // namespace VeskBook2::Game::Testing
