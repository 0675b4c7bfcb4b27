/*
 * Drives the frame through simulated time with Step and StepSeconds, and checks both what is on
 * screen at chosen moments and two logs: `heard` (texts, voices, visit events) and `calls`
 * (requests that reach the root). Most tests start an activity, step 4 seconds so that the intro
 * is over, call S_Outro and step on to the moment of interest. The logs are mostly compared whole,
 * so order counts, and clearing `heard` after the intro limits a check to what follows. The step
 * lengths depend on the durations of the intro, outro and voices; changing one of those means
 * retuning them here.
 */
#include "appbase/state/GlobalStateData.h"
#include "lessons/frame/SequenceManager.h"

#include <gtest/gtest.h>

#include "engine/state/CommonGlobalStateData.h"
#include "lessons/frame/FrameTest.h"
#include "lessons/state/LessonSession.h"
#include "platform/scene/SceneManager.h"

namespace Lessons {

namespace {

using Strings = std::vector<std::string>;

TEST_F(FrameTest, IntroSlidesInSpeaksAndStartsTheGame) {
  auto* activity = StartActivity();
  ASSERT_NE(Frame(), nullptr);
  EXPECT_EQ(Frame()->gameObject()->name(), "Sequence");
  Step();
  EXPECT_TRUE(Frame()->gameObject()->activeSelf());
  // The intro has already used up the flag after one step, so a reloaded scene would start without
  // it unless something sets it again.
  EXPECT_FALSE(SequenceManager::ShowStart());
  EXPECT_LT(CharacterX(), 0.0f);
  // Timeline from here: by 0.6 s the character rests at x = 0, by 1.2 s the bubble has its full
  // size while the voice plays, and by 3.2 s the callback has run and the frame is hidden with its
  // text emptied.
  StepSeconds(0.6f);
  EXPECT_EQ(CharacterX(), 0.0f);
  EXPECT_EQ(Frame()->speechBubbleText->text(), "Find the cat!");
  StepSeconds(0.6f);
  EXPECT_NEAR(BubbleScale(), 1.0f, 1e-3f);
  EXPECT_EQ(heard, (Strings{"text:Find the cat!", "audio:Find the cat!"}));
  EXPECT_EQ(activity->gameStarts, 0);  // the voice is still playing
  StepSeconds(2.0f);
  EXPECT_EQ(activity->gameStarts, 1);
  EXPECT_FALSE(Frame()->gameObject()->activeSelf());
  EXPECT_EQ(Frame()->speechBubbleText->text(), "");
}

TEST_F(FrameTest, RestartedActivityStartsAtOnceAndTheNextLaunchShowsTheIntroAgain) {
  SequenceManager::SetShowStart(false);
  auto* activity = StartActivity();
  Step();
  EXPECT_EQ(activity->gameStarts, 1);
  EXPECT_FALSE(Frame()->gameObject()->activeSelf());
  EXPECT_TRUE(heard.empty());
  // The flag is static and outlives the frame, so it is put back by hand, and the old frame is
  // removed before the next activity sets up its own.
  SequenceManager::SetShowStart(true);
  Engine::DestroyImmediate(Frame()->gameObject());
  auto* again = StartActivity();
  StepSeconds(4.0f);
  EXPECT_EQ(again->gameStarts, 1);
  // Both entries, text and voice, belong to the second launch, as the first one was silent.
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FrameTest, SetUpThatCannotFrameMakesNoFrame) {
  struct Case {
    const char* what;
    Strings sounds;
    std::string introSound;
    bool frame;
  };
  for (const auto& c : {Case{"counts differ", {"outro_a"}, "intro", false},
                        Case{"no intro voice", {"outro_a", "outro_b"}, "", true}}) {
    // gtest calls SetUp once per test, so the loop calls it again to begin each case from the
    // fixture's starting state.
    SetUp();
    SequenceManager::RegisterTemplate();
    auto* activity = Engine::GameObject::Create("Activity")->AddComponent<TestActivity>();
    // The lists are filled in before the first step, because the activity must hold them by the
    // time it sets up its frame.
    activity->outroSounds = c.sounds;
    activity->introSound = c.introSound;
    StepSeconds(4.0f);
    EXPECT_EQ(Frame() != nullptr, c.frame) << c.what;
    // Without an intro the frame never calls the game: the activity starts it itself.
    EXPECT_EQ(activity->gameStarts, 0) << c.what;
  }
  // An outro without a frame only logs.
  SequenceManager::S_Outro(std::nullopt, 1);
}

TEST_F(FrameTest, OutroWithoutRootShowsTheButtonsThenTheCharacterLeaves) {
  StartActivity();
  StepSeconds(4.0f);
  heard.clear();
  // "Great!" has no placeholder, so the argument leaves no trace in the text shown or spoken.
  SequenceManager::S_Outro(Strings{"07:05"}, 1);
  Frame()->SetOutroRand(0);  // first write wins over the outro's draw
  Step();
  EXPECT_TRUE(Frame()->gameObject()->activeSelf());
  // During the 1 s delay the frame is active but its background is still hidden.
  EXPECT_FALSE(Frame()->backgroundImage->gameObject()->activeSelf());
  StepSeconds(1.0f);
  EXPECT_TRUE(Frame()->backgroundImage->gameObject()->activeSelf());
  EXPECT_TRUE(Frame()->ending_particle->activeSelf());
  EXPECT_EQ(Frame()->speechBubbleText->text(), "Great!");
  EXPECT_FALSE(Frame()->AbleButton());
  StepSeconds(1.1f);
  // Enabled and shown are separate states: the buttons are enabled about 2.1 s after S_Outro, but
  // appear only once the closing voice is over.
  EXPECT_TRUE(Frame()->AbleButton());
  EXPECT_FALSE(ButtonsShown());
  StepSeconds(2.5f);
  EXPECT_EQ(heard, (Strings{"text:Great!", "audio:Great!"}));
  StepSeconds(1.6f);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(CharacterX(), 0.0f);
  StepSeconds(3.5f);
  EXPECT_EQ(CharacterX(), -1300.0f);
  EXPECT_TRUE(ButtonsShown());
}

TEST_F(FrameTest, OutroArgumentsFillThePlaceholders) {
  auto* activity = Engine::GameObject::Create("Activity")->AddComponent<TestActivity>();
  activity->outroTexts = {"Your time: {0} and {1}\\nwow"};
  activity->outroSounds = {"outro_a"};
  Step();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(Strings{"01:15", "x"}, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(Frame()->speechBubbleText->text(), "Your time: 01:15 and x\nwow");
}

TEST_F(FrameTest, EmptyOutroListsGoOnToTheEnd) {
  auto* activity = Engine::GameObject::Create("Activity")->AddComponent<TestActivity>();
  // Two empty lists have equal counts, so a frame is still made; the outro then has nothing to
  // draw from and must reach the buttons with an empty text.
  activity->outroTexts = {};
  activity->outroSounds = {};
  Step();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(6.0f);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(Frame()->speechBubbleText->text(), "");
  EXPECT_EQ(heard.back(), "audio:");
}

TEST_F(FrameTest, PlayOnceRecordsThePageClearedThenGoesBackAfterTheVoiceWithoutButtons) {
  InstallRoot();
  LessonSession::SetPlayOnce(true);
  StartActivity();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(6.0f);
  EXPECT_EQ(calls, (Strings{"clear", "back"}));
  EXPECT_FALSE(ButtonsShown());
}

TEST_F(FrameTest, LastPageInPlayModeLeavesAndClearsTheLesson) {
  InstallRoot();
  lastPage = true;
  StartActivity();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(5.6f);
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(calls.empty());
  StepSeconds(4.0f);
  // The last page reports one lessonClear in place of clear and back, and only after the character
  // has left.
  EXPECT_EQ(calls, (Strings{"lessonClear"}));
  EXPECT_EQ(CharacterX(), -1300.0f);
}

TEST_F(FrameTest, ScoredOutroPicksTheSentenceFromTheStarsAndClearsTheLesson) {
  InstallRoot();
  lastPage = true;
  LessonSession::SetCurrentExercise(ExerciseOfPage("page-1", ExerciseType::rhyme_play, 1, 1));
  auto* activity = Engine::GameObject::Create("Activity")->AddComponent<TestActivity>();
  // The texts come in pairs, one pair per star count: 3 stars pick index 4 or 5, the pair from (3
  // - 1) * 2 = 4. Both texts of a pair are equal, so the check holds whichever is drawn.
  activity->outroTexts = {"s1", "s1", "s2", "s2", "s3", "s3"};
  activity->outroSounds = {"outro_a", "outro_a", "outro_a", "outro_a", "outro_b", "outro_b"};
  Step();
  StepSeconds(4.0f);
  heard.clear();
  SequenceManager::S_Outro(SequenceScore::Score(3, 12), 1);
  Step();
  // The popup is filled after one step, while the 1 s delay is still running.
  auto* popup = Frame()->scorePopup.Get();
  EXPECT_TRUE(popup->IsSetScorePopup());
  EXPECT_EQ(popup->reactText->text(), "s3");
  EXPECT_GE(Frame()->OutroRand(), 4);
  EXPECT_EQ(popup->scoreTr->Find("score")->GetComponent<Engine::Text>()->text(), "12");
  EXPECT_TRUE(popup->newRecord->activeSelf());
  StepSeconds(5.0f);
  EXPECT_EQ(heard, (Strings{"text:s3", "audio:s3"}));
  EXPECT_EQ(CharacterX(), -1300.0f);  // the popup carries the text
  StepSeconds(4.0f);
  EXPECT_EQ(calls, (Strings{"lessonClear"}));
}

TEST_F(FrameTest, ButtonsHandOverToTheRoot) {
  InstallRoot();
  StartActivity();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(7.0f);
  ASSERT_TRUE(ButtonsShown());
  heard.clear();
  Frame()->OnNextGameButton();
  // Next leaves the buttons enabled, so a second press repeats the whole sequence and the End
  // press further down is still accepted.
  Frame()->OnNextGameButton();
  EXPECT_EQ(heard, (Strings{"close:done", "close:done"}));
  EXPECT_EQ(calls, (Strings{"daily", "clear", "next", "daily", "clear", "next"}));

  calls.clear();
  adaptive = true;
  Frame()->OnNextGameButton();
  // The adaptive branch comes after the daily call and replaces both clear and next.
  EXPECT_EQ(calls, (Strings{"daily", "adaptive"}));

  calls.clear();
  Frame()->OnEndGameButton();
  Frame()->OnEndGameButton();  // only while the buttons are enabled
  EXPECT_EQ(calls, (Strings{"clear", "back"}));
  // Leaving by End sets the flag again, so the next activity opens with its intro.
  EXPECT_TRUE(SequenceManager::ShowStart());
}

// Every way out after the outro closes the page's visit once, also those that report no close of
// their own: the end screen's home, the outro's own return (offline, the lesson map) and the
// closing steps of a lesson's last page.
struct ExitCase {
  const char* name;
  bool playOnce, lastPage, pressHome;
  std::vector<std::string> calls;
};
class FrameExitTest : public FrameTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(FrameExitTest, EveryWayOutOfAPlayedPageClosesItsVisitOnce) {
  const ExitCase& c = GetParam();
  InstallRoot();
  LessonSession::SetPlayOnce(c.playOnce);
  lastPage = c.lastPage;
  StartActivity();
  StepSeconds(4.0f);
  heard.clear();
  SequenceManager::S_Outro(std::nullopt, 1);
  // Long enough for the slowest way out: the last page needs more than 5.6 s before it reports
  // lessonClear.
  StepSeconds(12.0f);
  if (c.pressHome) {
    ASSERT_TRUE(ButtonsShown());
    Frame()->OnEndGameButton();
  }
  // Leaving the scene afterwards is not a second close.
  LearningEvents::CloseOpenVisit(ButtonType::back);
  EXPECT_EQ(calls, c.calls);
  // `heard` also holds the closing text and voice, so only the visit closes are picked out.
  Strings closes;
  for (const auto& e : heard)
    if (e.starts_with("close:")) closes.push_back(e);
  EXPECT_EQ(closes, (Strings{"close:done"}));
  EXPECT_FALSE(events->visitOpen);
}

// The lambda makes each case's name part of the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Exits, FrameExitTest,
                         ::testing::Values(ExitCase{"Home", false, false, true, {"clear", "back"}},
                                           ExitCase{"PlayedOnce", true, false, false, {"clear", "back"}},
                                           ExitCase{"LastPage", false, true, false, {"lessonClear"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, RestartFadesAndReloadsTheSceneWithoutIntro) {
  InstallRoot();
  StartActivity();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(7.0f);
  heard.clear();
  SequenceManager::SetShowStart(false);
  Frame()->OnRestartGameButton();
  // The page is recorded as cleared at the press itself; the reload follows only after the fade.
  EXPECT_EQ(calls, (Strings{"clear"}));
  StepSeconds(1.0f);
  EXPECT_EQ(calls, (Strings{"clear", "reload"}));
  // A restart ends the current visit and opens a new one for the reloaded page.
  EXPECT_EQ(heard, (Strings{"close:restart", "open"}));
  EXPECT_FALSE(SequenceManager::ShowStart());
}

TEST_F(FrameTest, CurriculumClearedEndAsksTheRootToCloseTheCurriculum) {
  InstallRoot();
  LessonSession::SetCurriculumClear(true);
  StartActivity();
  StepSeconds(4.0f);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(7.0f);
  Frame()->OnEndGameButton();
  // Only the way back changes when the curriculum is cleared; the page is still recorded first.
  EXPECT_EQ(calls, (Strings{"clear", "curriculum:back"}));
  EXPECT_EQ(heard.back(), "close:done");
}

TEST_F(FrameTest, FrameIsForgottenWhenDestroyed) {
  InstallRoot();
  StartActivity();
  ASSERT_NE(Frame(), nullptr);
  Engine::Destroy(Frame()->gameObject());
  Step();
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(Count("stopDelay"), 1);
  SequenceManager::S_Outro(std::nullopt, 1);  // no frame: nothing happens
}

TEST_F(FrameTest, TwoLineFormWithTokenShowsTheRewardPopup) {
  InstallRoot();
  CommonGlobalStateData::accessToken() = "token";
  int starts = 0;
  // This form differs from the one with an intro and the same number of arguments only in its
  // second parameter, so the explicit Strings is what selects it.
  SequenceManager::SetSequence(SequenceManager::CharacterIndex::kivo, Strings{"Great job!"}, Strings{"Pop!"},
                               "Sounds_common", "Sounds_common", Strings{"outro_a"}, [&] { ++starts; });
  StepSeconds(2.0f);
  EXPECT_EQ(starts, 0);  // no intro
  EXPECT_EQ(Frame()->sequenceType, SequenceManager::SequenceType::FunExercise);
  SequenceManager::S_Outro(std::nullopt, 1);
  StepSeconds(1.5f);
  EXPECT_FALSE(Frame()->speechBubbleText->gameObject()->activeSelf());
  EXPECT_EQ(Frame()->speechBubbleTextTitle->text(), "Great job!");
  EXPECT_EQ(Frame()->speechBubbleTextUnder->text(), "Pop!");
  StepSeconds(5.0f);
  // The text joins title and under text with a space, while the voice entry carries the title
  // alone.
  EXPECT_EQ(heard, (Strings{"text:Great job! Pop!", "audio:Great job!"}));
  ASSERT_EQ(calls, (Strings{"reward"}));
  // The root's answer decides how the outro ends: false shows the buttons, true goes back and
  // closes the visit. The test gives both answers in turn to cover each path.
  rewardAnswer(false);
  StepSeconds(1.0f);
  EXPECT_TRUE(ButtonsShown());
  rewardAnswer(true);
  EXPECT_EQ(calls, (Strings{"reward", "back"}));
  EXPECT_EQ(heard.back(), "close:done");
}

}  // namespace

}  // namespace Lessons
