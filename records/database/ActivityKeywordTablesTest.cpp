#include <SQLiteCpp/Database.h>

#include "masterdata/common/CommonContentTables.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/runtime/JsonUtility.h"
#include "records/database/InterpretJson.h"
#include "records/database/SeedLoaders.h"
#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ActivityKeywords;

class ActivityKeywordTablesTest : public SharedDataTest {
 protected:
  ActivityKeywordTablesTest() { ActivityKeywords::RegisterContentTables(); }

  // Lesson pages and three content tables of a small master database; `withMaze` also loads the
  // maze table.
  static void LoadMasterData(bool withMaze) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(R"(
      CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, activity_identifier TEXT, content_index INTEGER);
      INSERT INTO vaz_lesson_page VALUES
        ('activity.launcher.rhyme-lesson1-rhyme_flashcard-10001.korea.2020', 'rhyme_flashcard', 10001),
        ('activity.launcher.zentri-lesson2-zentri_match-10002.korea.2020', 'zentri_match', 10002),
        ('activity.launcher.zentri-lesson2-zentri_counting-10003.korea.2020', 'zentri_counting', 10003),
        ('activity.launcher.sound-lesson1-song-10004.korea.2020', 'song', 10004),
        ('activity.launcher.rhyme-lesson1-rhyme_flashcard-10009.korea.2020', 'rhyme_flashcard', 10009),
        ('activity.launcher.zentri-lesson3-zentri_maze-10005.korea.2020', 'zentri_maze', 10005);
      CREATE TABLE rhyme_flashcard (rhyme_flashcard_mid INTEGER, keywordText TEXT);
      INSERT INTO rhyme_flashcard VALUES (10001, 'cat;hat;cat');
      CREATE TABLE zentri_match (zentri_match_mid INTEGER, zentri_match_left_side TEXT,
                                 zentri_match_right_side TEXT);
      INSERT INTO zentri_match VALUES (10002, 'A;B', 'C');
      CREATE TABLE zentri_counting (zentri_counting_mid INTEGER, object_image TEXT);
      INSERT INTO zentri_counting VALUES (10003, 'apple');
      CREATE TABLE zentri_maze (zentri_maze_mid INTEGER, correct_keyword TEXT);
      INSERT INTO zentri_maze VALUES (10005, 'sun');
    )");
    Orvane::MasterTableVazLessonPage::Load(db);
    Orvane::MasterTableRhymeFlashcard::Load(db);
    Orvane::MasterTableZentriMatch::Load(db);
    Orvane::MasterTableZentriCounting::Load(db);
    if (withMaze) Orvane::MasterTableZentriMaze::Load(db);
  }

  static VeskData::SharedDataManager::Seeds WordSeeds() {
    VeskData::SharedDataManager::Seeds seeds;
    seeds.activityWords = std::make_shared<VeskData::ActivityWordsLoader>();
    return seeds;
  }
};

TEST_F(ActivityKeywordTablesTest, PagesSeedTheKeywordsOfTheirContentRows) {
  LoadMasterData(true);
  Open(WordSeeds());
  ASSERT_TRUE(db->CheckSucceeded());
  // One row per keyword; the repeated keyword counts once.
  EXPECT_EQ(
      Query("SELECT activityId, keyword, authoritative FROM activityWords ORDER BY activityId, keyword"),
      (std::vector<std::string>{
          "activity.launcher.rhyme-lesson1-rhyme_flashcard-10001.korea.2020|cat|1",
          "activity.launcher.rhyme-lesson1-rhyme_flashcard-10001.korea.2020|hat|1",
          "activity.launcher.zentri-lesson2-zentri_counting-10003.korea.2020|apple|1",
          "activity.launcher.zentri-lesson2-zentri_match-10002.korea.2020|A|1",
          "activity.launcher.zentri-lesson2-zentri_match-10002.korea.2020|B|1",
          "activity.launcher.zentri-lesson2-zentri_match-10002.korea.2020|C|1",
          "activity.launcher.zentri-lesson3-zentri_maze-10005.korea.2020|sun|1",
      }));
  // Every page is an activity, with or without keywords (a song, a missing content row).
  EXPECT_EQ(Count("activities"), 6);
  // Combining lists leaves the record's own list as it was.
  EXPECT_EQ(Orvane::MasterTableZentriMatch::GetInfo(10002)->ZentriMatchLeftSide,
            (std::vector<std::string>{"A", "B"}));
}

