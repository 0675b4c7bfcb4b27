/*
 * Runs the structure check, seeding, row writer, id parser, time conversion and copying of
 * SharedDataManager against real SQLite files. Most tests shape the file first through Prepare,
 * then call Open so that the manager's constructor meets it, and compare rows read back as text
 * joined with bars. What a check leaves behind is read through CheckSucceeded and TablesKeptAside.
 * Tests that open twice rely on the file outliving the manager, since the second open must find
 * what the first one wrote.
 */
#include <filesystem>
#include <fstream>

#include "records/database/SharedDataTest.h"

namespace {

using VeskData::SharedDataManager;

class SchemaTest : public SharedDataTest {
 protected:
  // Makes the file with raw SQL before the manager opens it.
  void Prepare(const std::string& sql) {
    // The raw connection lives only for this call, so it is closed before the manager opens the
    // same file. The create flag lets a test start from no file, while a second call reworks the
    // existing one.
    SQLite::Database raw(DbPath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    raw.exec(sql);
  }
  // Each list mixes good rows with rows that must be left out, so the expected tables prove both
  // the writing and the skipping.
  SharedDataManager::Seeds SmallSeeds() {
    SharedDataManager::Seeds seeds;
    seeds.programWords = Csv("sound,sound1,cat\nsound,sound1,dog\nsound,only-two\nrhyme,rhyme1,cat");
    // The row with an absent second cell makes the activity itself, and the rows with a keyword
    // make its words. The repeated "cat" must end as one row, and the one-cell row is too short to
    // use.
    seeds.activityWords = Rows({{"activity.launcher.sound-lesson1-book-10001.korea.2020", std::nullopt},
                                {"activity.launcher.sound-lesson1-book-10001.korea.2020", "cat"},
                                {"activity.launcher.sound-lesson1-book-10001.korea.2020", "cat"},
                                {"short"}});
    // "sound" comes twice on purpose: the first cardinal, 1, stays and the later 9 changes
    // nothing.
    seeds.programOrder = Csv("sound,1\nrhyme,2\nsound,9");
    // "cat,,kat" has three cells but an absent region. The region is part of the key of a table
    // without row ids, where SQLite refuses NULL, so that line is not written.
    seeds.ipa = Csv("cat,us,kæt\ncat,,kat\ndog,uk,dɒɡ\ncat,us,kæt");
    // The two line feeds at the end give two rows of one absent cell each, which the NOT NULL
    // column refuses.
    seeds.phonemes = Csv("æ\nɒ\n\n");
    // The first id has a fourth dash piece, 77, which becomes the mid. The second has none, so its
    // mid is absent and the key of type and mid refuses the row. The third has two cells where
    // seven are needed.
    seeds.traceTypes =
        Csv("activity.launcher.zentri-lesson2-zentri_trace-77.x.y,a,b,c,d,e,lines\n"
            "activity.launcher.zentri-lesson2-zentri_trace.x.y,a,b,c,d,e,curves\n"
            "too,short");
    return seeds;
  }
};

TEST_F(SchemaTest, NewFileHasEveryTableSeeded) {
  Open(SmallSeeds());
  EXPECT_TRUE(db->CheckSucceeded());
  // Eighteen is the number of tables in the manager's copy list, so a table added there changes
  // this number too.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), std::vector<std::string>{"18"});
  // The cells follow the declared column order: id, program, subprogram, type, lesson number, mid.
  EXPECT_EQ(Query("SELECT * FROM activities"),
            std::vector<std::string>{
                "activity.launcher.sound-lesson1-book-10001.korea.2020|sound|sound|book|1|10001"});
  EXPECT_EQ(Query("SELECT activityId, keyword, observedSeen, authoritative FROM activityWords"),
            std::vector<std::string>{"activity.launcher.sound-lesson1-book-10001.korea.2020|cat|0|1"});
  // The two-cell line and the duplicate are skipped; the rest is written.
  EXPECT_EQ(Query("SELECT * FROM programWords ORDER BY program, keyword"),
            (std::vector<std::string>{"rhyme|rhyme1|cat", "sound|sound1|cat", "sound|sound1|dog"}));
  EXPECT_EQ(Query("SELECT * FROM programOrder ORDER BY program"),
            (std::vector<std::string>{"rhyme|2", "sound|1"}));
  EXPECT_EQ(Query("SELECT * FROM ipa ORDER BY keyword"),
            (std::vector<std::string>{"cat|us|kæt", "dog|uk|dɒɡ"}));
  EXPECT_EQ(Query("SELECT * FROM phonemes ORDER BY phoneme"), (std::vector<std::string>{"æ", "ɒ"}));
  EXPECT_EQ(Query("SELECT activityType, mid, prewritingCategory FROM tracingCategories"),
            std::vector<std::string>{"zentri_trace|77|lines"});
}

TEST_F(SchemaTest, ReopeningRebuildsWordsAndPronunciationsAndTopsUpTheRest) {
  // The first open lists "cat" from the seed, and the logged exposure then marks the same row as
  // seen. The second open must find both facts in the file.
  Open(SmallSeeds());
  db->LogExposure("app", "u", "p", "activity.launcher.sound-lesson1-book-10001.korea.2020", "book", "cat",
                  VeskData::ExposureType::Text, kT0);
  auto seeds = SmallSeeds();
  seeds.programWords = Csv("talk,talk1,hello");
  seeds.programOrder = Csv("sound,5\ntalk,3");
  seeds.ipa = Csv("cat,us,kat");
  Open(seeds);
  // The old words are deleted before the new seed is written, so nothing of the first three rows
  // remains.
  EXPECT_EQ(Query("SELECT * FROM programWords"), std::vector<std::string>{"talk|talk1|hello"});
  // An order already present keeps its cardinal; the pronunciation is replaced.
  EXPECT_EQ(Query("SELECT * FROM programOrder ORDER BY program"),
            (std::vector<std::string>{"rhyme|2", "sound|1", "talk|3"}));
  // The pronunciation table is dropped and made again at each check, so "dog" goes as well, not
  // just the old form of "cat".
  EXPECT_EQ(Query("SELECT * FROM ipa"), std::vector<std::string>{"cat|us|kat"});
  // A word met by logging keeps its flags and is still marked as listed by master data.
  EXPECT_EQ(Query("SELECT observedSeen, authoritative FROM activityWords"), std::vector<std::string>{"1|1"});
  // Without a words seed the table is left as it was.
  seeds.programWords = nullptr;
  Open(seeds);
  EXPECT_EQ(Count("programWords"), 1);
}

// The older shape has seven columns and lacks the close button. Its rows are carried over with
// NULL in the eighth column, and an open unit keeps its NULL close time.
TEST_F(SchemaTest, OlderTimeSpentIsMigratedWithItsRows) {
  Prepare(
      "CREATE TABLE timeSpent (appId TEXT NOT NULL, userId TEXT NOT NULL, profileId TEXT NOT NULL, "
      "activityId TEXT "
      "NOT NULL, activityType TEXT NOT NULL, openTimestamp INTEGER NOT NULL, closeTimestamp INTEGER, PRIMARY "
      "KEY "
      "(profileId, openTimestamp)) WITHOUT ROWID;"
      "INSERT INTO timeSpent VALUES ('a', 'u', 'p', 'x', 'book', 10, 20), ('a', 'u', 'p', 'x', 'book', 30, "
      "NULL);");
  Open();
  EXPECT_EQ(Query("SELECT * FROM timeSpent ORDER BY openTimestamp"),
            (std::vector<std::string>{"a|u|p|x|book|10|20|NULL", "a|u|p|x|book|30|NULL|NULL"}));
  // A migrated table is copied and dropped, so it must not be reported as kept aside.
  EXPECT_TRUE(db->TablesKeptAside().empty());
}

// A table of another shape that holds rows is kept under a new name before it is recreated.
TEST_F(SchemaTest, TablesOfAnotherShapeAreKeptAsideNotDropped) {
  struct Case {
    std::string sql;
    std::string table;
  };
  // The cases cover too few columns, too many, and the right number with a wrong name. The
  // memoryModel table with "streaks" has seven columns like the current one, so only the look at
  // its fifth column name tells it apart.
  for (const auto& c : {
           Case{"CREATE TABLE timeSpent (a, b, c, d, e, f); INSERT INTO timeSpent VALUES (1,2,3,4,5,6);",
                "timeSpent"},
           Case{"CREATE TABLE timeSpent (a, b, c, d, e, f, g, h, i); INSERT INTO timeSpent VALUES "
                "(1,2,3,4,5,6,7,8,9);",
                "timeSpent"},
           Case{"CREATE TABLE memoryModel (userId, profileId, keyword, timestamp, streaks, correct, "
                "reviewDelta);"
                "INSERT INTO memoryModel VALUES ('u','p','cat',1,1,1,1);",
                "memoryModel"},
           Case{"CREATE TABLE memoryModel (a, b, c, d, e, f); INSERT INTO memoryModel VALUES (1,2,3,4,5,6);",
                "memoryModel"},
           Case{"CREATE TABLE recallHistory (a, b); INSERT INTO recallHistory VALUES (1, 2);",
                "recallHistory"},
       }) {
    // Each case starts from a new file, which is why the suffix is 1 each time: no earlier aside
    // table can hold that name.
    std::filesystem::remove(DbPath());
    db.reset();
    Prepare(c.sql);
    Open();
    ASSERT_EQ(db->TablesKeptAside(), std::vector<std::string>{c.table + "_aside_1"}) << c.sql;
    EXPECT_EQ(Count(c.table + "_aside_1"), 1) << c.sql;
    EXPECT_EQ(Count(c.table), 0) << c.sql;
    // The new table has the expected shape: a second open keeps it.
    Open();
    EXPECT_TRUE(db->TablesKeptAside().empty()) << c.sql;
  }
}

// The ids in the graph refer to rows of the schedule, so neither table is of use without the
// other. The test breaks first the schedule, which has five columns instead of six, then the
// graph, which has three instead of two.
TEST_F(SchemaTest, ScheduleOfAnotherShapeEmptiesItsGraphAndAGraphOfAnotherShapeEmptiesTheSchedule) {
  Prepare(
      "CREATE TABLE schedule (id INTEGER PRIMARY KEY, profileId, keyword, type, timestamp);"
      "INSERT INTO schedule VALUES (1, 'p', 'cat', 1, 5);"
      "CREATE TABLE scheduleGraph (id INTEGER NOT NULL, dependsOn INTEGER NOT NULL, PRIMARY KEY (id, "
      "dependsOn));"
      "INSERT INTO scheduleGraph VALUES (1, 2);");
  Open();
  EXPECT_EQ(Count("schedule"), 0);
  EXPECT_EQ(Count("scheduleGraph"), 0);
  db->AddUserSchedule("p", "cat");
  // The manager is closed before the raw connection changes the table under it.
  db.reset();
  Prepare("DROP TABLE scheduleGraph; CREATE TABLE scheduleGraph (id INTEGER, dependsOn INTEGER, extra);");
  Open();
  EXPECT_EQ(Count("schedule"), 0);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_table_info('scheduleGraph')"), std::vector<std::string>{"2"});
}

// The check has already renamed recallHistory when it reaches the view, so the test proves that
// the rollback also undoes finished steps and that the list of kept tables is emptied with them.
TEST_F(SchemaTest, ACheckThatFailsLeavesTheTablesAsTheyWere) {
  // A view in the place of a table cannot be renamed or dropped as one: the check fails there.
  Prepare(
      "CREATE TABLE recallHistory (a, b); INSERT INTO recallHistory VALUES (1, 2);"
      "CREATE VIEW activities AS SELECT 1 AS a;");
  Open(SmallSeeds());
  EXPECT_FALSE(db->CheckSucceeded());
  EXPECT_TRUE(db->TablesKeptAside().empty());
  EXPECT_EQ(Query("SELECT * FROM recallHistory"), std::vector<std::string>{"1|2"});
  // Only recallHistory counts here. The view has another type, and the tables created before the
  // failure are gone.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), std::vector<std::string>{"1"});
}

TEST_F(SchemaTest, AnActivityWordsSeedThatFailsRollsTheCheckBack) {
  class Failing : public VeskData::ISeed {
    // The exception comes from the source, outside the row writer that swallows refused rows, so
    // it reaches the check and stops it.
    void ForEach(const std::function<void(const VeskData::Row&)>&) const override {
      throw std::runtime_error("master data not loaded");
    }
  };
  SharedDataManager::Seeds seeds;
  seeds.activityWords = std::make_shared<Failing>();
  Open(seeds);
  EXPECT_FALSE(db->CheckSucceeded());
  // Six tables were created before this seed was read. None may stay behind.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), std::vector<std::string>{"0"});
}

TEST_F(SchemaTest, ActivityIdsSplitIntoFiveParts) {
  struct Case {
    std::optional<std::string> id;
    const char* expected;  // program|subprogram|lessonNumber|activityType|mid
  };
  // Writes an absent part as a dash, so that an absent number and a zero look different in the
  // expected text.
  auto text = [](const auto& v) -> std::string {
    if (!v) return "-";
    if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, std::string>)
      return *v;
    else
      return std::to_string(*v);
  };
  // "2020" has no letter, so it gives a subprogram but no program. "xlesson07y" gives 7, as text
  // around the word and its digits is allowed. "12a" gives no mid, because the whole piece must be
  // a number. A fifth piece such as "extra" is ignored.
  for (const auto& c :
       {Case{"activity.launcher.sound-lesson1-book-10001.korea.2020", "sound|sound|1|book|10001"},
        Case{"activity.launcher", "-|-|-|-|-"}, Case{std::nullopt, "-|-|-|-|-"},
        Case{"a.b.rhyme2", "rhyme|rhyme2|-|-|-"}, Case{"a.b.talk1-lessonX-quiz-12", "talk|talk1|-|quiz|12"},
        Case{"a.b.talk1-lesson3-quiz-12a", "talk|talk1|3|quiz|-"},
        Case{"a.b.2020-xlesson07y-song", "-|2020|7|song|-"},
        Case{"a.b.zentri2_stem-lesson10-zentri_trace-5-extra", "zentri|zentri2_stem|10|zentri_trace|5"}}) {
    auto p = SharedDataManager::ParseActivityId(c.id);
    std::string got = text(p.program) + "|" + text(p.subprogram) + "|" + text(p.lessonNumber) + "|" +
                      text(p.activityType) + "|" + text(p.mid);
    EXPECT_EQ(got, c.expected) << c.id.value_or("<none>");
  }
}

TEST_F(SchemaTest, UnixTimesTruncateToMillisecondsAndKeepTheirKind) {
  EXPECT_EQ(SharedDataManager::ToUnixTime(std::nullopt), std::nullopt);
  Engine::DateTime t(1970, 1, 1, 0, 0, 1, Engine::DateTimeKind::Utc);
  // The 5000 ticks are a part of a millisecond and are cut off, so one second and a bit still
  // gives 1000.
  EXPECT_EQ(SharedDataManager::ToUnixTime(t.AddTicks(5000)), 1000);
  auto back = SharedDataManager::FromUnixTime(1000, Engine::DateTimeKind::Utc);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, t);
  EXPECT_EQ(back->Kind(), Engine::DateTimeKind::Utc);
  EXPECT_EQ(SharedDataManager::FromUnixTime(std::nullopt, Engine::DateTimeKind::Utc), std::nullopt);
}

