// An activity's records carry the exercise it took at its launch.
#include <gtest/gtest.h>

#include <memory>

#include "activities/common/ActivityBase.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/HandedLaunch.h"
#include "records/hooks/RecordStampSource.h"

namespace ActivityTest {
namespace {

using Lessons::ExerciseLaunch;

// The app's stamp source: the play state's current exercise.
struct PlayStateStamps : RecordStampSource {
  ::ExerciseInfo ExerciseInfo() const override { return *GlobalStateData::exerciseInfo; }
};

class LaunchedActivity : public Activities::ActivityManager<LaunchedActivity> {
 public:
  LaunchedActivity() : ActivityManager("Sounds_common", "LaunchedActivity") {}
  void Awake() override {
    RegisterInstance();
    TakeExercise();
  }
};

class OwnActivity : public Activities::ActivityManager<OwnActivity> {
 public:
  OwnActivity() : ActivityManager("Sounds_common", "OwnActivity") {}
  void Awake() override {
    RegisterInstance();
    exerciseID = 7;
    TakeOwnExercise(112);
  }
};

class ActivityLaunchStampTest : public Engine::TestWorld {
 protected:
  ActivityLaunchStampTest() { RecordStampSource::Install(std::make_shared<PlayStateStamps>()); }
};

TEST_F(ActivityLaunchStampTest, TheRecordsKeepTheTakenLaunchWhenThePlayStateMovesOn) {
  ExerciseLaunch::Open(ExerciseInfo(5, "vaz_rhyme_l01_p02", 31, 10002, 4));
  auto* activity = Engine::GameObject::Create("Activity")->AddComponent<LaunchedActivity>();
  // The lesson-end game makes its own exercise the current one while the activity still runs.
  ExerciseLaunch::SetCurrent(ExerciseInfo(9, "fun_game", 60, 1, 1));
  struct Case {
    const char* when;
    const char* page;
    int row;
    int version;
  };
  auto expectStamp = [](const Case& c) {
    const ExerciseInfo stamped = HandedLaunch::StampedExercise();
    EXPECT_EQ(stamped.strContentID, c.page) << c.when;
    EXPECT_EQ(stamped.exerciseID, c.row) << c.when;
    EXPECT_EQ(stamped.masterdataVersion, c.version) << c.when;
  };
  expectStamp({"while the activity lives", "vaz_rhyme_l01_p02", 10002, 4});
  EXPECT_EQ(activity->launch().exercise.exerciseID, 10002);
  Engine::DestroyImmediate(activity->gameObject());
  expectStamp({"once it is gone", "fun_game", 1, 1});
}

TEST_F(ActivityLaunchStampTest, AnActivityOnItsOwnStampsItsOwnExercise) {
  ExerciseLaunch::Open(ExerciseInfo(5, "vaz_rhyme_l01_p02", 31, 10002, 4));
  Engine::GameObject::Create("Activity")->AddComponent<OwnActivity>();
  const ExerciseInfo stamped = HandedLaunch::StampedExercise();
  EXPECT_EQ(stamped.exerciseID, 7);
  EXPECT_EQ(stamped.exerciseType, 112);
  EXPECT_TRUE(stamped.strContentID.empty());
}

}  // namespace
}  // namespace ActivityTest
