/*
 * Checks the best-score key, the starting values of the play state and the tutorial hook. The key
 * test changes the exercise, offline mode and child profile step by step in one world, so each
 * expectation depends on the steps before it.
 */
#include "appbase/state/GlobalStateData.h"

#include <gtest/gtest.h>

#include "appbase/services/AppServices.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace {

class GlobalStateDataTest : public Engine::TestWorld {
 protected:
  Peers::TestInstall install;
};

TEST_F(GlobalStateDataTest, BestScoreKeyNamesOwnerAndContent) {
  ExerciseInfo info;
  info.strContentID = "r1_p1";
  *GlobalStateData::exerciseInfo = info;
  auto child = FakeChildProfile::Install();
  child->storeExists = [] { return true; };
  child->profile = [] { return std::optional<AppProfile>(AppProfile{"kid-9", 0, 0, {}}); };
  // Online the owner is the profile id, joined directly to the page id.
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "kid-9r1_p1");
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_PROFILEID, "offline-1");
  *CommonGlobalStateData::IsOfflineMode = true;
  // The child profile is still installed here, which shows that offline mode takes the owner from
  // the preference instead.
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "offline-1r1_p1");
  *GlobalStateData::exerciseInfo = ExerciseInfo(42, 0, 0, 1);
  // This exercise has a number and no page id, so "offline-1" is followed by "42".
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "offline-142");
  *GlobalStateData::exerciseInfo = ExerciseInfo();
  // An owner alone makes no key: with neither content id the result is empty.
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "");
  *CommonGlobalStateData::IsOfflineMode = false;
  // Removing the child profile also removes its store. Online and with the exercise still empty,
  // that leads to the fixed test key.
  IChildProfile::Install(nullptr);
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "EXERCISESCORETESTKEY");
}

TEST_F(GlobalStateDataTest, ProcessStateStartsWithTheListedValues) {
  EXPECT_EQ(*GlobalStateData::lastScene, SceneLevel::AppManagerScene);
  EXPECT_EQ(*GlobalStateData::playMode, PlayMode::None);
  EXPECT_EQ(*GlobalStateData::rewardMid, -1);
  EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MORELESSON);
  EXPECT_EQ(GlobalStateData::exerciseInfo->masterdataVersion, 1);
  ASSERT_EQ(GlobalStateData::latestLessonContents->size(), 8u);
  for (const auto& lesson : *GlobalStateData::latestLessonContents) EXPECT_TRUE(lesson.empty());
  EXPECT_EQ(CommonGlobalStateData::version(), "v1.0.0");
  EXPECT_TRUE(CommonGlobalStateData::loginID->empty());
  EXPECT_TRUE(CommonGlobalStateData::BestScoreKey->empty());
  EXPECT_EQ(static_cast<int>(CommonGlobalStateData::accountType()), 1);
}

TEST_F(GlobalStateDataTest, TutorialHookRunsBeforeTheAnswer) {
  EXPECT_TRUE(GlobalStateData::IsTutorial());
  *GlobalStateData::OnCallTutorialAble = [] { *GlobalStateData::isTutorial = false; };
  // The hook clears the flag during this call, so false shows that the flag is read after the
  // hook.
  EXPECT_FALSE(GlobalStateData::IsTutorial());
}

}  // namespace
