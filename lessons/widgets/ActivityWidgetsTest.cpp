/*
 * Runs the activity widgets in a test world and checks what they show after measured stretches of
 * simulated time. The tests wire widgets from bare game objects, act on them through their public
 * methods, then step frames so that updates, routines and tweens can run. Step lengths are chosen
 * around the widgets' own durations, often with 0.05 s to spare so that the last tick surely falls
 * inside. The gauge and tray tests carry state from one phase to the next, so their steps depend
 * on the order they stand in.
 */
#include <gtest/gtest.h>

#include "appbase/state/GlobalStateData.h"
#include "lessons/frame/FrameTest.h"
#include "lessons/launch/SetupExericeseInfo.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/ExerciseBottomBar.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "lessons/widgets/SmallActivityWidgets.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"

namespace Lessons {

namespace {

using Strings = std::vector<std::string>;

class WidgetsTest : public FrameTest {
 protected:
  // The object stays inactive until its fields are wired, because the gauge's Awake resets the
  // slider, the text and the highlight and must find them. Two values matter to the callers:
  // completion callbacks wait the effect's 0.3 s, and the highlight appears from half full.
  LessonGaugeCountCountingUI* Gauge(int limit) {
    auto* go = Engine::GameObject::Create("Gauge");
    go->SetActive(false);
    auto* gauge = go->AddComponent<LessonGaugeCountCountingUI>();
    gauge->gaugeSlider = Engine::GameObject::Create("Slider")->AddComponent<Engine::Slider>();
    gauge->countText = Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
    gauge->particleSystem = Engine::GameObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
    gauge->particleSystem->main.duration = 0.3f;
    gauge->highlight = Engine::GameObject::Create("Highlight");
    gauge->highlightShowValue = 0.5f;
    go->SetActive(true);
    gauge->SetCountLimit(limit);
    return gauge;
  }
};

// With a limit of 4 each count is worth 0.25, so the targets are 0.25, 0.5, 0.75 and 1. The text
// follows a count at once, while the slider moves later, one queued target after the other.
TEST_F(WidgetsTest, GaugeCountsToItsLimitInQueuedSteps) {
  auto* gauge = Gauge(4);
  int sliderEvents = 0;
  gauge->gaugeSlider->onValueChanged.AddListener([&](float) { ++sliderEvents; });
  int done = 0;
  gauge->Counting(true, [&] { ++done; });  // not counting yet: ignored
  Step();
  EXPECT_EQ(done, 0);
  gauge->PlayGuageCount();
  gauge->Counting(true, [&] { ++done; });
  EXPECT_EQ(gauge->countText->text(), "01");
  Step(0.1f);
  // The target is still at the front of the queue after 0.1 s, because a target is removed when
  // its move ends, not when it begins.
  EXPECT_EQ(gauge->resultValue.front(), 0.25f);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(gauge->gaugeSlider->value(), 0.25f);
  // The callback has run once: the effect's 0.3 s have passed, and the call made before counting
  // began left nothing waiting.
  EXPECT_EQ(done, 1);
  // Two quick steps: the second move waits for the first.
  gauge->Counting(false, {});
  // A frame has to pass between the two counts. Update queues the count it finds, so two counts
  // within one frame would queue 0.75 alone and skip 0.5.
  Step(0.1f);
  gauge->Counting(false, {});
  Step(0.1f);
  EXPECT_EQ(gauge->resultValue.size(), 2u);
  StepSeconds(0.2f);
  EXPECT_LT(gauge->gaugeSlider->value(), 0.5f);  // the first move is still running
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(gauge->gaugeSlider->value(), 0.75f);
  // The count of 3 gives 0.75, which is past the highlight's threshold of 0.5.
  EXPECT_TRUE(gauge->highlight->activeSelf());
  gauge->Counting(false, [&] { ++done; });
  Step();
  EXPECT_EQ(gauge->GetCurrCount(), 4);
  EXPECT_FALSE(gauge->isPlaying);  // the limit ends counting
  // Counting has ended, so this call is dropped together with its callback: done stops at 2, one
  // from the first count and one from the fourth.
  gauge->Counting(false, [&] { ++done; });
  StepSeconds(2.0f);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(gauge->GetCurrCount(), 4);
  EXPECT_FLOAT_EQ(gauge->gaugeSlider->value(), 1.0f);
  // The gauge moves its slider without raising the slider's change event, so listeners don't take
  // the animation for user input.
  EXPECT_EQ(sliderEvents, 0);
  gauge->StopGuageCount();
  EXPECT_EQ(gauge->countText->text(), "00");
  EXPECT_EQ(gauge->gaugeSlider->value(), 0.0f);
  EXPECT_FALSE(gauge->highlight->activeSelf());
}

// A limit of 0 gives the fraction 0 whatever the count is. Nothing is queued for the count of 3,
// the slider stays at 0, and counting ends by itself.
TEST_F(WidgetsTest, GaugeWithoutLimitNeverDividesByZero) {
  auto* gauge = Gauge(0);
  gauge->PlayGuageCount();
  gauge->SetCount(3, false, {});
  StepSeconds(1.0f);
  EXPECT_EQ(gauge->gaugeSlider->value(), 0.0f);
  EXPECT_FALSE(gauge->isPlaying);
}

// Covers a maximum of 0, a stop midway and a run into the maximum, on one timer that is
// initialized again each time.
TEST_F(WidgetsTest, ClockCountsWholeSecondsUpToItsMaximum) {
  auto* timer = Engine::GameObject::Create("Timer")->AddComponent<ExerciseTimer>();
  timer->timeText = Engine::GameObject::Create("Text")->AddComponent<Engine::Text>();
  timer->Initialize(0);
  timer->StartTimer();
  Step();
  // With a maximum of 0 the clock is done before its first wait, so a single frame is enough.
  EXPECT_TRUE(timer->IsDone());
  EXPECT_EQ(timer->TimeText(), "00:00");
  timer->Initialize(3599);
  timer->StartTimer();
  // The extra 0.05 s lets the 75th tick arrive; 75 s is one minute and 15 seconds, hence "01:15".
  StepSeconds(75.05f, 0.05f);
  EXPECT_EQ(timer->CurrentTime(), 75);
  EXPECT_EQ(timer->TimeText(), "01:15");
  timer->StopTimer();
  StepSeconds(5.0f);
  EXPECT_EQ(timer->CurrentTime(), 75);
  timer->Initialize(2);
  timer->StartTimer();
  // Four seconds pass but the maximum is 2, so the routine ends after two ticks and the clock
  // stays there.
  StepSeconds(4.0f);
  EXPECT_EQ(timer->CurrentTime(), 2);
  timer->StopTimer();  // already at its maximum: nothing
  EXPECT_EQ(timer->TimeText(), "00:02");
}

// The idle period is 10 s, so the number of callbacks follows from the untouched time divided by
// ten.
TEST_F(WidgetsTest, TutorialShowsTheMoveUntilTheFirstTouchThenHints) {
  InstallRoot();
  LessonSession::ChooseLesson("lesson");
  LessonSession::SetCurrentExercise(ExerciseOfPage("page", ExerciseType::rhyme_play, 1, 1));
  Voice("Sounds_test/instruction", 0.5f);
  int tutorials = 0, hints = 0;
  auto* host = Engine::GameObject::Create("Activity");
  ExerciseTutorial::CreateExerciseTutorial(
      host, [&] { ++tutorials; }, [&] { ++hints; }, "Sounds_test", "instruction", 1.0f);
  // Two idle periods end, at 10 s and 20 s, and with no touch so far both go to the tutorial
  // callback.
  StepSeconds(20.05f);
  EXPECT_EQ(tutorials, 2);
  EXPECT_EQ(hints, 0);
  // The first touch marks the tutorial as cleared; from here on an idle period leads to a hint.
  ExerciseTutorial::OnTouch();
  // Touching at least every 10 s never triggers anything.
  for (int i = 0; i < 3; ++i) {
    StepSeconds(9.0f);
    ExerciseTutorial::OnTouch();
  }
  EXPECT_EQ(hints, 0);
  // The last touch set the idle time to 0 and the pause holds it there, so after Resume a full 10
  // s must pass before a hint.
  ExerciseTutorial::Pause();
  StepSeconds(30.0f);
  EXPECT_EQ(hints, 0);
  ExerciseTutorial::Resume();
  StepSeconds(50.05f);
  // Hints come at 10, 20, 30, 40 and 50 s. The first three use up the instruction counter; the
  // last two run the hint callback alone.
  EXPECT_EQ(hints, 5);
  EXPECT_EQ(tutorials, 2);
  EXPECT_EQ(ExerciseTutorial::Tutorial()->instructionCounter, 0);
  ExerciseTutorial::StopTutorial();
  Step();
  EXPECT_EQ(ExerciseTutorial::Tutorial(), nullptr);
}

TEST_F(WidgetsTest, ReplayedExerciseDropsTheTutorialAtOnce) {
  InstallRoot();
  store->Load({});
  LessonSession::ChooseLesson("lesson");
  LessonSession::SetCurrentExercise(ExerciseOfPage("page", ExerciseType::rhyme_play, 1, 1));
  // The content must be cleared before the tutorial is created, because creation is when the
  // tutorial callback is kept or dropped. The first idle period then goes straight to a hint.
  store->ClearContent({});
  int tutorials = 0, hints = 0;
  ExerciseTutorial::CreateExerciseTutorial(
      Engine::GameObject::Create("Activity"), [&] { ++tutorials; }, [&] { ++hints; }, "", "", 0);
  StepSeconds(10.05f);
  EXPECT_EQ(tutorials, 0);
  EXPECT_EQ(hints, 1);
}

// The bar rests at y 100 and starts from -400; the icon rests at x 300 and starts from -900. Bars
// take 0.8 s, then icons take 1.5 s.
TEST_F(WidgetsTest, TrayRisesThenSlidesItsIconsAndStopsWhereItIs) {
  auto* tray = Engine::GameObject::Create("Tray");
  // Start records the resting places, so the tray stays inactive until its bars, icons and start
  // points are set.
  tray->SetActive(false);
  auto* bar = tray->AddComponent<ExerciseBottomBar>();
  auto place = [&](const char* name, Engine::Vector3 p) {
    auto* t = Engine::GameObject::Create(name, tray->transform())->transform();
    t->SetLocalPosition(p);
    return t;
  };
  bar->UI_BarList = {place("bar", {0, 100, 0})};
  bar->UI_IconList = {place("icon", {300, 50, 0})};
  bar->startPointForBar = place("barStart", {0, -400, 0});
  bar->startPointForIcon = place("iconStart", {-900, 50, 0});
  tray->SetActive(true);
  Step();
  EXPECT_EQ(bar->UI_BarList[0]->localPosition().y, -400.0f);
  // Another tween of the scene keeps running when the tray stops.
  auto* other = Engine::GameObject::Create("Other")->transform();
  Engine::TweenLocalMoveX(other, 100, 5.0f);
  int finished = 0;
  bar->ShowBottomBar(ExerciseBottomBar::UIType::All, [&] { ++finished; });
  StepSeconds(0.9f);
  EXPECT_NEAR(bar->UI_BarList[0]->localPosition().y, 100.0f, 1e-3f);
  // At 0.9 s the bar has arrived and the callback has run, since it fires when the icons set off
  // at 0.8 s, not when they arrive.
  EXPECT_EQ(finished, 1);
  StepSeconds(0.3f);
  float x = bar->UI_IconList[0]->localPosition().x;
  EXPECT_GT(x, -900.0f);
  bar->StopMovingIcons();
  StepSeconds(2.0f);
  EXPECT_EQ(bar->UI_IconList[0]->localPosition().x, x);
  // The other tween has run 0.9 + 0.3 + 2.0 = 3.2 s of its 5 s. An even pace would put it at 64;
  // the tolerance of 25 allows for easing.
  EXPECT_NEAR(other->localPosition().x, 100.0f * 3.2f / 5.0f, 25.0f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(other));

  // Sends the bar alone back to its start. The icon keeps the place where it was stopped, and the
  // next slide begins there.
  bar->InitializePositions(ExerciseBottomBar::UIType::Bar);
  bar->ShowBottomBar(ExerciseBottomBar::UIType::Icon);
  // An icon show also waits 0.8 s first, so the icon hasn't moved after 0.5 s; by 2.5 s the wait
  // and slide, 2.3 s together, are over.
  StepSeconds(0.5f);
  EXPECT_EQ(bar->UI_BarList[0]->localPosition().y, -400.0f);
  EXPECT_EQ(bar->UI_IconList[0]->localPosition().x, x);
  StepSeconds(2.0f);
  EXPECT_NEAR(bar->UI_IconList[0]->localPosition().x, 300.0f, 1e-3f);
  EXPECT_EQ(bar->UI_BarList[0]->localPosition().y, -400.0f);
}

// The second click must add neither another leave nor another sound, and the button ends up
// disabled.
TEST_F(WidgetsTest, BackButtonLeavesOnce) {
  InstallRoot();
  auto* go = Engine::GameObject::Create("Back");
  auto* button = go->AddComponent<Engine::Button>();
  go->AddComponent<MatchPhonicsBackButton>();
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(calls, (Strings{"back"}));
  EXPECT_EQ(heard, (Strings{"close:back"}));
  EXPECT_FALSE(button->interactable());
}

// Ids 1 to 3 must give exactly three children, so the template may not remain as a fourth, and no
// child may keep a generator that would multiply it again.
TEST_F(WidgetsTest, GeneratorLeavesOneButtonPerIdAndNoTemplate) {
  auto* parent = Engine::GameObject::Create("Buttons")->transform();
  auto* button = Engine::GameObject::Create("Template", parent);
  button->SetActive(false);
  button->AddComponent<Engine::Button>();
  auto* launcher = button->AddComponent<SetupExericeseInfo>();
  launcher->exerciseType = ExerciseType::rhyme_play;
  Engine::GameObject::Create("label", button->transform())->AddComponent<Engine::Text>();
  auto* generator = button->AddComponent<ExerciseButtonGenerator>();
  generator->name = "Play";
  generator->minId = 1;
  generator->maxId = 3;
  button->SetActive(true);
  StepFrames(2);
  ASSERT_EQ(parent->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* child = parent->GetChild(i);
    EXPECT_EQ(child->GetChild(0)->GetComponent<Engine::Text>()->text(), "Play\n" + std::to_string(i + 1));
    EXPECT_EQ(child->GetComponent<SetupExericeseInfo>()->ExerciseID(), i + 1);
    EXPECT_EQ(child->GetComponent<ExerciseButtonGenerator>(), nullptr);
  }
  // The child at index 1 carries id 2, which shows that a click launches the button's own id and
  // not the template's.
  parent->GetChild(1)->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, 2);
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseType, static_cast<int>(ExerciseType::rhyme_play));
  EXPECT_TRUE(SequenceManager::ShowStart());
  EXPECT_EQ(events->logSwitches, std::vector<bool>{false});  // a test launch is not recorded
}

TEST_F(WidgetsTest, ASongButtonSetsTheSongPlayersExerciseIdAndOpensNoExercise) {
  auto song = FakeSongPlayRecord::Install();
  auto* launcher = Engine::GameObject::Create("Song")->AddComponent<SetupExericeseInfo>();
  launcher->exerciseType = ExerciseType::song;
  launcher->SetExerciseID(12);
  // The current exercise is given id 0 beforehand, so the last check would notice if the click had
  // opened exercise 12.
  ExerciseInfo unplayed = *GlobalStateData::exerciseInfo;
  unplayed.exerciseID = 0;
  LessonSession::SetCurrentExercise(unplayed);
  launcher->OnClick();
  EXPECT_EQ(song->exerciseIds, std::vector<int>{12});
  EXPECT_TRUE(song->testLaunches.empty());
  EXPECT_EQ(events->logSwitches, std::vector<bool>{false});
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, 0);
}

}  // namespace

}  // namespace Lessons