TEST_F(SchemaTest, CopyWritesEveryTableIntoAnotherFileNamedByAnyText) {
  Open(SmallSeeds());
  db->LogUnitOpen("app", "u", "p", "a.b.sound-lesson1-book-1", "book", kT0);
  db->AddUserSchedule("p", "cat");
  // A name with quotes and backticks is only a name.
  std::string target = install.Folder() / "copy `x'; DROP TABLE timeSpent; --.sqlite";
  db->DBCopy(target);
  // The second copy meets the rows of the first. They are replaced by key, so the counts below
  // stay the same.
  db->DBCopy(target);
  EXPECT_EQ(Count("timeSpent"), 1);
  SQLite::Database copy(target, SQLite::OPEN_READONLY);
  EXPECT_EQ(copy.execAndGet("SELECT COUNT(*) FROM timeSpent").getInt(), 1);
  EXPECT_EQ(copy.execAndGet("SELECT COUNT(*) FROM schedule").getInt(), 1);
  // The copy's check gets no seeds, so these three rows can only come from the main file.
  EXPECT_EQ(copy.execAndGet("SELECT COUNT(*) FROM programWords").getInt(), 3);
  EXPECT_EQ(copy.execAndGet("SELECT COUNT(*) FROM ipa").getInt(), 2);
  // The copy is detached: the manager goes on working on its own file.
  db->LogUnitOpen("app", "u", "p", "a.b.sound-lesson1-book-1", "book", kT0 + 1);
  EXPECT_EQ(Count("timeSpent"), 2);
}

