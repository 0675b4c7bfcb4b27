/*
 * Checks the figures a learning database reports about a child: program and word statistics,
 * scores, report and projection cards, the vocabulary graph, phonemes and handwriting. The tests
 * log exposures, answers or traces through db at chosen times, or insert rows by SQL, then read a
 * report and compare it with counts worked out by hand. Seeds must be filled before Open, because
 * the reports match the logged rows against the seeded program, pronunciation and trace tables. A
 * second fixture adds a child with records and runs one table of readers against several keys, so
 * that rows of one child showing up under another key make a test fail.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <variant>

#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ExposureType;

// The seeds give program "sound" ten words, w0 to w9, and "rhyme" a single word that no test
// touches. One exposed word of "sound" is therefore worth 0.1 of its exposure score, and "rhyme"
// shows what a program without activity reports.
class ReportsTest : public SharedDataTest {
 protected:
  void SetUp() override {
    SharedDataTest::SetUp();
    VeskData::SharedDataManager::Seeds seeds;
    std::string words;
    // Each row ends in a newline, so the "rhyme" row can be appended directly after the loop.
    for (int i = 0; i < 10; ++i) words += "sound,sound1,w" + std::to_string(i) + "\n";
    seeds.programWords = Csv(words + "rhyme,rhyme1,never");
    seeds.activityWords = Rows({{kBook, std::nullopt}, {kOther, std::nullopt}});
    // w0 has a us and a uk form, w1 only a us form and w2 only a uk form. The phoneme test depends
    // on this mix to show which form is counted.
    seeds.ipa = Csv("w0,us,kæt\nw1,us,tʃæt\nw2,uk,ʃæt\nw0,uk,kat");
    // "o" occurs in none of the pronunciations above, so it must not turn up among the phoneme
    // statistics.
    seeds.phonemes = Csv("æ\nʃ\nk\no");
    // The last column is the category under which a trace is reported. Only traces 77 and 78 have
    // one; the handwriting test also logs a trace 99, which is missing here on purpose.
    seeds.traceTypes =
        Csv("activity.launcher.zentri-lesson2-zentri_trace-77.x.y,,,,,,lines\n"
            "activity.launcher.zentri-lesson2-zentri_trace-78.x.y,,,,,,curves");
    Open(seeds);
  }
  void Expose(const std::string& word, int64_t t, ExposureType type = ExposureType::Text,
              const std::string& activity = kBook) {
    db->LogExposure("app", "u", "p", activity, "book", word, type, t);
  }
  // Answers spaced far apart, so the intervals grow.
  void Answers(const std::string& word, std::initializer_list<bool> outcomes) {
    // next_ is advanced before it is used, so the first answer falls at kT0 + 100 h. It keeps
    // running across calls: after nine answers for one word, the next word starts at kT0 + 1000 h.
    for (bool correct : outcomes)
      db->LogRecallAttempt("app", "u", "p", kBook, "book", word, next_ += 100 * kHour, correct);
  }
  // This has to be static because Expose uses it as a default argument, which a non-static member
  // cannot be. The lesson number in the id matters too: this is lesson 1 and kOther is lesson 2,
  // which the lesson filter tells apart.
  static inline const std::string kBook = "activity.launcher.sound1-lesson1-book-1.x.y";
  const std::string kOther = "activity.launcher.sound1-lesson2-book-2.x.y";
  // Time of the last spaced answer. Every test gets a fresh fixture object, so it starts from kT0
  // each time.
  int64_t next_ = kT0;
};

// Follows one program through two stages: first exposures alone, then answers as well. Scores are
// shares between 0 and 1, and the mean is half the sum of the exposure and proficiency scores.
TEST_F(ReportsTest, ProgramStatisticsAndScores) {
  for (int i = 0; i < 4; ++i) Expose("w" + std::to_string(i), kT0 + i);
  auto scores = db->GetProgramScores("p", std::nullopt, std::nullopt);
  ASSERT_EQ(scores.size(), 2u);
  // The programs are looked up by name, so the test does not depend on the order of the rows. The
  // size check above comes first because the iterators are dereferenced without a test against
  // end().
  auto sound = std::find_if(scores.begin(), scores.end(), [](auto& s) { return s.program == "sound"; });
  auto rhyme = std::find_if(scores.begin(), scores.end(), [](auto& s) { return s.program == "rhyme"; });
  // Four of the ten "sound" words were exposed: 4 / 10 = 0.4.
  EXPECT_FLOAT_EQ(sound->exposureScore, 0.4f);
  EXPECT_FLOAT_EQ(sound->proficiencyScore, 0.0f);
  // Exposure without memorized words still gives half its share as the mean.
  EXPECT_FLOAT_EQ(sound->meanScore, 0.2f);
  EXPECT_FLOAT_EQ(rhyme->exposureScore, 0.0f);
  EXPECT_FLOAT_EQ(rhyme->meanScore, 0.0f);

  Answers("w0", {true, true, true, true, true, false, true, true, true});  // 8 of 9, streak 3
  Answers("w1", {true});                                                   // memorized, not proficient
  scores = db->GetProgramScores("p", std::nullopt, std::nullopt);
  // Assigning to scores invalidates the iterators found before, so the program must be looked up
  // again.
  sound = std::find_if(scores.begin(), scores.end(), [](auto& s) { return s.program == "sound"; });
  // The proficiency score is measured against memorized words, not against the whole program: w0
  // is proficient and w0 and w1 are memorized, so 1 / 2 = 0.5. The mean becomes (0.4 + 0.5) / 2 =
  // 0.45.
  EXPECT_FLOAT_EQ(sound->proficiencyScore, 0.5f);
  EXPECT_FLOAT_EQ(sound->meanScore, 0.45f);

  auto stats = db->GetProgramStatistics("p", std::nullopt, std::nullopt, std::nullopt);
  std::vector<std::string> texts;
  for (const auto& s : stats) texts.push_back(s.ToString());
  // Sorting the texts makes the comparison independent of the order in which the programs are
  // returned; "rhyme" then comes before "sound".
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(
      texts,
      (std::vector<std::string>{
          "Program: 'rhyme', programWordsCount: '1', exposedWordsCount: '0', memorizedWordsCount: '0', "
          "proficientWordsCount: '0' ",
          "Program: 'sound', programWordsCount: '10', exposedWordsCount: '4', memorizedWordsCount: '2', "
          "proficientWordsCount: '1' "}));
}

TEST_F(ReportsTest, ProficiencyNeedsMoreThanFourFifthsCorrect) {
  Answers("w0", {false, true, true, true, true});        // 4 of 5, streak 4
  Answers("w1", {false, true, true, true, true, true});  // 5 of 6
  auto stats = db->GetProgramStatistics("p", std::nullopt, std::nullopt, std::nullopt);
  auto sound = std::find_if(stats.begin(), stats.end(), [](auto& s) { return s.program == "sound"; });
  EXPECT_EQ(sound->proficientWordsCount, 1);
}

TEST_F(ReportsTest, WordStatisticsJoinExposureRecallMemoryAndSchedule) {
  Expose("w0", kT0, ExposureType::Text);
  Expose("w0", kT0 + 1, ExposureType::Audio);
  Expose("w1", kT0 + 2, ExposureType::Audio, kOther);
  Answers("w0", {true, false});
  db->AddUserSchedule("p", "w3");
  auto rows = db->GetWordsStatisticsByProgram(std::string("sound"), std::nullopt, std::nullopt, "p",
                                              std::nullopt, std::nullopt, std::nullopt);
  // Without a lesson number every word of the program gets a row, including those with no
  // exposure, answer or schedule entry.
  ASSERT_EQ(rows.size(), 10u);
  std::map<std::string, VeskData::WordStatistics> byWord;
  for (const auto& r : rows) byWord[r.word] = r;
  // The wrong answer came last, so it starts a new streak of length 1 and correctStreak is false.
  // The word is scheduled through its answers alone: AddUserSchedule was called only for w3.
  EXPECT_EQ(byWord["w0"].ToString(),
            "Word: 'w0', exposureTotalCount: '2', quizTotalCount: '2', quizCorrectCount: '1', 'scheduled?': "
            "'True', "
            "streakLength: '1'");
  EXPECT_EQ(byWord["w0"].exposureTextCount, 1);
  EXPECT_EQ(byWord["w0"].exposureAudioCount, 1);
  EXPECT_FALSE(byWord["w0"].correctStreak);
  EXPECT_TRUE(byWord["w3"].scheduledForReteach);
  // An exposure alone does not put a word on the schedule.
  EXPECT_FALSE(byWord["w1"].scheduledForReteach);
  // With a lesson number, words without exposures in that lesson drop out.
  auto lesson2 = db->GetWordsStatisticsByProgram(std::string("sound"), std::nullopt, 2, "p", std::nullopt,
                                                 std::nullopt, std::nullopt);
  ASSERT_EQ(lesson2.size(), 1u);
  EXPECT_EQ(lesson2[0].word, "w1");
}

TEST_F(ReportsTest, ReportCardCountsExposuresSuccessesAndSuggestions) {
  Expose("w0", kT0);
  Expose("w1", kT0 + 1, ExposureType::Audio, kOther);
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w0", kT0 + 1, true);
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w0", kT0 + 2, true);
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w0", kT0 + 3, false);  // 2 of 3: successful
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w1", kT0 + 1, true);
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w1", kT0 + 2, false);  // 1 of 2: not
  // The visits are inserted directly so that the word types are fixed. Type 8 marks words the user
  // asked to be taught again, the other types come from the review algorithm. Visit 1 holds only
  // type 8 and counts as one user activity with two words; visit 2 holds types 1 and 4 and counts
  // as one algorithm activity with two words. w0 appears in both and is counted once on each side.
  db->Database().exec("INSERT INTO adaptiveLearningHistory VALUES (1, 'p', 'a1', 1, " + std::to_string(kT0) +
                      "), (2, 'p', 'a2', 1, " + std::to_string(kT0) +
                      ");"
                      "INSERT INTO adaptiveLearningWordHistory VALUES (1, 'w0', 8), (1, 'w1', 8), (2, 'w0', "
                      "1), (2, 'w2', 4);");
  auto card = db->GetReportCard("p", std::nullopt, std::nullopt);
  EXPECT_EQ(card.exposedActivitiesCount, 2);
  EXPECT_EQ(card.exposedWordsCount, 2);
  EXPECT_EQ(card.TestedWordsCount, 2);
  EXPECT_EQ(card.successfulWordsCount, 1);
  EXPECT_EQ(card.userSheduledActivitiesCount, 1);
  EXPECT_EQ(card.userSheduledWordsCount, 2);
  EXPECT_EQ(card.algoSheduledActivitiesCount, 1);
  EXPECT_EQ(card.algoSheduledWordsCount, 2);
  // A key with no child counts nothing, not every child's rows.
  auto noChild = db->GetReportCard(std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(noChild.exposedActivitiesCount, 0);
  EXPECT_EQ(noChild.exposedWordsCount, 0);
  EXPECT_EQ(noChild.successfulWordsCount, 0);
  EXPECT_EQ(noChild.userSheduledActivitiesCount, 0);
  // The range starts 100 units after kT0, while the last exposure is at kT0 + 1 and the last
  // answer at kT0 + 3, so everything logged above lies before it.
  auto later = db->GetReportCard("p", At(kT0 + 100), std::nullopt);
  EXPECT_EQ(later.exposedWordsCount, 0);
  EXPECT_EQ(later.TestedWordsCount, 0);
}

// Two kinds of rows react differently to the window. Recall rows count when their due time, here
// +8 h, lies between both bounds. Exposure rows are due at once and stay due, so a later start
// does not drop them; only an end before kT0 does.
TEST_F(ReportsTest, ProjectionCardCountsRowsDueWithinTheWindow) {
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w0", kT0, true);   // recall due at +8h
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w1", kT0, false);  // exposures now, recall +8h
  Expose("w5", kT0);
  // This word belongs to no seeded program, so only w5 is counted as exposed. That count ignores
  // the window: it stays 1 in each case, even in the one that ends before kT0.
  Expose("notlisted", kT0);
  struct Case {
    std::optional<int64_t> from, until;
    int test, review;
  };
  // For example, from +9 h on both recalls (+8 h) are past, giving 0 tests, but the two exposure
  // reviews of w1 are still open, giving 2. Up to +7 h the recalls are not due yet, again 0 and 2.
  for (auto c : {Case{std::nullopt, std::nullopt, 2, 2}, Case{kT0 + 9 * kHour, std::nullopt, 0, 2},
                 Case{std::nullopt, kT0 + 7 * kHour, 0, 2}, Case{kT0 + 7 * kHour, kT0 + 9 * kHour, 2, 2},
                 Case{kT0 - 2 * kHour, kT0 - kHour, 0, 0}}) {
    auto card = db->GetProjectionCard("p", c.from ? std::optional(At(*c.from)) : std::nullopt,
                                      c.until ? std::optional(At(*c.until)) : std::nullopt);
    EXPECT_EQ(card.scheduledToTestCount, c.test) << c.from.value_or(0) << " " << c.until.value_or(0);
    EXPECT_EQ(card.scheduledToReviewCount, c.review) << c.from.value_or(0) << " " << c.until.value_or(0);
    EXPECT_EQ(card.exposedWordsCount, 1);
  }
}

TEST_F(ReportsTest, VocabularyGraphBinsUpcomingRecalls) {
  struct Review {
    const char* word;
    int64_t hours;
  };
  // Each row falls due at timestamp plus reviewDelta, so the hours count from kT0, where the clock
  // stands. "d" was due an hour ago and must be left out of the graph.
  for (auto [word, hours] : {Review{"a", 1}, Review{"b", 5}, Review{"c", 10}, Review{"d", -1}})
    db->Database().exec(
        "INSERT INTO schedule (profileId, keyword, type, timestamp, reviewDelta) VALUES ('p', '" +
        std::string(word) + "', 1, " + std::to_string(kT0) + ", " + std::to_string(hours * kHour) + ")");
  auto points = db->GetVocabularyDurationGraph("p");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].Keyword, "a");
  // Y is the number of recalls still ahead, the point itself included: 3 at "a", down to 1 at the
  // last point "c". X is the time left until the recall.
  EXPECT_EQ(points[0].Y, 3);
  EXPECT_EQ(points[2].Y, 1);
  EXPECT_EQ(points[1].X.TotalHours(), 5);
  EXPECT_TRUE(db->GetVocabularyDurationGraph(std::nullopt).empty());
  // The latest recall, at 10 h, sets the span, so ten bins are one hour wide. Hours 1 and 5 go to
  // bins 1 and 5; hour 10 would be index 10 and is counted in the last bin, 9.
  EXPECT_EQ(db->GetVocabularyDurationGraphBinned("p", 10, std::nullopt, false),
            (std::vector<int32_t>{0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
  // The cumulative form sums each bin with all later ones: bins 0 and 1 see all three recalls,
  // bins 2 to 5 see two, bins 6 to 9 see one.
  EXPECT_EQ(db->GetVocabularyDurationGraphBinned("p", 10, std::nullopt, true),
            (std::vector<int32_t>{3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
  // A child without rows still gets as many bins as asked for, all zero; only a bin count of zero
  // gives an empty list.
  EXPECT_EQ(db->GetVocabularyDurationGraphBinned("q", 4, std::nullopt, true),
            (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(db->GetVocabularyDurationGraphBinned("p", 0, std::nullopt, true).empty());
}

// Strength is (right + 1) / (right + wrong + 2) in percent, and weakness uses wrong + 1 instead.
// For æ with 3 right and 2 wrong this is 4 / 7 = 57 and 3 / 7 = 42; both are truncated, so they
// need not add up to 100. The added counts keep a phoneme with a single wrong answer at 33 rather
// than 0.
TEST_F(ReportsTest, PhonemeStrengthsFollowUsPronunciations) {
  for (bool correct : {true, true, true, false})
    db->LogRecallAttempt("app", "u", "p", kBook, "book", "w0", next_ += kHour, correct);
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w1", next_ += kHour, false);
  db->LogRecallAttempt("app", "u", "p", kBook, "book", "w2", next_ += kHour,
                       false);  // only a uk pronunciation
  auto stats = db->GetPhonemeStatistics("p", std::nullopt, std::nullopt);
  std::vector<std::string> texts;
  for (const auto& [phoneme, s] : stats) texts.push_back(s.ToString());
  // æ: w0 (3 right, 1 wrong) and w1 (1 wrong); ʃ: inside tʃ of w1; k: w0.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Phoneme: 'ʃ', Strength: '33', Weakness: '66', Correct: '0', Incorrect: '1'",
                       "Phoneme: 'æ', Strength: '57', Weakness: '42', Correct: '3', Incorrect: '2'",
                       "Phoneme: 'k', Strength: '66', Weakness: '33', Correct: '3', Incorrect: '1'"}));
}

TEST_F(ReportsTest, HandwritingSpeedAndAccuracyPerCategory) {
  const std::string trace77 = "activity.launcher.zentri-lesson2-zentri_trace-77.x.y";
  // The path lengths are easy to check by hand: from (0,0) to (3,4) is 5 and to (6,8) is 10, which
  // gives the 15 in the speed below.
  db->LogTracing("p", trace77, kT0, 1, {0, 0}, {{3, 4}}, 1, true, 1, 99);
  db->LogTracing("p", trace77, kT0 + 1, 2, {0, 0}, {{6, 8}}, 1, false, 1, 100);
  db->LogTracing("p", "activity.launcher.zentri-lesson2-zentri_trace-99.x.y", kT0 + 2, 1, {0, 0}, {}, 0, true,
                 1, 1);
  auto stats = db->GetHandwritingStatistics("p", std::nullopt, std::nullopt);
  // Trace 99 has no seeded category and "curves" was never traced, so neither makes an entry.
  ASSERT_EQ(stats.size(), 1u);
  const auto& lines = stats["lines"];
  EXPECT_FLOAT_EQ(lines.Speed, 15.0f / 200.0f);
  // Accuracy is smoothed like phoneme strength: one right and one wrong give (1 + 1) / (2 + 2).
  EXPECT_FLOAT_EQ(lines.Accuracy, 2.0f / 4.0f);
  EXPECT_EQ(lines.Correct, 1);
  EXPECT_EQ(lines.Incorrect, 1);
}

}  // namespace

namespace {

// Two accounts' children on one device: Mia (account a) has played, Guest (account b) nothing.
// Every figure the dashboard reads answers for its child only: Guest's are those of a child with no
// records, and a key with no child (none, or an empty id) answers nothing as well.
class TwoChildrenTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    const std::string trace = "activity.launcher.zentri-lesson2-zentri_trace-77.x.y";
    db->LogTimeSpent("app", "a", "mia", kBook, "book", kT0, kT0 + kHour);
    for (int i = 0; i < 4; ++i) {
      db->LogExposure("app", "a", "mia", kBook, "book", "w" + std::to_string(i), ExposureType::Text, kT0 + i);
      db->LogExposure("app", "a", "mia", kOther, "book", "w" + std::to_string(i), ExposureType::Audio,
                      kT0 + 10 + i);
    }
    // Five right answers out of five lift w0 above the four-fifths threshold. They lie at kT0 +
    // 100 h to kT0 + 500 h.
    for (bool correct : {true, true, true, true, true})
      db->LogRecallAttempt("app", "a", "mia", kBook, "book", "w0", next_ += 100 * kHour, correct);
    db->LogTracing("mia", trace, kT0, 1, {0, 0}, {{3, 4}}, 1, true, 1, 99);
    db->AddUserSchedule("mia", std::vector<std::string>{"w5", "w6"});
  }
};

// Flattens a card into one string so that it can be compared like the other figures. The separator
// keeps neighbouring counts apart: 1 and 12 cannot read the same as 11 and 2.
std::string Card(const VeskData::ReportCard& c) {
  return std::to_string(c.exposedActivitiesCount) + "|" + std::to_string(c.exposedWordsCount) + "|" +
         std::to_string(c.TestedWordsCount) + "|" + std::to_string(c.successfulWordsCount) + "|" +
         std::to_string(c.userSheduledActivitiesCount) + "|" + std::to_string(c.algoSheduledWordsCount);
}

TEST_F(TwoChildrenTest, EveryFigureAnswersForItsChildOnlyAndAKeyWithNoChildAnswersNothing) {
  using Key = VeskData::OptText;
  // A missing date becomes "-", so that it differs from every real time.
  auto time = [](const std::optional<Engine::DateTime>& t) {
    return t ? std::to_string(*VeskData::SharedDataManager::ToUnixTime(t->ToUniversalTime())) : "-";
  };
  auto join = [](const auto& rows, auto text) {
    std::string out;
    for (const auto& row : rows) out += text(row) + ";";
    return out;
  };
  // One named reader per report. Each turns its result into text, which lets a single loop compare
  // reports of quite different types; the name only identifies the reader in failure messages and
  // exceptions. A new report is covered by adding an entry here.
  struct Figure {
    const char* name;
    std::function<std::string(const Key&)> read;
  };
  // Lies beyond Mia's last answer at kT0 + 500 h, so the range from kT0 to here takes in all her
  // records.
  const auto soon = At(kT0 + 1000 * kHour);
  const std::vector<Figure> figures = {
      {"date range",
       [&](const Key& k) {
         auto [first, last] = db->GetDateRange(k, std::nullopt);
         return time(first) + "|" + time(last);
       }},
      {"time spent",
       [&](const Key& k) {
         return std::to_string(
             db->GetTimeSpent(k, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt)
                 .Ticks());
       }},
      {"words recalled",
       [&](const Key& k) {
         return std::to_string(db->GetWordsRecallCount(k, std::nullopt, "sound", std::nullopt, std::nullopt));
       }},
      {"words memorized",
       [&](const Key& k) {
         return std::to_string(
             db->GetWordsMemorizedCount(k, std::nullopt, "sound", std::nullopt, std::nullopt));
       }},
      {"words exposed",
       [&](const Key& k) {
         return std::to_string(
             db->GetWordsExposedCount(k, std::nullopt, "sound", std::nullopt, std::nullopt));
       }},
      {"words exposed in a range",
       [&](const Key& k) {
         return std::to_string(db->GetWordsExposedCount(k, std::nullopt, "sound", At(kT0), soon));
       }},
      {"program statistics",
       [&](const Key& k) {
         return join(db->GetProgramStatistics(k, std::nullopt, std::nullopt, std::nullopt),
                     [](const auto& s) { return s.ToString(); });
       }},
      {"word statistics",
       [&](const Key& k) {
         return join(db->GetWordsStatisticsByProgram("sound", std::nullopt, std::nullopt, k, std::nullopt,
                                                     std::nullopt, std::nullopt),
                     [](const auto& s) { return s.ToString(); });
       }},
      {"word statistics of a lesson",
       [&](const Key& k) {
         return join(db->GetWordsStatisticsByProgram("sound", std::nullopt, 1, k, std::nullopt, std::nullopt,
                                                     std::nullopt),
                     [](const auto& s) { return s.ToString(); });
       }},
      {"program completion",
       [&](const Key& k) {
         return join(db->GetProgramCompletion(k, std::nullopt, std::nullopt, std::nullopt),
                     [](const auto& s) { return std::to_string(s.CompletedActivityCount); });
       }},
      {"latest activity",
       [&](const Key& k) {
         std::string out;
         for (const auto& [key, value] : db->GetLatestActivityInfo(k, std::nullopt, std::nullopt))
           out += key + "=" +
                  (std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                   : std::holds_alternative<int64_t>(value)   ? std::to_string(std::get<int64_t>(value))
                                                              : "-") +
                  ";";
         return out;
       }},
      {"activity types",
       [&](const Key& k) {
         return join(db->GetActivityTypeCountWithTimestamps(k, std::nullopt, std::nullopt, std::nullopt),
                     [](const auto& s) { return s.ToString(); });
       }},
      {"words exposed with the latest time",
       [&](const Key& k) {
         return std::to_string(
             db->GetWordsExposedCountWithLatestTimestamp(k, std::nullopt, "sound", std::nullopt, std::nullopt)
                 .first);
       }},
      {"program scores",
       [&](const Key& k) {
         return join(db->GetProgramScores(k, std::nullopt, std::nullopt),
                     [](const auto& s) { return s.program + std::to_string(s.meanScore); });
       }},
      {"report card", [&](const Key& k) { return Card(db->GetReportCard(k, std::nullopt, std::nullopt)); }},
      {"report card of a range", [&](const Key& k) { return Card(db->GetReportCard(k, At(kT0), soon)); }},
      {"projection card",
       [&](const Key& k) {
         auto card = db->GetProjectionCard(k, std::nullopt, std::nullopt);
         return std::to_string(card.scheduledToTestCount) + "|" +
                std::to_string(card.scheduledToReviewCount) + "|" + std::to_string(card.exposedWordsCount);
       }},
      {"vocabulary graph",
       [&](const Key& k) {
         return join(db->GetVocabularyDurationGraphBinned(k, 4, std::nullopt, true),
                     [](int32_t n) { return std::to_string(n); });
       }},
      {"phonemes",
       [&](const Key& k) {
         std::string out;
         for (const auto& [phoneme, s] : db->GetPhonemeStatistics(k, std::nullopt, std::nullopt))
           out += s.ToString() + ";";
         return out;
       }},
      {"handwriting",
       [&](const Key& k) {
         std::string out;
         for (const auto& [category, s] : db->GetHandwritingStatistics(k, std::nullopt, std::nullopt))
           out += category + std::to_string(s.Correct) + ";";
         return out;
       }},
      {"activities in order",
       [&](const Key& k) {
         return join(db->GetActivityIdsBySequence(k, std::nullopt), [](const auto& id) { return id; });
       }},
  };
  for (const auto& figure : figures) {
    // The baseline is an id that appears in no record. It is read afresh for each figure, since an
    // empty result looks different per report: no rows for some, zero counts for others.
    const std::string nobody = figure.read(Key("nobody"));
    EXPECT_EQ(figure.read(Key("guest")), nobody) << figure.name;
    EXPECT_EQ(figure.read(std::nullopt), nobody) << figure.name;
    EXPECT_EQ(figure.read(Key("")), nobody) << figure.name;
    // (Mia's visit completes nothing of the curriculum order, and her book is no lesson's.)
    if (std::string_view(figure.name) != "activities in order" &&
        std::string_view(figure.name) != "word statistics of a lesson") {
      // Mia's own figure has to differ from the baseline; otherwise a reader that returned nothing
      // for anybody would pass the checks above.
      EXPECT_NE(figure.read(Key("mia")), nobody) << figure.name << " " << nobody;
    }
  }
  // Mia's review rows suggest nothing to a key with no child, nor to Guest.
  EXPECT_FALSE(db->GetSuggestedActivityId(std::nullopt));
  EXPECT_FALSE(db->GetSuggestedActivityId(Key("guest")));
}

}  // namespace
