// The word statistics of one child, checked against sums over the history rows themselves for
// events in any order, replaced rows and files of older builds.
#include <map>
#include <tuple>

#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ExposureType;

// Log applies events in the order they are listed, and `t` need not rise from one to the next.
struct Event {
  bool answer;  // else an exposure
  const char* profile;
  const char* word;
  int64_t t;  // offset from kT0
  int value;  // exposure type, or 1 for a correct answer
};

// An exposure of both kinds adds one to `total`, `text` and `audio` alike, so `text` and `audio`
// need not add up to `total`.
struct Counts {
  int total = 0, text = 0, audio = 0, answers = 0, correct = 0;
  bool operator==(const Counts&) const = default;
};

// Lets a failed comparison print readable counts: 2/1/1/1/0 is two exposures, one with text, one
// with audio, and one wrong answer.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << c.total << "/" << c.text << "/" << c.audio << "/" << c.answers << "/" << c.correct;
}

// Checks the manager against a simple model. Log writes each event to the database and to the two
// maps, Expected sums the maps, Actual asks the manager, and ExpectEveryRangeMatches compares
// them. An event that reaches only one side makes the comparison fail.
class WordCountsTest : public SharedDataTest {
 protected:
  void SetUp() override {
    SharedDataTest::SetUp();
    Open(Seeds());
  }
  // "sound" has three words, with w0 in two of its subprograms; w9 belongs to another program and
  // must not turn up in the results.
  static VeskData::SharedDataManager::Seeds Seeds() {
    VeskData::SharedDataManager::Seeds seeds;
    seeds.programWords =
        Csv("sound,sound1,w0\nsound,sound2,w0\nsound,sound1,w1\nsound,sound1,w2\nrhyme,r,w9");
    seeds.activityWords = Rows({{kBook, std::nullopt}});
    return seeds;
  }
  void Log(const Event& e) {
    if (e.answer)
      db->LogRecallAttempt("app", "u", e.profile, kBook, "book", e.word, kT0 + e.t, e.value == 1);
    else
      db->LogExposure("app", "u", e.profile, kBook, "book", e.word, static_cast<ExposureType>(e.value),
                      kT0 + e.t);
    // What the histories keep: a later row at the same key and time replaces the earlier one.
    (e.answer ? answers_ : exposures_)[{e.profile, e.word, e.t}] = e.value;
  }
  // The counts of profile "p" over [from, until] from the history rows.
  Counts Expected(const std::string& word, std::optional<int64_t> from, std::optional<int64_t> until) const {
    Counts c;
    // Both ends are inclusive and a missing bound is open. With from 30 and until 10 no time
    // passes.
    auto inside = [&](int64_t t) { return (!from || t >= *from) && (!until || t <= *until); };
    for (const auto& [key, type] : exposures_) {
      const auto& [profile, w, t] = key;
      if (profile != "p" || w != word || !inside(t)) continue;
      ++c.total;
      // Bit 1 marks text and bit 2 audio, so type 3 adds one to each.
      c.text += type & 1;
      c.audio += (type >> 1) & 1;
    }
    for (const auto& [key, correct] : answers_) {
      const auto& [profile, w, t] = key;
      if (profile != "p" || w != word || !inside(t)) continue;
      ++c.answers;
      c.correct += correct;
    }
    return c;
  }
  std::map<std::string, Counts> Actual(std::optional<int64_t> from, std::optional<int64_t> until) {
    // Turns an offset from kT0 into a point in time and leaves a missing bound missing, which is
    // not the same as offset 0.
    auto time = [](std::optional<int64_t> t) -> VeskData::OptTime {
      if (!t) return std::nullopt;
      return At(kT0 + *t);
    };
    std::map<std::string, Counts> result;
    for (const auto& w : db->GetWordsStatisticsByProgram(std::string("sound"), std::nullopt, std::nullopt,
                                                         "p", std::nullopt, time(from), time(until)))
      result[w.word] = {w.exposureTotalCount, w.exposureTextCount, w.exposureAudioCount, w.quizTotalCount,
                        w.quizCorrectCount};
    return result;
  }
  void ExpectEveryRangeMatches(const std::string& label) {
    const std::vector<std::pair<std::optional<int64_t>, std::optional<int64_t>>> ranges = {
        {std::nullopt, std::nullopt},  // the whole history
        {10, 30},                      // from and until on rows
        {11, 29},                      // inside, between rows at both ends
        {12, 13},                      // between two rows, none inside
        {30, 10},                      // an empty range
        {20, std::nullopt},            // only a start
        {std::nullopt, 20},            // only an end
        {-100, -1},                    // before every row
        {1000, 2000},                  // after every row
    };
    // In the first case below, w0 over [11, 29] keeps the audio exposure at 20 and the correct
    // answer at 25, giving 1/0/1/1/1; the whole history gives 3/2/2/1/1.
    for (const auto& [from, until] : ranges) {
      auto actual = Actual(from, until);
      // Words without any event in the range must still be listed, with zero counts. A failed
      // ASSERT leaves only this helper, and the calling test goes on.
      ASSERT_EQ(actual.size(), 3u) << label;
      // In the message, -999 and 999 stand for a missing start and end.
      for (const char* word : {"w0", "w1", "w2"})
        EXPECT_EQ(actual[word], Expected(word, from, until))
            << label << ": " << word << " over [" << from.value_or(-999) << ", " << until.value_or(999)
            << "]";
    }
  }