TEST_F(ActivityKeywordTablesTest, EachIdentifierReadsItsTableAndMissingRowsGiveNone) {
  LoadMasterData(true);
  using Words = std::optional<std::vector<std::string>>;
  struct Case {
    std::string identifier;
    int32_t index;
    Words words;
  };
  for (const auto& c :
       {Case{"rhyme_flashcard", 10001, Words{{"cat", "hat", "cat"}}},
        Case{"zentri_match", 10002, Words{{"A", "B", "C"}}}, Case{"zentri_counting", 10003, Words{{"apple"}}},
        Case{"zentri_maze", 10005, Words{{"sun"}}}, Case{"rhyme_flashcard", 10002, std::nullopt},
        Case{"song", 10004, std::nullopt}, Case{"rhyme_coloring", 10001, std::nullopt},
        Case{"no_such_activity", 10001, std::nullopt}})
    EXPECT_EQ(ActivityKeywords::Get(c.identifier, c.index), c.words) << c.identifier << " " << c.index;
}

TEST_F(ActivityKeywordTablesTest, AContentTableThatIsNotLoadedRollsTheCheckBack) {
  LoadMasterData(false);
  EXPECT_THROW(ActivityKeywords::Get("zentri_maze", 10005), Engine::InvalidOperationException);
  Open(WordSeeds());
  EXPECT_FALSE(db->CheckSucceeded());
}

// Page ids without the dotted form (the sample's) take the activity type of their lesson page: in
// the activities table, and in every row the lesson events write, through the JSON text and the
// record alike; an id that names no loaded page keeps "unknownType".
TEST_F(ActivityKeywordTablesTest, PageIdsWithoutTheDottedFormTakeTheTypeOfTheirPage) {
  {
    SQLite::Database master(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    master.exec(R"(
      CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, activity_identifier TEXT, content_index INTEGER);
      INSERT INTO vaz_lesson_page VALUES
        ('vaz_activities_p107', 'rhyme_on_rime_detection', 1),
        ('vaz_rhyme_l01_p01', 'rhyme_flashcard', 10001),
        ('vaz_no_identifier', NULL, 3),
        ('activity.launcher.sound-lesson1-song-10004.korea.2020', 'picture_book', 10004);
      CREATE TABLE rhyme_flashcard (rhyme_flashcard_mid INTEGER, keywordText TEXT);
      INSERT INTO rhyme_flashcard VALUES (10001, 'cat');
    )");
    Orvane::MasterTableVazLessonPage::Load(master);
    Orvane::MasterTableRhymeFlashcard::Load(master);
  }
  auto& records = Open(WordSeeds());
  ASSERT_TRUE(records.CheckSucceeded());
  // The dotted form still names the type itself, whatever its page says.
  EXPECT_EQ(Query("SELECT activityId, activityType FROM activities ORDER BY activityId"),
            (std::vector<std::string>{"activity.launcher.sound-lesson1-song-10004.korea.2020|song",
                                      "vaz_activities_p107|rhyme_on_rime_detection", "vaz_no_identifier|NULL",
                                      "vaz_rhyme_l01_p01|rhyme_flashcard"}));

  VeskData::InterpretJson interpret(records);
  struct Case {
    std::string page;
    bool asRecord;
    std::string type;
  };
  int64_t t = kT0;
  for (const auto& c :
       {Case{"vaz_activities_p107", true, "rhyme_on_rime_detection"},
        Case{"vaz_rhyme_l01_p01", false, "rhyme_flashcard"}, Case{"vaz_no_identifier", true, "unknownType"},
        Case{"vaz_not_a_page", false, "unknownType"},
        Case{"activity.launcher.sound-lesson1-song-10004.korea.2020", true, "song"}}) {
    for (const char* name : {"unit_open", "unit_close"}) {
      DataCollectionCommonActivityReq req;
      req.accId = "acc";
      req.profId = "child";
      req.activityId = c.page;
      req.timestamp = t += 1000;
      req.eventName = name;
      req.specificField = std::string(name) == "unit_close" ? R"({"closeButton":"done"})" : "";
      if (c.asRecord)
        EXPECT_TRUE(interpret.InterpretRecord(req));
      else
        EXPECT_TRUE(interpret.parse_json(Engine::JsonUtility::ToJson(req)));
    }
    EXPECT_EQ(Query("SELECT activityType, closeButton FROM timeSpent WHERE activityId = '" + c.page + "'"),
              std::vector<std::string>{c.type + "|done"})
        << c.page;
  }
}

