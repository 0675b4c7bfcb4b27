/*
 * Reads the start-up tables one after another from an open database into a single batch. A table
 * that fails raises out of the function, so the tables after it are not read. Nothing here
 * publishes the batch: the caller still holds it on return and decides what becomes of the rows.
 */
#include "masterdata/loader/StartupTables.h"

#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/CatalogueTables.h"
#include "masterdata/tables/CourseTables.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/tables/EmailErrorEffectTables.h"
#include "masterdata/tables/LauncherTables.h"
#include "masterdata/tables/LessonTopicTables.h"
#include "masterdata/tables/SoundReadTables.h"
#include "masterdata/tables/TalkTables.h"
#include "masterdata/tables/UiTables.h"
#include "masterdata/tables/VazTables.h"

namespace Orvane {

// The content tables of the phonics, reading and Zentri activities take their places in this
// order by their SQL names (common_* after books, zentri* after vaz_reward, and so on).
void ReadStartupTables(SQLite::Database& db, table::TableBatch& batch) {
  // The order also decides which table an error names: with both vaz_reward and ui_text missing,
  // the exception reports vaz_reward, since it is read first.
  batch.Read<MasterTableAdaptiveContent>(db);
  batch.Read<MasterTableAdaptiveLevel>(db);
  batch.Read<MasterTableAppAsset>(db);
  batch.Read<MasterTableAppID>(db);
  batch.Read<MasterTableAppIdentification>(db);
  batch.Read<MasterTableBooks>(db);
  batch.Read<MasterTableConstantValue>(db);
  batch.Read<MasterTableContent>(db);
  batch.Read<MasterTableContentType>(db);
  batch.Read<MasterTableCourse>(db);
  batch.Read<MasterTableEmail>(db);
  batch.Read<MasterTableError>(db);
  // The vaz and zentri tables are read here, ahead of the launcher tables, and not at the end
  // where the alphabet would put them.
  batch.Read<MasterTableVazOmbrans>(db);
  batch.Read<MasterTableVazContent>(db);
  batch.Read<MasterTableVazLesson>(db);
  batch.Read<MasterTableVazLessonObjectives>(db);
  batch.Read<MasterTableVazLessonPage>(db);
  batch.Read<MasterTableVazPlacementTest>(db);
  batch.Read<MasterTableVazPushNotification>(db);
  batch.Read<MasterTableVazReward>(db);
  batch.Read<MasterTableZentriLesson>(db);
  batch.Read<MasterTableZentriTopic>(db);
  batch.Read<MasterTableKidsappDashboard>(db);
  batch.Read<MasterTableLauncherContents>(db);
  batch.Read<MasterTableLauncherDashboard>(db);
  batch.Read<MasterTableLauncherLevel>(db);
  batch.Read<MasterTableLearnerInterest>(db);
  batch.Read<MasterTableLesson>(db);
  batch.Read<MasterTableReadContent>(db);
  batch.Read<MasterTableSongs>(db);
  batch.Read<MasterTableSoundCommContent>(db);
  batch.Read<MasterTableSoundContent>(db);
  batch.Read<MasterTableSoundLessonType>(db);
  batch.Read<MasterTableSubject>(db);
  batch.Read<MasterTableSubjectGroup>(db);
  batch.Read<MasterTableTalk2>(db);
  batch.Read<MasterTableTalkBook>(db);
  batch.Read<MasterTableTalkCommContent>(db);
  batch.Read<MasterTableTalkContent>(db);
  batch.Read<MasterTableTalkContentType>(db);
  batch.Read<MasterTableTalkLesson>(db);
  batch.Read<MasterTableTalkLessonType>(db);
  batch.Read<MasterTableUIAgreements>(db);
  batch.Read<MasterTableUICountrycode>(db);
  // Keep this after the lessons: the failed-load test drops ui_text and counts on vaz_lesson
  // having been read by then.
  batch.Read<MasterTableUIText>(db);
}

}  // namespace Orvane