  static inline const std::string kBook = "activity.launcher.sound1-lesson1-book-1.x.y";
  // Keyed by profile, word and time. Exposures and answers have separate maps, so one of each at
  // the same time are both kept.
  std::map<std::tuple<std::string, std::string, int64_t>, int> exposures_, answers_;
};

// The values are bits, and kBoth is the two others combined.
constexpr int kText = 1, kAudio = 2, kBoth = 3;

TEST_F(WordCountsTest, TotalsMatchTheHistoriesWhateverTheOrderOfEvents) {
  struct Case {
    const char* name;
    std::vector<Event> events;
  };
  // In the replacement case the exposures left are audio at 10 and text at 20, and the answers at
  // 20 and 30 are both wrong, so the whole history of w0 is 2/1/1/2/0.
  const std::vector<Case> cases = {
      {"in time order",
       {{false, "p", "w0", 10, kText},
        {false, "p", "w0", 20, kAudio},
        {true, "p", "w0", 25, 1},
        {false, "p", "w0", 30, kBoth},
        {true, "p", "w1", 30, 0}}},
      {"out of time order",
       {{false, "p", "w0", 30, kBoth},
        {true, "p", "w0", 25, 1},
        {false, "p", "w0", 10, kText},
        {false, "p", "w0", 20, kAudio},
        {true, "p", "w0", 5, 0},
        {false, "p", "w1", 40, kText},
        {false, "p", "w1", 11, kAudio}}},
      {"a row replaced at the same time",
       {{false, "p", "w0", 10, kText},
        {false, "p", "w0", 20, kText},
        {false, "p", "w0", 10, kAudio},
        {true, "p", "w0", 20, 1},
        {true, "p", "w0", 20, 0},
        {true, "p", "w0", 30, 0}}},
      {"an exposure and an answer at one time",
       {{false, "p", "w2", 20, kBoth}, {true, "p", "w2", 20, 1}, {false, "p", "w2", 10, kText}}},
      {"another child's rows between",
       {{false, "q", "w0", 15, kText},
        {false, "p", "w0", 20, kText},
        {true, "q", "w0", 20, 1},
        {false, "q", "w0", 5, kAudio},
        {true, "p", "w0", 12, 1}}},
  };
  for (const auto& c : cases) {
    // Open uses the same file each time, so the rows of the case before are still there. The
    // tables and the maps are emptied together to keep the model in step.
    Open(Seeds());
    db->Database().exec("DELETE FROM exposureHistory; DELETE FROM recallHistory");
    exposures_.clear();
    answers_.clear();
    for (const auto& e : c.events) Log(e);
    ExpectEveryRangeMatches(c.name);
  }
}

TEST_F(WordCountsTest, AnOlderFilesTableOfTotalsIsLeftAsItIsAndNeverRead) {
  for (const Event& e : std::vector<Event>{{false, "p", "w0", 30, kBoth},
                                           {false, "p", "w0", 10, kText},
                                           {true, "p", "w0", 20, 1},
                                           {true, "p", "w1", 20, 0},
                                           {false, "q", "w1", 20, kAudio}})
    Log(e);
  // Taken before the old table exists, as the reference for the reopened file. For w0, `whole` is
  // 2/2/1/1/1 and `part` is 0/0/0/1/1, since only the answer at 20 lies within [11, 29].
  const auto whole = Actual(std::nullopt, std::nullopt), part = Actual(11, 29);

  // An older build kept running totals beside the histories; these ones are wrong on purpose.
  const std::string stale = "'p', 'w0', " + std::to_string(kT0 + 40) + ", 7, 7, 7, 7, 7";
  // The stale row is later than every event and holds a 7 in each count, a number these five
  // events cannot produce, so any use of it would show in the comparisons.
  db->Database().exec(
      "CREATE TABLE wordCounts (`profileId` TEXT NOT NULL, `keyword` TEXT NOT NULL, `timestamp` INTEGER NOT "
      "NULL, `textCount` INTEGER NOT NULL, `audioCount` INTEGER NOT NULL, `exposureCount` INTEGER NOT NULL, "
      "`quizCount` INTEGER NOT NULL, `correctCount` INTEGER NOT NULL, PRIMARY KEY (`profileId`, `keyword`, "
      "`timestamp`)) WITHOUT ROWID; INSERT INTO wordCounts VALUES (" +
      stale + ")");
  Open(Seeds());
  EXPECT_TRUE(db->CheckSucceeded());
  EXPECT_EQ(Actual(std::nullopt, std::nullopt), whole);
  EXPECT_EQ(Actual(11, 29), part);
  // Only w0 counts: "p" has just an answer for w1, and the exposure of w1 belongs to "q".
  EXPECT_EQ(db->GetWordsExposedCount("p", std::nullopt, std::string("sound"), std::nullopt, std::nullopt), 1);

  // Rows that reached the histories past the manager count as soon as they are there.
  db->Database().exec("INSERT INTO exposureHistory VALUES ('u', 'p', NULL, NULL, 'w2', " +
                      std::to_string(kT0 + 15) + ", 1, 0)");
  // That insert went around Log, so the model has to be given the same exposure by hand.
  exposures_[{"p", "w2", 15}] = kText;
  ExpectEveryRangeMatches("rows written past the manager");
  Log({false, "p", "w1", 25, kText});
  Log({true, "p", "w2", 26, 1});
  ExpectEveryRangeMatches("logged after reopening");
  // The inserted row added w2 and the logged exposure added w1 to w0. The answer for w2 does not
  // count as an exposure.
  EXPECT_EQ(db->GetWordsExposedCount("p", std::nullopt, std::string("sound"), std::nullopt, std::nullopt), 3);
  // The old table is neither written nor dropped.
  EXPECT_EQ(Query("SELECT * FROM wordCounts"),
            std::vector<std::string>{"p|w0|" + std::to_string(kT0 + 40) + "|7|7|7|7|7"});
}

