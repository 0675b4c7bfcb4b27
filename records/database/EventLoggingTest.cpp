/*
 * Runs the event-logging calls against a real database and checks the rows they leave. The fixture
 * opens the database before each test body. The bodies log events through db with small
 * hand-picked timestamps, then read the tables back as text rows with bars between the cells. The
 * timestamps carry the meaning of most cases: which opening a close finds, which exposure replaces
 * another, and in which order rows come back. One test breaks the schema on purpose to show which
 * writes survive a failure.
 */
#include <cmath>

#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ExposureType;

class EventLoggingTest : public SharedDataTest {
 protected:
  void SetUp() override {
    SharedDataTest::SetUp();
    Open();
  }
  // Everything but profile and time is fixed here, so these two alone decide which opening a later
  // CloseUnit finds.
  void OpenUnit(const std::string& profile, int64_t t) {
    db->LogUnitOpen("app", "u", profile, kId, "book", t);
  }
  // The expected true does not mean that a row was closed: the close at 600 below passes this
  // check and still leaves its opening open.
  void CloseUnit(const std::string& profile, int64_t t) {
    EXPECT_TRUE(db->LogUnitClose("app", "u", profile, kId, "book", t, std::string("done")));
  }
  // Sorting by profile and then by opening time keeps the expected lists stable and makes back()
  // the latest opening of the last profile.
  std::vector<std::string> Times() {
    return Query(
        "SELECT profileId, openTimestamp, closeTimestamp, closeButton FROM timeSpent ORDER BY profileId, "
        "openTimestamp");
  }
  const std::string kId = "activity.launcher.sound-lesson1-book-10001.korea.2020";
};

TEST_F(EventLoggingTest, OpeningsAreClosedByTheLatestEarlierOpenOfTheSameActivity) {
  OpenUnit("p", 100);
  CloseUnit("p", 200);
  EXPECT_EQ(Times(), std::vector<std::string>{"p|100|200|done"});

  // Two opens and one close: only the later opening closes.
  OpenUnit("p", 300);
  OpenUnit("p", 400);
  CloseUnit("p", 500);
  EXPECT_EQ(Times(), (std::vector<std::string>{"p|100|200|done", "p|300|NULL|NULL", "p|400|500|done"}));

  // A close at the opening's own time, or with nothing open, changes nothing.
  OpenUnit("p", 600);
  // The opening must be strictly earlier than the close, so 600 does not close 600. The check
  // below reads only the last row.
  CloseUnit("p", 600);
  EXPECT_TRUE(db->LogUnitClose("app", "u", "p", "other", "book", 700, std::nullopt));
  EXPECT_EQ(Times().back(), "p|600|NULL|NULL");
}

// Both openings carry time 100, so a match on activity and time alone would close q's row too; the
// profile has to be part of it.
TEST_F(EventLoggingTest, ACloseLeavesAnotherProfilesOpeningOfTheSameMillisecondOpen) {
  OpenUnit("p", 100);
  OpenUnit("q", 100);
  CloseUnit("p", 200);
  EXPECT_EQ(Times(), (std::vector<std::string>{"p|100|200|done", "q|100|NULL|NULL"}));
}

// The word flags add up while the history does not: cat seen at 10 and heard at 20 ends as one
// word row 1|1 but two history rows, 1|0 and 0|1. An Unknown exposure still creates both rows,
// with all flags at zero.
TEST_F(EventLoggingTest, ExposuresRaiseTheActivityWordFlagsAndKeepHistory) {
  db->LogExposure("app", "u", "p", kId, "book", "cat", ExposureType::Text, 10);
  db->LogExposure("app", "u", "p", kId, "book", "cat", ExposureType::Audio, 20);
  db->LogExposure("app", "u", "p", kId, "book", "dog", ExposureType::Audio, 30);
  db->LogExposure("app", "u", "p", kId, "book", "hen", ExposureType::Unknown, 40);
  EXPECT_EQ(
      Query("SELECT keyword, observedSeen, observedHeard, observedRecall, authoritative FROM activityWords "
            "ORDER BY keyword"),
      (std::vector<std::string>{"cat|1|1|0|0", "dog|0|1|0|0", "hen|0|0|0|0"}));
  EXPECT_EQ(Query("SELECT keyword, timestamp, seen, heard FROM exposureHistory ORDER BY timestamp"),
            (std::vector<std::string>{"cat|10|1|0", "cat|20|0|1", "dog|30|0|1", "hen|40|0|0"}));
  // A second exposure in the same millisecond replaces the first.
  db->LogExposure("app", "u", "p", kId, "book", "cat", ExposureType::Audio, 10);
  // The replacement is whole: the row at 10 goes from 1|0 to 0|1 and is not merged into 1|1.
  EXPECT_EQ(Query("SELECT seen, heard FROM exposureHistory WHERE timestamp = 10"),
            std::vector<std::string>{"0|1"});
}