// The same pages take the program, subprogram and lesson of their lesson's curriculum (the name
// its id contains), so that the time a child plays on them counts for that program.
TEST_F(ActivityKeywordTablesTest, PageIdsWithoutTheDottedFormTakeTheProgramOfTheirLesson) {
  {
    SQLite::Database master(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    master.exec(R"(
      CREATE TABLE vaz_lesson (vaz_lesson_mid TEXT, lesson_num_id TEXT);
      INSERT INTO vaz_lesson VALUES ('vaz_rhyme_lesson_02', 'Lesson 02'), ('vaz_talk1_sampler_lesson_01', 'Lesson 01'),
        ('vaz_other_lesson', 'Lesson');
      CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, vaz_lesson_mid TEXT, activity_identifier TEXT,
                                    content_index INTEGER);
      INSERT INTO vaz_lesson_page VALUES
        ('vaz_rhyme_l02_p01', 'vaz_rhyme_lesson_02', 'book', 10007),
        ('vaz_activities_p130', 'vaz_talk1_sampler_lesson_01', 'talk_quiz_time', 12),
        ('vaz_other_p01', 'vaz_other_lesson', 'song', 5),
        ('activity.launcher.sound-lesson1-song-10004.korea.2020', 'vaz_rhyme_lesson_02', 'song', 10004);
    )");
    Orvane::MasterTableVazLesson::Load(master);
    Orvane::MasterTableVazLessonPage::Load(master);
  }
  auto& records = Open(WordSeeds());
  ASSERT_TRUE(records.CheckSucceeded());
  // A dotted id keeps what it says itself.
  EXPECT_EQ(Query("SELECT activityId, program, subprogram, lessonNumber, activityType, mid FROM activities "
                  "ORDER BY activityId"),
            (std::vector<std::string>{
                "activity.launcher.sound-lesson1-song-10004.korea.2020|sound|sound|1|song|10004",
                "vaz_activities_p130|talk|talk1|1|talk_quiz_time|12", "vaz_other_p01|NULL|NULL|NULL|song|5",
                "vaz_rhyme_l02_p01|rhyme|rhyme|2|book|10007"}));

  VeskData::InterpretJson interpret(records);
  int64_t t = kT0;
  for (const char* name : {"unit_open", "unit_close"}) {
    DataCollectionCommonActivityReq req;
    req.accId = "acc";
    req.profId = "child";
    req.activityId = "vaz_rhyme_l02_p01";
    req.timestamp = t += 120000;
    req.eventName = name;
    req.specificField = std::string(name) == "unit_close" ? R"({"closeButton":"done"})" : "";
    ASSERT_TRUE(interpret.InterpretRecord(req));
  }
  auto minutes = [&](const std::optional<std::string>& program) {
    return records.GetTimeSpent("child", std::nullopt, program, std::nullopt, std::nullopt, std::nullopt)
        .TotalMinutes();
  };
  EXPECT_DOUBLE_EQ(minutes("rhyme"), 2.0);
  EXPECT_DOUBLE_EQ(minutes(std::nullopt), 2.0);
  EXPECT_DOUBLE_EQ(minutes("sound"), 0.0);
}

}  // namespace
