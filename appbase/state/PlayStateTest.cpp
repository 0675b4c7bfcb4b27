/*
 * Checks the play state under the name PlayState, with the exercise and the tutorial flag changed
 * through LessonSession. The key test carries its state from one expectation to the next, so its
 * order matters.
 */
#include "appbase/state/PlayState.h"

#include <gtest/gtest.h>

#include "appbase/services/AppServices.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "appbase/state/AppSettings.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/state/LessonSession.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace {

class PlayStateTest : public Engine::TestWorld {
 protected:
  Peers::TestInstall install;
};

TEST_F(PlayStateTest, BestScoreKeyNamesOwnerAndContent) {
  ExerciseInfo info;
  info.strContentID = "r1_p1";
  // Set through the session and read back by BestScoreKey, so the test also covers the path from
  // session to play state.
  Lessons::LessonSession::SetCurrentExercise(info);
  auto child = FakeChildProfile::Install();
  child->storeExists = [] { return true; };
  child->profile = [] { return std::optional<AppProfile>(AppProfile{"kid-9", 0, 0, {}}); };
  EXPECT_EQ(PlayState::BestScoreKey(), "kid-9r1_p1");
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_PROFILEID, "offline-1");
  *AppSettings::IsOfflineMode = true;
  // Only the owner changes: the offline id replaces "kid-9" although the profile is still
  // installed.
  EXPECT_EQ(PlayState::BestScoreKey(), "offline-1r1_p1");
  Lessons::LessonSession::SetCurrentExercise(ExerciseInfo(42, 0, 0, 1));
  // The exercise now has only the number 42, which is written directly after the owner.
  EXPECT_EQ(PlayState::BestScoreKey(), "offline-142");
  Lessons::LessonSession::SetCurrentExercise(ExerciseInfo());
  // The owner is still known, but without a content id the key is empty.
  EXPECT_EQ(PlayState::BestScoreKey(), "");
  *AppSettings::IsOfflineMode = false;
  IChildProfile::Install(nullptr);
  // Needs all three conditions left by the steps above: online, no profile store and an empty
  // exercise.
  EXPECT_EQ(PlayState::BestScoreKey(), "EXERCISESCORETESTKEY");
}

TEST_F(PlayStateTest, ProcessStateStartsWithTheListedValues) {
  EXPECT_EQ(*PlayState::lastScene, SceneLevel::AppManagerScene);
  EXPECT_EQ(*PlayState::playMode, PlayMode::None);
  EXPECT_EQ(*PlayState::rewardMid, -1);
  EXPECT_EQ(*PlayState::currentLessonState, LessonState::MORELESSON);
  EXPECT_EQ(PlayState::exerciseInfo->masterdataVersion, 1);
  ASSERT_EQ(PlayState::latestLessonContents->size(), 8u);
  for (const auto& lesson : *PlayState::latestLessonContents) EXPECT_TRUE(lesson.empty());
  EXPECT_EQ(CommonGlobalStateData::version(), "v1.0.0");
  EXPECT_TRUE(CommonGlobalStateData::loginID->empty());
  EXPECT_TRUE(CommonGlobalStateData::BestScoreKey->empty());
  EXPECT_EQ(CommonGlobalStateData::accountType(), 1);
}

TEST_F(PlayStateTest, TutorialHookRunsBeforeTheAnswer) {
  EXPECT_TRUE(PlayState::IsTutorial());
  // The check clears the flag through the session, so the second answer is false only if the check
  // runs before the flag is read.
  Lessons::LessonSession::InstallTutorialCheck([] { Lessons::LessonSession::SetTutorial(false); });
  EXPECT_FALSE(PlayState::IsTutorial());
}

}  // namespace
