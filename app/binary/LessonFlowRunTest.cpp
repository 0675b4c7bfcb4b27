// The lumeno binary on the embedded default, driven by touch scripts: through the Learn mode (mode
// choice, a lesson of the map, its first page played to the outro and, as every launch of the
// embedded default plays its activity once, marked cleared and straight back to the map), checked afterwards
// in what the run left in its data folder; and from a town place into the activity its curriculum has next;
// and down a long lesson page to its last row.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/binary/BinaryRunTest.h"
#include "lessons/progress/StorageDataController.h"
#include "platform/device/Files.h"
#include "platform/runtime/RecordCodec.h"
#include "records/database/OfflineDataCollection.h"
#include "records/sender/DataCollectionSender.h"
#include "tests/peers/TempFolder.h"

namespace {

constexpr const char* kLesson = "vaz_rhyme_sampler_lesson_01";
// The lesson's first page (counting syllables: answered by taps alone).
constexpr const char* kPlayed = "vaz_activities_p114";
constexpr const char* kPage = "vaz_rhyme_sampler_lesson_01_rhyme_count_syllables_10001";
constexpr int kFrames = 16000;

// Taps that reach the first page; then each round's three answers tapped in turn, the wrong
// ones recorded and the right one moving the round on (once the page has ended, they fall on the
// map and find nothing there).
std::string FlowScript() {
  std::string script = std::string(
                           "100 tap ModeSelect/LearnModeButton\n"
                           "200 tap RewardPopupScene/Popup/CloseButton\n"
                           "300 tap playButton\n"
                           "700 tap ") +
                       kPage + "\n";
  const std::array<const char*, 3> cycle = {"Canvas/Game/BottomPanel/Choice0",
                                            "Canvas/Game/BottomPanel/Choice1",
                                            "Canvas/Game/BottomPanel/Choice2"};
  for (int frame = 900, i = 0; frame < 15000; frame += 10, ++i)
    script += std::to_string(frame) + " tap " + cycle[static_cast<size_t>(i) % cycle.size()] + "\n";
  return script;
}

// The visits the learning-records database holds, oldest first: the page and the closing button
// (empty while open).
std::vector<std::pair<std::string, std::string>> Visits(const std::string& data) {
  std::string records = BinaryRun::FindFile(data, VeskData::OfflineDataCollection::kFileName);
  if (records.empty()) return {};
  SQLite::Database db(records, SQLite::OPEN_READONLY);
  SQLite::Statement visits(db, "SELECT activityId, closeButton FROM timeSpent ORDER BY openTimestamp");
  std::vector<std::pair<std::string, std::string>> rows;
  while (visits.executeStep())
    rows.emplace_back(visits.getColumn(0).getString(), visits.getColumn(1).getString());
  return rows;
}

using BinaryRun::FindFile;

// The upload queue's texts of one activity that contain `part`.
int QueuedCount(const std::vector<std::string>& queue, const std::string& activity, const std::string& part) {
  int count = 0;
  for (const auto& text : queue)
    if (text.find("\"activityId\":\"" + activity + "\"") != std::string::npos &&
        text.find(part) != std::string::npos)
      ++count;
  return count;
}

// The page, played once, ends at its outro and goes back to the map without its end buttons; it
// is marked cleared in the lesson's progress; the learning records and the upload queue hold its
// visit.
TEST(LessonFlowRunTest, LearnModePlaysAPageOfTheMapToItsOutroAndComesBackToTheMap) {
  Peers::TempFolder folder;
  std::string data = folder / "app";
  Engine::Files::CreateDirectory(data);
  Engine::Files::WriteAllText(folder / "flow.touch", FlowScript());
  BinaryRun::Run run = BinaryRun::RunLumeno("--headless --frames " + std::to_string(kFrames) + " --data " +
                                            data + " --touch-script " + (folder / "flow.touch"));
  ASSERT_EQ(run.exitCode, 0);
  // The map puts the profile bar ("ProfileSettings") over itself each time it opens.
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"AppManagerScene", "IntroScene", "ModeSelectScene",
                                                    "MainScene", "ProfileSettings", "RewardPopupScene",
                                                    "LoadingScene", "rhyme2_countupthethreesyllables_scene",
                                                    "MainScene", "ProfileSettings"}));

  // Played to its end: cleared, so the lesson's gauge counts it.
  std::string progress = FindFile(data, "gamedata.save");
  ASSERT_FALSE(progress.empty());
  auto store = Lessons::StorageDataController::AtPath(progress);
  store->Load({});
  const LessonDataInfo* record = store->GetDataInfo(kLesson);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsClearExercise(kPlayed));
  EXPECT_EQ(record->ClearExerciseCount(), 1);
  EXPECT_EQ(record->lastExercise, kPlayed);

  // The learning-records database: the one visit, closed as done, and what the page showed.
  std::string records = FindFile(data, VeskData::OfflineDataCollection::kFileName);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(Visits(data), (std::vector<std::pair<std::string, std::string>>{{kPlayed, "done"}}));
  SQLite::Database db(records, SQLite::OPEN_READONLY);
  SQLite::Statement seen(db, "SELECT COUNT(*) FROM exposureHistory WHERE activityId = ?");
  seen.bind(1, kPlayed);
  ASSERT_TRUE(seen.executeStep());
  EXPECT_GT(seen.getColumn(0).getInt(), 0);

  // The upload queue: the played page from its open to its close, six rounds each answered right once.
  std::string queued = FindFile(data, DataCollection::DataCollectionSender::kFileName);
  ASSERT_FALSE(queued.empty());
  auto queue = Engine::RecordCodec::Decode<DataCollection::DataCollectionSenderData>(
                   Engine::Files::ReadAllBytes(queued))
                   .eventQueue;
  EXPECT_EQ(QueuedCount(queue, kPlayed, R"("eventName":"unit_open")"), 1);
  EXPECT_EQ(QueuedCount(queue, kPlayed, R"(\"isCorrect\":true)"), 6);
  EXPECT_EQ(QueuedCount(queue, kPlayed, R"(\"closeButton\":\"done\")"), 1);
}