// The flag observedRecall says only that the word was asked; whether the answer was right is kept
// in recallHistory alone.
TEST_F(EventLoggingTest, RecallAttemptsMarkTheWordAnsweredWhateverTheOutcome) {
  db->LogRecallAttempt("app", "u", "p", kId, "rhyme_quiztime", "cat", 10, false);
  db->LogRecallAttempt("app", "u", "p", kId, "rhyme_quiztime", "dog", 20, true);
  EXPECT_EQ(Query("SELECT keyword, observedRecall FROM activityWords ORDER BY keyword"),
            (std::vector<std::string>{"cat|1", "dog|1"}));
  EXPECT_EQ(Query("SELECT keyword, correct FROM recallHistory ORDER BY keyword"),
            (std::vector<std::string>{"cat|0", "dog|1"}));
  // A row without a keyword is refused, and so is the rest of the attempt.
  EXPECT_ANY_THROW(db->LogRecallAttempt("app", "u", "p", kId, "rhyme_quiztime", std::nullopt, 30, false));
  EXPECT_EQ(Count("recallHistory"), 2);
}

TEST_F(EventLoggingTest, AnErrorInALaterStepLeavesTheEarlierWritesInPlace) {
  // Without the review graph the removal of due reviews fails, after the earlier steps wrote.
  db->Database().exec("DROP TABLE scheduleGraph");
  EXPECT_ANY_THROW(db->LogExposure("app", "u", "p", kId, "book", "cat", ExposureType::Text, 10));
  EXPECT_ANY_THROW(db->LogRecallAttempt("app", "u", "p", kId, "book", "dog", 20, true));
  // Another connection sees every earlier write: each was committed on its own.
  SQLite::Database other(DbPath(), SQLite::OPEN_READONLY);
  // Reading through the second connection is the point: db's own connection would also show writes
  // it had not committed.
  auto rows = [&](const std::string& sql) {
    SQLite::Statement stmt(other, sql);
    std::vector<std::string> result;
    while (stmt.executeStep()) {
      std::string row;
      for (int i = 0; i < stmt.getColumnCount(); ++i) row += (i ? "|" : "") + stmt.getColumn(i).getString();
      result.push_back(row);
    }
    return result;
  };
  EXPECT_EQ(
      rows("SELECT keyword, observedSeen, observedHeard, observedRecall FROM activityWords ORDER BY keyword"),
      (std::vector<std::string>{"cat|1|0|0", "dog|0|0|1"}));
  EXPECT_EQ(rows("SELECT keyword, timestamp, seen, heard FROM exposureHistory"),
            std::vector<std::string>{"cat|10|1|0"});
  EXPECT_EQ(rows("SELECT keyword, timestamp, correct FROM recallHistory"),
            std::vector<std::string>{"dog|20|1"});
  // Only dog has a row, since the exposure of cat does not touch this table. The row also shows
  // that the memory model is updated before the step that fails.
  EXPECT_EQ(rows("SELECT keyword, timestamp, streak, correct FROM memoryModel"),
            std::vector<std::string>{"dog|20|1|1"});
}

TEST_F(EventLoggingTest, TracedStrokesKeepTheirLineAndDistanceFromTheStart) {
  // LogTracing gets no activity type, so the zentri_trace and 77 expected below can only come from
  // this id.
  const std::string trace = "activity.launcher.zentri-lesson2-zentri_trace-77.x.y";
  db->LogTracing("p", trace, 10, 2, {0, 0}, {{3, 4}, {6, 8}, {1, 1}}, 3, true, 5, 900);
  db->LogTracing("p", trace, 20, 3, {1, 1}, {}, 0, false, 5, 100);
  // An id without a content row gives no row.
  db->LogTracing("p", "activity.launcher.zentri-lesson2-zentri_trace.x.y", 30, 1, {0, 0}, {}, 0, true, 5,
                 100);
  auto rows = Query(
      "SELECT activityType, mid, type, timestamp, `index`, pointCount, startPointX, line, outcome, duration "
      "FROM tracingSegment ORDER BY timestamp");
  EXPECT_EQ(rows, (std::vector<std::string>{"zentri_trace|77|5|10|2|3|0|(3, 4),(6, 8),(1, 1)|1|900",
                                            "zentri_trace|77|5|20|3|0|1||0|100"}));
  auto distances = Query("SELECT distance FROM tracingSegment ORDER BY timestamp");
  // Distance adds up how far each point lies from the start, not the length of the path: from (0,
  // 0) the points give 5, 10 and the root of 2, about 16.41, where the path itself would measure
  // about 18.60.
  EXPECT_NEAR(std::stod(distances[0]), 5 + 10 + std::sqrt(2.0), 1e-9);
  // Without points the sum is empty, so the start at (1, 1) adds nothing.
  EXPECT_EQ(std::stod(distances[1]), 0);
}

}  // namespace