// A copy that fails after its attach detaches the file again, so a later copy can attach.
TEST_F(SchemaTest, AFailedCopyLeavesNoCopyAttached) {
  Open(SmallSeeds());
  db->LogUnitOpen("app", "u", "p", "a.b.sound-lesson1-book-1", "book", kT0);
  std::string broken = install.Folder() / "not-a-database.sqlite";
  { std::ofstream(broken, std::ios::binary) << std::string(4096, 'x'); }
  // The bytes do not form a SQLite header, so the copy has to throw.
  EXPECT_ANY_THROW(db->DBCopy(broken));
  EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'COPY'"),
            std::vector<std::string>{"0"});
  std::string target = install.Folder() / "copy.sqlite";
  // The copy is attached under the same fixed name each time, so this call would fail if the
  // broken file still held that name.
  db->DBCopy(target);
  SQLite::Database copy(target, SQLite::OPEN_READONLY);
  EXPECT_EQ(copy.execAndGet("SELECT COUNT(*) FROM timeSpent").getInt(), 1);
}

// The row writer's id is the written row's: a refused row or a conflict that did nothing gives
// none, never the id of an earlier insert.
TEST_F(SchemaTest, TheRowWriterGivesAnIdOnlyForAWrittenRow) {
  Open(SmallSeeds());
  auto first = db->Insert("adaptiveLearningHistory", {{"profileId", std::string("p")},
                                                      {"activityId", std::string("a")},
                                                      {"source", int64_t{1}},
                                                      {"timestamp", kT0}});
  ASSERT_TRUE(first);
  // The id column is an INTEGER PRIMARY KEY and thus the row id itself, so the returned number
  // must equal the stored one.
  EXPECT_EQ(Query("SELECT id FROM adaptiveLearningHistory"),
            std::vector<std::string>{std::to_string(*first)});
  // A missing NOT NULL column refuses the row.
  EXPECT_EQ(db->Insert("adaptiveLearningHistory",
                       {{"profileId", std::string("p")}, {"source", int64_t{1}}, {"timestamp", kT0}}),
            std::nullopt);
  const std::vector<std::string> target{"id"};
  // The id is taken already and the conflict clause does nothing. SQLite still remembers the row
  // id of the first insert, so the absent result shows that the writer looks at the change count.
  EXPECT_EQ(db->Insert("adaptiveLearningHistory",
                       {{"id", *first},
                        {"profileId", std::string("q")},
                        {"activityId", std::string("b")},
                        {"source", int64_t{1}},
                        {"timestamp", kT0}},
                       std::nullopt, false, target),
            std::nullopt);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM adaptiveLearningHistory"), std::vector<std::string>{"1"});
}

TEST_F(SchemaTest, CsvCellsAreTrimmedAndEmptyOnesAbsent) {
  // The cell holding one space is present and trimmed to empty text, while the one with nothing
  // between its commas is absent. The last line feed opens a third row.
  VeskData::CSVLoader csv(std::string(" a , ,b\r\na,,b\n"));
  auto rows = csv.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (VeskData::Row{"a", "", "b"}));
  EXPECT_EQ(rows[1], (VeskData::Row{"a", std::nullopt, "b"}));
  EXPECT_EQ(rows[2], (VeskData::Row{std::nullopt}));
  // Reading twice gives equal rows, as each enumeration starts again at the beginning.
  EXPECT_EQ(csv.Rows(), rows);
  EXPECT_TRUE(VeskData::CSVLoader(std::nullopt).Rows().empty());
}

}  // namespace
