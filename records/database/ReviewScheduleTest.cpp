/*
 * Checks how answers and exposures change a word's memory record and review schedule, and which
 * activity is then suggested. Tests log events at fixed times, move the clock with SetNow where
 * something must fall due, and compare the stored rows as text with columns joined by "|". An
 * answer writes a recall row, a wrong one also adds exposure rows that block it, and matching
 * exposures remove those again. A suggestion needs a row that is due, unblocked and served by an
 * activity that has already presented the word in the fitting way.
 */
#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ExposureType;

class ReviewScheduleTest : public SharedDataTest {
 protected:
  void SetUp() override {
    SharedDataTest::SetUp();
    VeskData::SharedDataManager::Seeds seeds;
    // "cat" is listed for all four activities while "hen" is only in the flashcard, so the
    // flashcard can serve one word more than the quiz.
    seeds.activityWords = Rows({{kQuiz, "cat"},
                                {kQuiz, "dog"},
                                {kFlash, "cat"},
                                {kFlash, "dog"},
                                {kFlash, "hen"},
                                {kRhymeQuiz, "cat"},
                                {kRhymeBook, "cat"}});
    Open(seeds);
  }
  void Answer(const std::string& keyword, int64_t t, bool correct, const std::string& activity = kQuiz) {
    db->LogRecallAttempt("app", "u", "p", activity, "sound_quiz_time", keyword, t, correct);
  }
  void Expose(const std::string& keyword, ExposureType type, int64_t t,
              const std::string& activity = kFlash) {
    db->LogExposure("app", "u", "p", activity, "flashcard", keyword, type, t);
  }
  std::vector<std::string> Memory(const std::string& keyword) {
    return Query("SELECT timestamp, streak, correct, reviewDelta FROM memoryModel WHERE keyword = '" +
                 keyword + "'");
  }
  std::vector<std::string> Schedule(const std::string& keyword) {
    // The subquery counts the scheduleGraph links of a row, that is, how many exposure reviews
    // still block it. Sorting by type puts the recall row (1) before the text (2) and audio (4)
    // rows, which keeps the expected lists stable.
    return Query(
        "SELECT type, timestamp, reviewDelta, (SELECT COUNT(*) FROM scheduleGraph g WHERE g.id = s.id) "
        "FROM schedule s WHERE keyword = '" +
        keyword + "' ORDER BY type");
  }

  // Static because the helpers above use kQuiz and kFlash as default arguments.
  static inline const std::string kQuiz = "activity.launcher.sound-lesson1-sound_quiz_time-5.x.y";
  static inline const std::string kFlash = "activity.launcher.rhyme-lesson1-rhyme_flashcard-6.x.y";
  static inline const std::string kRhymeQuiz = "activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y";
  static inline const std::string kRhymeBook = "activity.launcher.Rhyme-lesson2-book-8.x.y";
};

TEST_F(ReviewScheduleTest, TheIntervalGrowsByHalfOnlyAfterThreeQuartersOfItHavePassed) {
  struct Case {
    int64_t gap;
    int64_t interval;
  };
  // The first interval is 8 h (28,800,000 ms), and three quarters of it are 6 h. A gap of 7 h
  // raises it to 12 h; exactly 6 h does not, so the comparison is strict. The streak rises to 2
  // either way. Each gap uses its own word so that the cases do not share a record.
  for (auto [gap, interval] :
       {Case{7 * kHour, 43'200'000}, Case{6 * kHour, 28'800'000}, Case{5 * kHour, 28'800'000}}) {
    std::string word = "w" + std::to_string(gap);
    Answer(word, kT0, true);
    EXPECT_EQ(Memory(word), std::vector<std::string>{std::to_string(kT0) + "|1|1|28800000"});
    EXPECT_EQ(Schedule(word), std::vector<std::string>{"1|" + std::to_string(kT0) + "|28800000|0"});
    Answer(word, kT0 + gap, true);
    auto t = std::to_string(kT0 + gap);
    EXPECT_EQ(Memory(word), std::vector<std::string>{t + "|2|1|" + std::to_string(interval)}) << gap;
    EXPECT_EQ(Schedule(word), std::vector<std::string>{"1|" + t + "|" + std::to_string(interval) + "|0"})
        << gap;
  }
  // Growth goes on by halves, truncated.
  int64_t t = kT0;
  Answer("grow", t, true);
  int streak = 1;
  // The intervals run 12, 18, 27, 40.5 and 60.75 h. The 100 h step is longer than three quarters
  // of each, so every answer makes the interval grow.
  for (int64_t expected : {43'200'000, 64'800'000, 97'200'000, 145'800'000, 218'700'000}) {
    t += 100 * kHour;
    Answer("grow", t, true);
    ++streak;
    EXPECT_EQ(Memory("grow"), std::vector<std::string>{std::to_string(t) + "|" + std::to_string(streak) +
                                                       "|1|" + std::to_string(expected)});
  }
}