// Back on the map after the outro, the page opens again from its icon; the second visit, still
// open when the app quits, is closed by the quit, in the records and in the upload queue.
TEST(LessonFlowRunTest, AfterTheOutroThePageOpensAgainAndAQuitClosesItsVisit) {
  Peers::TempFolder folder;
  std::string data = folder / "app";
  Engine::Files::CreateDirectory(data);
  std::string script = FlowScript() + "15300 tap " + kPage + "\n";
  Engine::Files::WriteAllText(folder / "again.touch", script);
  BinaryRun::Run run = BinaryRun::RunLumeno("--headless --frames " + std::to_string(kFrames) + " --data " +
                                            data + " --touch-script " + (folder / "again.touch"));
  ASSERT_EQ(run.exitCode, 0);
  auto scenes = run.Scenes();
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "rhyme2_countupthethreesyllables_scene"), 2);
  EXPECT_EQ(Visits(data),
            (std::vector<std::pair<std::string, std::string>>{{kPlayed, "done"}, {kPlayed, "back"}}));
  auto queue =
      Engine::RecordCodec::Decode<DataCollection::DataCollectionSenderData>(
          Engine::Files::ReadAllBytes(FindFile(data, DataCollection::DataCollectionSender::kFileName)))
          .eventQueue;
  EXPECT_EQ(QueuedCount(queue, kPlayed, R"("eventName":"unit_open")"), 2);
  EXPECT_EQ(QueuedCount(queue, kPlayed, R"("eventName":"unit_close")"), 2);
}

TEST(LessonFlowRunTest, ATownPlaceOpensTheFirstUnclearedPageOfItsCurriculum) {
  Peers::TempFolder folder;
  std::string data = folder / "app";
  Engine::Files::CreateDirectory(data);
  Engine::Files::WriteAllText(folder / "town.touch",
                              "100 tap ModeSelect/PlayModeButton\n"
                              "200 tap RewardPopupScene/Popup/CloseButton\n"
                              "300 tap Rhyme/Button\n"
                              "600 tap btn\n");
  BinaryRun::Run run = BinaryRun::RunLumeno(
      "--headless --frames 3000 --until-scene rhyme2_countupthethreesyllables_scene --data " + data +
      " --touch-script " + (folder / "town.touch"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Scenes(),
            (std::vector<std::string>{"AppManagerScene", "IntroScene", "ModeSelectScene", "TownIntro",
                                      "RewardPopupScene", "TownCurriculum", "ProfileSettings", "LoadingScene",
                                      "rhyme2_countupthethreesyllables_scene"}));
  for (const auto& line : run.lines)
    EXPECT_EQ(line.find("not found open lesson page"), std::string::npos) << line;
}

// A lesson of fifteen pages lays its icons in three rows; the third lies below the screen's edge
// until the page is dragged up, and its last icon then opens the book.
TEST(LessonFlowRunTest, TheThirdRowOfALongLessonIsReachedByDraggingThePageUp) {
  Peers::TempFolder folder;
  const std::string toThePage =
      "100 tap ModeSelect/LearnModeButton\n"
      "200 tap RewardPopupScene/Popup/CloseButton\n"
      "300 tap vaz_rhyme_sampler_lesson_02/playButton\n";
  const std::string drag = "700 drag vaz_rhyme_sampler_lesson_02_common_memory_game_10001 0 500\n";
  const std::string tapTheBook = "800 tap vaz_rhyme_sampler_lesson_02_book_502\n";
  auto scenesOf = [&](const std::string& name, const std::string& script) {
    // Each run on a data folder of its own, as on a first start.
    std::string data = folder / (name + ".data");
    Engine::Files::CreateDirectory(data);
    Engine::Files::WriteAllText(folder / name, script);
    auto run = BinaryRun::RunLumeno("--headless --frames 1500 --until-scene Exercise_Book2 --data " + data +
                                    " --touch-script " + (folder / name));
    EXPECT_EQ(run.exitCode, 0);
    return run.Scenes();
  };
  auto opened = [](const std::vector<std::string>& scenes) {
    return std::find(scenes.begin(), scenes.end(), "Exercise_Book2") != scenes.end();
  };
  // Not dragged, the book's icon is off the screen and the tap finds nothing there.
  EXPECT_FALSE(opened(scenesOf("still.touch", toThePage + tapTheBook)));
  EXPECT_TRUE(opened(scenesOf("dragged.touch", toThePage + drag + tapTheBook)));
}

}  // namespace
