/*
 * Runs the manager against a small set of lesson tables and a real StorageDataController, with
 * fakes for the download queue and the loading scene. The fixture connects the store, creates the
 * manager and sends it through a profile change; the tests then clear pages and watch the
 * suggestions, the curriculum flags and the launch.
 */
#include "lessons/learning/LearningManager.h"

#include <gtest/gtest.h>

#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/launch/FakeDownloadQueueTest.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Lessons {

namespace {

using namespace LessonTables;

class LearningManagerTest : public Engine::TestWorld {
 protected:
  // The store is connected before the manager exists, because OnProfileChanged adds records to it
  // and reads them back. The Step in between lets the manager start up first; its Start resets the
  // cleared flags that OnProfileChanged computes.
  LearningManagerTest() {
    Load(Lesson("vaz_rhyme_l1", 1, 10) + Lesson("vaz_rhyme_l2") + Lesson("vaz_talk1_l1") +
         Lesson("vaz_sound_read_l1") + Page("r1a", "vaz_rhyme_l1") + Page("r1b", "vaz_rhyme_l1") +
         Page("r2a", "vaz_rhyme_l2") + Page("r2b", "vaz_rhyme_l2") + Page("t1a", "vaz_talk1_l1") +
         Page("sr", "vaz_sound_read_l1"));
    LessonRoot::Current().present = true;
    store = std::make_unique<StorageDataController>("p");
    store->Load({});
    LessonRoot::Current().dataController = [this] { return store.get(); };
    manager = Engine::GameObject::Create("Root")->AddComponent<LearningManager>();
    Step();
    manager->OnProfileChanged();
  }
  // Clears one page as if it had just been played. ChooseLesson also sets the lesson that
  // CheckCurriculumClear reads later.
  void Clear(const std::string& lesson, const std::string& page) {
    LessonSession::ChooseLesson(lesson);
    LessonSession::SetCurrentExercise(ExerciseOfPage(page, ExerciseType::rhyme_play, 1, 1));
    store->ClearContent({});
  }

  Peers::TestInstall install;
  std::unique_ptr<StorageDataController> store;
  LearningManager* manager = nullptr;
};

// The fixture has no access token, so the profile change picks the try-out lesson itself.
TEST_F(LearningManagerTest, ProfileChangeMakesTheDayTenLessonCurrent) {
  EXPECT_EQ(*GlobalStateData::tryMeLesson, "vaz_rhyme_l1");
  EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_rhyme_l1");
  EXPECT_EQ(manager->GetCurrentCurriculum(), CurriculumType::Rhyme);
  // A curriculum without lessons counts as cleared.
  EXPECT_TRUE(manager->checkClearCuriculum[static_cast<int>(CurriculumType::Stem)]);
  EXPECT_FALSE(manager->checkClearCuriculum[static_cast<int>(CurriculumType::Rhyme)]);
}

TEST_F(LearningManagerTest, NextActivityIsTheFirstUnclearedPageOfTheFirstUnclearedLesson) {
  EXPECT_EQ(manager->GetCurrentActivity(CurriculumType::Rhyme), "r1a");
  // Clearing the second page first shows that the result follows page order, not the page played
  // last.
  Clear("vaz_rhyme_l1", "r1b");
  EXPECT_EQ(manager->GetCurrentActivity(CurriculumType::Rhyme), "r1a");
  Clear("vaz_rhyme_l1", "r1a");
  EXPECT_EQ(manager->GetCurrentActivity(CurriculumType::Rhyme), "r2a");
  EXPECT_EQ(manager->GetLastContentMid(CurriculumType::Rhyme), "r1a");
  // Nothing was played in this curriculum, so the answer is its first open page.
  EXPECT_EQ(manager->GetLastContentMid(CurriculumType::Talk1), "t1a");
}

TEST_F(LearningManagerTest, CurriculumClearIsSetWhenItsLastLessonIsCleared) {
  Clear("vaz_talk1_l1", "t1a");
  manager->CheckCurriculumClear();
  EXPECT_TRUE(*GlobalStateData::isCurriculumClear);
  // The check leaves the snapshot as it was, so asking twice gives the same answer. Only the
  // IsCurriculumClear call below brings the snapshot up to date and ends the "just cleared" state.
  manager->CheckCurriculumClear();
  EXPECT_TRUE(*GlobalStateData::isCurriculumClear);
  manager->IsCurriculumClear();
  manager->CheckCurriculumClear();
  EXPECT_FALSE(*GlobalStateData::isCurriculumClear);
  // An id with two curriculum names counts for both; the lower value is taken.
  Clear("vaz_sound_read_l1", "sr");
  manager->IsCurriculumClear();
  EXPECT_TRUE(manager->checkClearCuriculum[static_cast<int>(CurriculumType::Sound)]);
  EXPECT_TRUE(manager->checkClearCuriculum[static_cast<int>(CurriculumType::Read)]);
  LessonSession::KeepTryMeLesson("vaz_sound_read_l1");
  EXPECT_EQ(manager->GetCurrentCurriculum(), CurriculumType::Sound);
  // An id without any curriculum name leads to the Rhyme fallback.
  LessonSession::KeepTryMeLesson("nothing");
  EXPECT_EQ(manager->GetCurrentCurriculum(), CurriculumType::Rhyme);
}

TEST_F(LearningManagerTest, TodayIsTheLast24HoursAndAnyTimeToCome) {
  constexpr int64_t kHour = 3'600'000;
  int64_t now = Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
  struct Case {
    int64_t ms;
    bool today;
  };
  // The closest case to the limit is a full minute past 24 hours, so the time the test itself
  // takes cannot change a result.
  for (const auto& [ms, today] : {Case{now, true}, Case{now - 23 * kHour, true}, Case{now + kHour, true},
                                  Case{now + 400 * 24 * kHour, true}, Case{now - 25 * kHour, false},
                                  Case{now - 24 * kHour - 60'000, false}, Case{0, false}})
    EXPECT_EQ(LearningManager::IsToday(ms), today) << (now - ms) / kHour << " h ago";
  // A round trip through DateTime must keep the milliseconds: 1500 comes back as 1500, not 1000 or
  // 2000.
  EXPECT_EQ(LearningManager::GetMillisecondsByDateTime(LearningManager::GetDateTimeByMilliseconds(1500)),
            1500);
}

TEST_F(LearningManagerTest, BusyDownloadIsStoppedFirstAndTheLaunchFollowsOnce) {
  ContentRowLookup::Register("MasterTableRhymePlay", [](int) {
    return std::optional<ContentRow>(ContentRow{1, ""});
  });
  int stops = 0, opened = 0;
  auto queue = FakeDownloadQueue::Install();
  auto& onCancel = queue->onCancel;
  // The queue reports itself busy throughout, so GoToExercise has to take the path that waits for
  // the cancellation.
  queue->isDownloading = [] { return true; };
  queue->allStopDownload = [&] { ++stops; };
  FakeLoadingScene::Install()->startLoadingQueue = [&](SceneLevel) { ++opened; };
  manager->GoToExercise("r1a");
  EXPECT_EQ(stops, 1);
  // Stopping the queue must not open anything yet; the launch belongs to the cancel handler.
  EXPECT_EQ(opened, 0);
  ASSERT_TRUE(onCancel);
  // The handler empties the queue's slot while it runs, so it is called through a copy that stays
  // alive until it returns.
  auto cancelled = onCancel;
  cancelled();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(onCancel);  // removed before the launch
}

}  // namespace

}  // namespace Lessons
