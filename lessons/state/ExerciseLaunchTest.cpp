/*
 * Checks that a launch carries the opened exercise unchanged while its tutorial and replay flags
 * follow the lesson's progress at the moment of taking. It also checks that a launch built on its
 * own touches neither the play state nor the opened exercise.
 */
#include "lessons/state/ExerciseLaunch.h"

#include <gtest/gtest.h>

#include "appbase/state/GlobalStateData.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/scene/WorldTest.h"

namespace Lessons {

namespace {

class ExerciseLaunchTest : public Engine::TestWorld {};

TEST_F(ExerciseLaunchTest, ReplayAndTutorialAreReadWhenTheSceneTakesTheLaunch) {
  EXPECT_EQ(ExerciseLaunch::Take().row(), 0);  // nothing opened yet
  ExerciseLaunch::Open(ExerciseOfPage("p1", ExerciseType::rhyme_play, 10001, 3));
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "p1");
  // Tutorial off alone would mean a replay, so the result false below comes from the absent root
  // object.
  LessonSession::SetTutorial(false);
  EXPECT_FALSE(ExerciseLaunch::Take().replay);  // without the root object
  EXPECT_FALSE(ExerciseLaunch::Take().tutorial);

  LessonRoot::Current().present = true;
  bool cleared = false;
  // Take runs this check through IsTutorial, so flipping `cleared` later changes the next launch
  // without another Open.
  LessonSession::InstallTutorialCheck([&] { LessonSession::SetTutorial(!cleared); });
  ExerciseLaunch first = ExerciseLaunch::Take();
  EXPECT_TRUE(first.tutorial);
  EXPECT_FALSE(first.replay);
  // Cleared since the launch: the scene reloaded takes a replay of the same exercise.
  cleared = true;
  ExerciseLaunch again = ExerciseLaunch::Take();
  EXPECT_FALSE(again.tutorial);
  EXPECT_TRUE(again.replay);
  EXPECT_EQ(again.exercise.strContentID, "p1");
  EXPECT_EQ(again.row(), 10001);
  EXPECT_EQ(again.exercise.masterdataVersion, 3);
}

TEST_F(ExerciseLaunchTest, AnActivityOnItsOwnLeavesThePlayStateAlone) {
  ExerciseLaunch::Open(ExerciseOfPage("p1", ExerciseType::rhyme_play, 10001, 3));
  ExerciseLaunch own = ExerciseLaunch::Own(ExerciseInfo(0, 112, 7, 1));
  EXPECT_EQ(own.row(), 7);
  EXPECT_FALSE(own.replay);
  // Row 10001 stays in both places; row 7 lives only in `own`.
  EXPECT_EQ(GlobalStateData::exerciseInfo->exerciseID, 10001);
  EXPECT_EQ(ExerciseLaunch::Take().row(), 10001);
}

}  // namespace

}  // namespace Lessons
