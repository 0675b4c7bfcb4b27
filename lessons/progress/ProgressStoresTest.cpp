/*
 * Checks the rules of the progress records and of the device-backed store against a small set of
 * lessons and pages. The fixture fills the master tables first; the store tests then choose a page
 * with Play, clear it, and read the result back from the records, the save file or a second store
 * on the same file.
 */
#include <gtest/gtest.h>

#include "lessons/progress/ProgressStoresTest.h"
#include "lessons/progress/StorageDataController.h"
#include "platform/device/Files.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"
#include "web/messages/LauncherMessages.h"

namespace Lessons {

namespace {

using namespace LessonTables;
using Progress::ContentDataInfo;
using Progress::LessonDataInfo;

// Loads the rows before the test body runs, since open-page counts and fresh records are both read
// from the master tables.
class ProgressTest : public Engine::TestWorld {
 protected:
  ProgressTest() { Load(Rows()); }
  Peers::TestInstall install;
};

TEST_F(ProgressTest, LessonIsClearedWhenItsOpenPagesAre) {
  struct Case {
    const char* lesson;
    std::vector<std::string> cleared;
    bool isClear;
  };
  // Lesson a has three open pages, so two entries fall short and three suffice. Lesson b has none
  // open, so even two entries do not clear it; the unknown lesson fails the same way.
  for (const auto& c :
       {Case{"vaz_rhyme_a", {"a1", "a2"}, false}, Case{"vaz_rhyme_a", {"a1", "a2", "a3"}, true},
        // An entry of a closed page still counts.
        Case{"vaz_rhyme_a", {"a1", "a2", "a4"}, true}, Case{"vaz_rhyme_b", {"b1", "x"}, false},
        Case{"vaz_unknown", {"x"}, false}, Case{"vaz_rhyme_c", {}, false}}) {
    LessonDataInfo record(c.lesson);
    for (const auto& id : c.cleared) record.ClearExercise(id);
    EXPECT_EQ(record.IsClearLesson(), c.isClear) << c.lesson << " " << c.cleared.size();
  }
}

TEST_F(ProgressTest, RecordOperationsKeepOneEntryPerPage) {
  LessonDataInfo record("vaz_rhyme_a");
  record.ClearExercise("a1");
  record.ClearExercise("a1");
  record.ClearExercise("a2");
  EXPECT_EQ(record.ClearExerciseCount(), 2);
  EXPECT_TRUE(record.IsClearExercise("a2"));
  EXPECT_FALSE(record.IsClearExercise("A2"));
  // Erasing a1 leaves a2 alone, and resetting a page without an entry changes nothing.
  record.ResetExercise("a1");
  record.ResetExercise("nope");
  EXPECT_EQ(record.exerciseClears.size(), 1u);

  ContentDataInfo all;
  all.AddDataInfo(LessonDataInfo("vaz_rhyme_a"));
  // A second record of the same lesson is accepted, but lookups by id keep finding the empty one
  // added before it.
  all.AddDataInfo(record);
  EXPECT_TRUE(all.IsClear("vaz_rhyme_a"));
  EXPECT_FALSE(all.GetDataInfo("vaz_rhyme_a")->IsClearLesson());
  EXPECT_EQ(all.GetDataInfo("vaz_rhyme_a")->ClearExerciseCount(), 0);  // the first record wins
  LessonDataInfo replaced("vaz_rhyme_a");
  replaced.ClearExercise("a3");
  all.UpdateDataInfo(replaced);
  all.UpdateDataInfo(LessonDataInfo("vaz_none"));
  EXPECT_EQ(all.lessonDataInfos.size(), 2u);
  // The replaced first record holds a3 and the second still holds a2, so the sum is 1 + 1; the
  // update for the unlisted lesson added nothing.
  EXPECT_EQ(all.ClearContetntCount(), 2);
}

TEST_F(ProgressTest, ServerListEntryKeepsOnlyOpenKnownPagesOnce) {
  LauncherLesson lesson;
  lesson.lessonMId = "vaz_rhyme_a";
  // a4 is closed, zz is not in the table and the second a1 is a repeat, which leaves a1 and a2.
  lesson.contentMIds = {"a1", "a4", "zz", "a1", "a2"};
  lesson.latestContentMId = "a2";
  lesson.dateTm = 1500;
  LessonDataInfo record(lesson);
  ASSERT_EQ(record.exerciseClears.size(), 2u);
  EXPECT_EQ(record.exerciseClears[0].contentId, "a1");
  EXPECT_EQ(record.exerciseClears[1].contentId, "a2");
  EXPECT_EQ(record.LastExercise(), "a2");
  EXPECT_EQ(record.LastTime(), 1500);
}

TEST_F(ProgressTest, DeviceStoreNamesItsFileByProfile) {
  std::string folder = Engine::Application::PersistentDataPath();
  EXPECT_EQ(StorageDataController().Path(), folder + "/gamedata.save");
  EXPECT_EQ(StorageDataController("p-7").Path(), folder + "/p-7.save");
}

TEST_F(ProgressTest, DeviceStoreClearsSavesAndReloads) {
  StorageDataController store("p-1");
  int loaded = 0;
  store.Load([&] { ++loaded; });
  ASSERT_EQ(loaded, 1);
  ASSERT_EQ(store.DataInfo()->lessonDataInfos.size(), 3u);  // one per lesson, in table order
  EXPECT_EQ(store.DataInfo()->lessonDataInfos[2].mid, "vaz_rhyme_c");
  // Loading builds the records in memory only; the file first appears with a save.
  EXPECT_FALSE(Engine::Files::FileExists(store.Path()));

  int applied = 0;
  store.SetOnCompleteContent([&](const std::string& lesson, const ExerciseInfo& e) {
    ++applied;
    EXPECT_EQ(lesson, "vaz_rhyme_a");
    EXPECT_EQ(e.strContentID, "a2");
  });
  Play("vaz_rhyme_a", "a2");
  int done = 0;
  store.ClearContent([&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(store.IsCompleteContent());
  EXPECT_TRUE(Engine::Files::FileExists(store.Path()));
  store.Apply();
  store.Apply();
  EXPECT_EQ(applied, 1);

  // A page cleared before: one entry, the last page and time move on, no new completion.
  auto firstTime = store.DataInfo()->GetDataInfo("vaz_rhyme_a")->LastTime();
  // The bound shows that the time is in milliseconds; seconds would be about a thousand times
  // smaller.
  EXPECT_GT(firstTime, 1'600'000'000'000);
  // a1 has no entry yet, so this clear raises the flag again.
  Play("vaz_rhyme_a", "a1");
  store.ClearContent({});
  EXPECT_TRUE(store.IsCompleteContent());
  store.Apply();  // no callback set: the flag stays
  store.SetOnCompleteContent([](const std::string&, const ExerciseInfo&) {});
  store.Apply();
  // a2 already has an entry: the flag, lowered by the Apply above, stays down, while the last page
  // returns to a2.
  Play("vaz_rhyme_a", "a2");
  store.ClearContent({});
  EXPECT_FALSE(store.IsCompleteContent());
  const auto* record = store.DataInfo()->GetDataInfo("vaz_rhyme_a");
  EXPECT_EQ(record->exerciseClears.size(), 2u);
  EXPECT_EQ(record->LastExercise(), "a2");

  // A second store of the same name has only the file to go by, so it shows what was really saved.
  StorageDataController again("p-1");
  again.Load({});
  const auto* reread = again.DataInfo()->GetDataInfo("vaz_rhyme_a");
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->exerciseClears.size(), 2u);
  EXPECT_EQ(reread->LastExercise(), "a2");
  again.DeleteSaveFile();
  EXPECT_FALSE(Engine::Files::FileExists(again.Path()));
}

TEST_F(ProgressTest, UnreadableDeviceFileIsKeptAsideAndProgressStartsFresh) {
  StorageDataController store("p-2");
  Engine::Files::WriteAllText(store.Path(), "not a progress file");
  int loaded = 0;
  store.Load([&] { ++loaded; });
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(store.IsLoad());
  EXPECT_EQ(store.DataInfo()->lessonDataInfos.size(), 3u);
  EXPECT_FALSE(Engine::Files::FileExists(store.Path()));
  EXPECT_TRUE(Engine::Files::FileExists(store.Path() + ".corrupt-1"));
  // Lesson c has a single open page, so this clear completes it, and the save puts a readable file
  // at the old path.
  Play("vaz_rhyme_c", "c1");
  store.ClearContent({});
  StorageDataController again("p-2");
  again.Load({});
  EXPECT_TRUE(again.DataInfo()->GetDataInfo("vaz_rhyme_c")->IsClearLesson());
}

TEST_F(ProgressTest, OpenLessonSavesOnlyKnownLessons) {
  StorageDataController store("p-3");
  store.Load({});
  int done = 0;
  store.OpenLesson("vaz_none", [&] { ++done; });
  EXPECT_FALSE(Engine::Files::FileExists(store.Path()));
  store.OpenLesson("vaz_rhyme_b", [&] { ++done; });
  EXPECT_TRUE(Engine::Files::FileExists(store.Path()));
  // The callback runs in both cases, with or without a save.
  EXPECT_EQ(done, 2);
}

// The server-backed store against the message server peer.

}  // namespace

}  // namespace Lessons