TEST_F(ReviewScheduleTest, StreaksCountAnswersOfTheSameOutcome) {
  Answer("cat", kT0, false);
  Answer("cat", kT0 + 1, false);
  Answer("cat", kT0 + 2, false);
  EXPECT_EQ(Memory("cat"), std::vector<std::string>{std::to_string(kT0 + 2) + "|3|0|28800000"});
  // A different outcome restarts the streak at 1 but keeps the interval, which grows as usual: 10
  // h is more than 6 h, so 8 h becomes 12 h.
  Answer("cat", kT0 + 10 * kHour, true);
  EXPECT_EQ(Memory("cat"), std::vector<std::string>{std::to_string(kT0 + 10 * kHour) + "|1|1|43200000"});
}

TEST_F(ReviewScheduleTest, AWrongAnswerWaitsForBothExposuresBeforeTheRecallFallsDue) {
  Answer("cat", kT0, false);
  auto t = std::to_string(kT0);
  // The recall row carries two links, one for each exposure row. The exposure rows have no
  // reviewDelta, which makes them due at once.
  EXPECT_EQ(Schedule("cat"),
            (std::vector<std::string>{"1|" + t + "|28800000|2", "2|" + t + "|NULL|0", "4|" + t + "|NULL|0"}));
  // The exposure rows are due at once and served by the flashcard, which showed nothing yet.
  SetNow(kT0 + 9 * kHour);
  // The recall's 8 h are over by now, but its two links still hold it back.
  EXPECT_EQ(db->GetSuggestedActivityId("p"), std::nullopt);
  Expose("cat", ExposureType::Text, kT0 + 1);
  EXPECT_EQ(Schedule("cat"), (std::vector<std::string>{"1|" + t + "|28800000|1", "4|" + t + "|NULL|0"}));
  // The flashcard was seen, not heard: it serves the audio review only once it played the word.
  Expose("cat", ExposureType::Audio, kT0 + 2);
  EXPECT_EQ(Schedule("cat"), std::vector<std::string>{"1|" + t + "|28800000|0"});
  // The recall row is free and due 8 hours after the wrong answer; the quiz serves it.
  EXPECT_EQ(db->GetSuggestedActivityId("p"), kQuiz);
  // The clock's time is recorded, not the time the row fell due. The single row also shows that
  // the earlier call, which suggested nothing, left no history.
  EXPECT_EQ(Query("SELECT profileId, activityId, source, timestamp FROM adaptiveLearningHistory"),
            std::vector<std::string>{"p|" + kQuiz + "|1|" + std::to_string(kT0 + 9 * kHour)});
  EXPECT_EQ(Query("SELECT id, keyword, type FROM adaptiveLearningWordHistory"),
            std::vector<std::string>{"1|cat|1"});
}

TEST_F(ReviewScheduleTest, ACorrectAnswerClearsExposureReviewsAndFreesTheRecall) {
  Answer("cat", kT0, false);
  Answer("cat", kT0 + kHour, true);
  // The interval stays at 8 h because only one hour has passed since the wrong answer.
  EXPECT_EQ(Schedule("cat"), std::vector<std::string>{"1|" + std::to_string(kT0 + kHour) + "|28800000|0"});
  EXPECT_EQ(Count("scheduleGraph"), 0);
}

TEST_F(ReviewScheduleTest, NothingDueSuggestsNothingAndRecordsNothing) {
  Answer("cat", kT0, true);
  SetNow(kT0 + kHour);
  EXPECT_EQ(db->GetSuggestedActivityId("p"), std::nullopt);
  EXPECT_EQ(Count("adaptiveLearningHistory"), 0);
  EXPECT_EQ(Count("adaptiveLearningWordHistory"), 0);
}