TEST_F(WordCountsTest, StreakAndScheduleComeOnlyWithAnswersInTheRange) {
  Log({false, "p", "w0", 10, kText});
  Log({true, "p", "w0", 20, 1});
  Log({true, "p", "w0", 30, 1});
  db->AddUserSchedule("p", "w1");
  // Keeps the full statistics of each word, since Counts has no streak or schedule fields.
  auto byWord = [&](std::optional<int64_t> from, std::optional<int64_t> until) {
    std::map<std::string, VeskData::WordStatistics> result;
    auto time = [](std::optional<int64_t> t) -> VeskData::OptTime {
      if (!t) return std::nullopt;
      return At(kT0 + *t);
    };
    for (auto& w : db->GetWordsStatisticsByProgram(std::string("sound"), std::nullopt, std::nullopt, "p",
                                                   std::nullopt, time(from), time(until)))
      result[w.word] = w;
    return result;
  };
  // With no bounds, both correct answers of w0, at 20 and 30, make a streak of 2. Only w1 was put
  // on the schedule.
  auto all = byWord(std::nullopt, std::nullopt);
  EXPECT_TRUE(all["w0"].correctStreak);
  EXPECT_EQ(all["w0"].streakLength, 2);
  EXPECT_TRUE(all["w1"].scheduledForReteach);
  EXPECT_FALSE(all["w0"].scheduledForReteach);
  // The memory model's time (the last answer) is in the range, but no answer is: no streak.
  auto exposuresOnly = byWord(std::nullopt, 15);
  // An end at 15 keeps the exposure at 10 and cuts off both answers, so the streak must be gone
  // while the exposure still counts.
  EXPECT_FALSE(exposuresOnly["w0"].correctStreak);
  EXPECT_EQ(exposuresOnly["w0"].streakLength, 0);
  EXPECT_EQ(exposuresOnly["w0"].exposureTotalCount, 1);
}

TEST_F(WordCountsTest, ACopyOfTheFileCountsTheRowsOfBothFiles) {
  Log({false, "p", "w0", 10, kText});
  Log({true, "p", "w0", 20, 1});
  const std::string copy = install.Folder() / "copy.sqlite";
  {
    // The copy already holds a row of its own for the same word.
    VeskData::SharedDataManager other(copy, Seeds());
    // Its time differs from the exposure at 10 in the first file, so neither row replaces the
    // other when the files are joined. The block closes this manager before the copy starts.
    other.LogExposure("app", "u", "p", kBook, "book", "w0", ExposureType::Audio, kT0 + 5);
  }
  db->DBCopy(copy);
  VeskData::SharedDataManager other(copy, Seeds());
  auto rows = other.GetWordsStatisticsByProgram(std::string("sound"), std::nullopt, std::nullopt, "p",
                                                std::nullopt, std::nullopt, std::nullopt);
  // Counts the returned list itself rather than a map by word, so w0 must come once although two
  // subprograms contain it.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].word, "w0");
  // The text exposure at 10 comes from the first file and the audio one at 5 was already in the
  // copy: two in total, one of them audio. The one correct answer comes from the first file.
  EXPECT_EQ(rows[0].exposureTotalCount, 2);
  EXPECT_EQ(rows[0].exposureAudioCount, 1);
  EXPECT_EQ(rows[0].quizCorrectCount, 1);
}

}  // namespace
