#include "lessons/state/LessonSession.h"

#include <gtest/gtest.h>

#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/Exercises.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace Lessons {

namespace {

class LessonSessionTest : public Engine::TestWorld {};

TEST_F(LessonSessionTest, TheSuggestedLessonIsKeptChosenOrReturnedTo) {
  struct Case {
    const char* name;
    void (*act)();
    const char* lesson;
    const char* tryMe;
    LessonState list;
  };
  const Case cases[] = {
      {"choose", [] { LessonSession::ChooseTryMeLesson("vaz_rhyme_l2"); }, "vaz_rhyme_l2", "vaz_rhyme_l2",
       LessonState::MOREPAGE},
      {"keep", [] { LessonSession::KeepTryMeLesson("vaz_rhyme_l2"); }, "vaz_sound_l1", "vaz_rhyme_l2",
       LessonState::MOREPAGE},
      {"return", [] { LessonSession::ReturnToTryMeLesson(); }, "vaz_rhyme_l0", "vaz_rhyme_l0",
       LessonState::MORELESSON},
  };
  for (const auto& c : cases) {
    LessonSession::KeepTryMeLesson("vaz_rhyme_l0");
    LessonSession::ChooseLesson("vaz_sound_l1");
    LessonSession::ShowLessonPages();
    c.act();
    EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, c.lesson) << c.name;
    EXPECT_EQ(*GlobalStateData::tryMeLesson, c.tryMe) << c.name;
    EXPECT_EQ(*GlobalStateData::currentLessonState, c.list) << c.name;
  }
}

TEST_F(LessonSessionTest, AReviewDetourRemembersThePageItLeftUntilItEnds) {
  LessonSession::ChooseLesson("vaz_rhyme_l1");
  LessonSession::OpenExercise(ExerciseOfPage("vaz_rhyme_l1_p03", ExerciseType::rhyme_play, 3, 1));
  LessonSession::StartReviewDetour();
  EXPECT_TRUE(*GlobalStateData::isAdaptive);
  EXPECT_EQ(*GlobalStateData::beforeExerciseMid, "vaz_rhyme_l1_p03");
  // The review page belongs to another lesson; the detour's end goes back to the page's lesson.
  LessonSession::ChooseLesson("vaz_rhyme_l0");
  LessonSession::EndReviewDetour("vaz_rhyme_l1");
  EXPECT_FALSE(*GlobalStateData::isAdaptive);
  EXPECT_TRUE(GlobalStateData::beforeExerciseMid->empty());
  EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_rhyme_l1");
  // A detour page no longer in the tables leaves the lesson as it is.
  LessonSession::StartReviewDetour();
  LessonSession::EndReviewDetour(std::nullopt);
  EXPECT_FALSE(*GlobalStateData::isAdaptive);
  EXPECT_TRUE(GlobalStateData::beforeExerciseMid->empty());
  EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_rhyme_l1");
}

// The base learning manager sits below the lessons; its launch still sets the play-once switch,
// through the session.
TEST_F(LessonSessionTest, TheBaseLearningManagersLaunchSetsPlayOnceThroughTheSession) {
  auto* learning = Engine::GameObject::Create("Learning")->AddComponent<LearningManagerBase>();
  struct Case {
    PlayMode mode;
    bool playOnce;
  };
  for (auto [mode, playOnce] : {Case{PlayMode::Play, false}, Case{PlayMode::Learn, true}}) {
    LessonSession::SetPlayOnce(!playOnce);
    LessonSession::BeginPlay(mode);
    learning->isPlayExercise = true;
    learning->GoToExercise("p1");
    EXPECT_EQ(*GlobalStateData::isExercisePlayOnce, playOnce) << Engine::EnumName(mode);
    // Not armed again: a second call opens nothing and leaves the switch.
    LessonSession::SetPlayOnce(!playOnce);
    learning->GoToExercise("p1");
    EXPECT_EQ(*GlobalStateData::isExercisePlayOnce, !playOnce) << Engine::EnumName(mode);
  }
}

}  // namespace

}  // namespace Lessons