TEST_F(ReviewScheduleTest, QuizTimeAndRhymeBooksAreNeverSuggested) {
  // The pattern's '_' stands for any one character, as in LIKE: a '-' in its place is left out too.
  const std::string rhymeQuizDashed = "activity.launcher.rhyme-lesson3-rhyme-quiztime-9.x.y";
  for (const auto& activity : {kRhymeQuiz, kRhymeBook, rhymeQuizDashed}) {
    Answer("cat", kT0, true, activity);
  }
  // Only those three observed the recall of "cat"; the recall row is due but no activity serves it.
  SetNow(kT0 + 9 * kHour);
  EXPECT_EQ(db->GetSuggestedActivityId("p"), std::nullopt);
}

TEST_F(ReviewScheduleTest, ALeadOfTwoPointsAlwaysWins) {
  // The flashcard serves three re-teach rows (all its words heard), the quiz one.
  for (const char* word : {"cat", "dog", "hen"}) Expose(word, ExposureType::Audio, kT0);
  Expose("cat", ExposureType::Audio, kT0, kQuiz);
  db->AddUserSchedule("p", std::vector<std::string>{"cat", "dog", "hen"});
  // Three points against one is a lead of two. The call is repeated so that a choice left to
  // chance would hardly pass every round.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(db->GetSuggestedActivityId("p", kT0), kFlash);
}

TEST_F(ReviewScheduleTest, ReteachRowsAreKeptOnceAndRemovedByMask) {
  db->AddUserSchedule("p", std::vector<std::string>{"cat", "dog"});
  SetNow(kT0 + 5);
  db->AddUserSchedule("p", "cat");
  // Adding "cat" again renews the timestamp of its row instead of making a second one; "dog" keeps
  // its old time.
  EXPECT_EQ(Query("SELECT keyword, type, timestamp FROM schedule ORDER BY keyword"),
            (std::vector<std::string>{"cat|8|" + std::to_string(kT0 + 5), "dog|8|" + std::to_string(kT0)}));
  Answer("cat", kT0, true);
  db->RemoveUserSchedule("p", std::vector<std::string>{"cat", "dog"});
  // Only the re-teach row (type 8) goes. The recall row that the answer created for "cat" stays.
  EXPECT_EQ(Query("SELECT keyword, type FROM schedule"), std::vector<std::string>{"cat|1"});
}

TEST_F(ReviewScheduleTest, AFailedReteachCallRollsBackAndReportsTheError) {
  // RAISE(ABORT) undoes just the failing statement and leaves an open transaction open. "cat"
  // comes before "bad" in the list, so an empty table afterwards shows that the call itself rolled
  // back.
  db->Database().exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON schedule WHEN NEW.keyword = 'bad' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_ANY_THROW(db->AddUserSchedule("p", std::vector<std::string>{"cat", "bad"}));
  EXPECT_EQ(Count("schedule"), 0);
  // The connection is usable afterwards: no transaction stays open.
  db->AddUserSchedule("p", std::vector<std::string>{"cat"});
  EXPECT_EQ(Count("schedule"), 1);
}

TEST_F(ReviewScheduleTest, WithoutAProfileTheDueRowsOfEveryProfileCount) {
  Answer("cat", kT0, true);
  SetNow(kT0 + 9 * kHour);
  EXPECT_EQ(db->GetSuggestedActivityId("q"), std::nullopt);
  // An empty id is treated as a profile that has no rows, unlike nullopt, which drops the filter.
  EXPECT_EQ(db->GetSuggestedActivityId("", std::nullopt), std::nullopt);
  EXPECT_EQ(db->GetSuggestedActivityId(std::nullopt), kQuiz);
}

TEST_F(ReviewScheduleTest, AHistoryRowThatIsNotWrittenGetsNoWordRows) {
  Answer("cat", kT0, true);
  SetNow(kT0 + 9 * kHour);
  db->Database().exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON adaptiveLearningHistory "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Failing to record the visit does not cost the caller the suggestion. The word rows carry the
  // id of their history row, so without that row they must not be written.
  EXPECT_EQ(db->GetSuggestedActivityId("p"), kQuiz);
  EXPECT_EQ(Count("adaptiveLearningWordHistory"), 0);
}

}  // namespace
