// The report queries read one child's rows by the shortest way (by time for a short range, by seeks
// per word or activity otherwise); these tests check every way against a plain statement over the
// same file, for ranges that pick each of them.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "records/database/SharedDataTest.h"

namespace {

using VeskData::ExposureType;

// Each test builds one text per result row, fields joined by "|", and compares it with what
// `Query` returns for a plain SQL statement. Both sides read the same rows, so the expected values
// follow the data when `SetUp` changes; the statements themselves must change with the rules they
// express.
class ReportReadsTest : public SharedDataTest {
 protected:
  static inline const std::string kBook = "activity.launcher.sound1-lesson1-book-1.x.y";
  static inline const std::string kSong = "activity.launcher.rhyme1-lesson2-song-2.x.y";
  static inline const std::string kGame = "activity.launcher.sound1-lesson3-game-3.x.y";

  void SetUp() override {
    SharedDataTest::SetUp();
    VeskData::SharedDataManager::Seeds seeds;
    // w0 is a word of two programs; w9 of none.
    seeds.programWords =
        Csv("sound,sound1,w0\nrhyme,rhyme1,w0\nsound,sound1,w1\nsound,sound1,w2\nrhyme,rhyme1,w3");
    seeds.activityWords = Rows({{kBook, std::nullopt}, {kSong, std::nullopt}, {kGame, std::nullopt}});
    // ʃ inside tʃ, K of either case, a phoneme with a wildcard and one of no word.
    seeds.ipa = Csv("w0,us,kæt\nw1,us,tʃɪp\nw2,us,ʃiK\nw3,uk,kɒt\nw3,us,kɑt\nw9,us,æks");
    // "_" in a LIKE pattern matches any one character, so "k_t" finds kæt (w0) and kɑt (w3). "ɒ"
    // occurs in a uk row alone, and the plain statement joins us rows, so it finds no word either.
    seeds.phonemes = Rows({{"æ"}, {"ʃ"}, {"tʃ"}, {"k"}, {"k_t"}, {"ɒ"}, {"z"}});
    Open(std::move(seeds));
    const char* words[] = {"w0", "w1", "w2", "w3", "w9"};
    const std::string activities[] = {kBook, kSong, kGame};
    // 60 hours of rows of "p", a few of "q" at the same times.
    for (int i = 0; i < 60; ++i) {
      const int64_t t = kT0 + i * kHour;
      // Steps through w0, w3, w1, w9, w2 and repeats. Five words against three activities give all
      // fifteen pairs every fifteen hours.
      const char* word = words[(i * 3) % 5];
      db->LogExposure("app", "u", "p", activities[i % 3], "book", word, static_cast<ExposureType>(i % 3 + 1),
                      t);
      // An answer every fourth hour, one millisecond after the exposure: wrong when the hour is a
      // multiple of 8, right otherwise. Over the 60 hours each of the five words gets three of
      // them.
      if (i % 4 == 0)
        db->LogRecallAttempt("app", "u", "p", activities[i % 3], "book", word, t + 1, i % 8 != 0);
      // Twelve more right answers for w0. With its three from the line above (wrong, right, wrong
      // at hours 0, 20 and 40) it has 13 right of 15, just over the share of 0.8 that the
      // proficiency rule asks for.
      if (i % 5 == 0) db->LogRecallAttempt("app", "u", "p", kBook, "book", "w0", t + 2, true);
      // Rows of a second child at the same times show up as wrong counts if a query loses its
      // profile condition.
      if (i % 10 == 0) db->LogExposure("app", "u", "q", kSong, "song", "w1", ExposureType::Text, t);
      // Visits last 4.5 hours when the hour is a multiple of 12 and half an hour otherwise, so
      // some exceed the 30-minute cap used below and others meet it exactly.
      if (i % 6 == 0)
        db->LogTimeSpent("app", "u", "p", activities[i % 3], "book", t,
                         t + (i % 12 == 0 ? 9 : 1) * kHour / 2);
    }
    // A visit over a whole day, one never closed, and one of "q".
    db->LogTimeSpent("app", "u", "p", kGame, "game", kT0 + 7 * kHour + 5, kT0 + 40 * kHour);
    db->LogTimeSpent("app", "u", "p", kSong, "song", kT0 + 50 * kHour + 5, std::nullopt);
    db->LogTimeSpent("app", "u", "q", kBook, "book", kT0 + 3 * kHour, kT0 + 30 * kHour);
  }

  // Both ends are inclusive, and an absent end leaves that side open.
  struct Range {
    std::optional<int64_t> from, until;  // hours after kT0
  };
  static std::vector<Range> Ranges() {
    // None, open ends, a few rows (read by time), most rows (by seeks), a gap between rows, none.
    return {{},      {10, std::nullopt}, {std::nullopt, 20}, {12, 14}, {0, 59},
            {5, 55}, {20, 20},           {-30, -10},         {80, 90}};
  }
  static std::optional<int64_t> Ms(std::optional<int64_t> hours) {
    if (!hours) return std::nullopt;
    return kT0 + *hours * kHour;
  }
  static std::optional<Engine::DateTime> Time(std::optional<int64_t> hours) {
    if (!hours) return std::nullopt;
    return At(*Ms(hours));
  }
  // The range's conditions on a time column, as SQL.
  static std::string Within(const Range& r, const std::string& column) {
    std::string sql;
    if (r.from) sql += " AND " + column + " >= " + std::to_string(*Ms(r.from));
    if (r.until) sql += " AND " + column + " <= " + std::to_string(*Ms(r.until));
    return sql;
  }
  static std::string Describe(const Range& r) {
    return "from " + (r.from ? std::to_string(*r.from) : "-") + " until " +
           (r.until ? std::to_string(*r.until) : "-");
  }
};

TEST_F(ReportReadsTest, ExposedWordCountsMatchTheHistory) {
  for (const auto& range : Ranges())
    for (std::optional<std::string> program :
         {std::optional<std::string>(), std::optional<std::string>("sound"),
          std::optional<std::string>("rhyme")}) {
      SCOPED_TRACE(Describe(range) + " " + program.value_or("all"));
      // The join drops w9, and w0 matches two programs, which DISTINCT reduces to one word.
      // COALESCE turns "no rows" into 0, the value of the Unix epoch that the query returns in
      // that case.
      const std::string sql =
          "SELECT COUNT(DISTINCT e.keyword), COALESCE(MAX(e.timestamp), 0) FROM exposureHistory e JOIN "
          "programWords pw ON pw.keyword = e.keyword WHERE e.profileId = 'p'" +
          Within(range, "e.timestamp") + (program ? " AND pw.program = '" + *program + "'" : "");
      const auto [count, latest] = db->GetWordsExposedCountWithLatestTimestamp(
          "p", std::nullopt, program, Time(range.from), Time(range.until));
      // An aggregate without GROUP BY yields exactly one row even when nothing matches, so index 0
      // exists.
      EXPECT_EQ(
          std::to_string(count) + "|" + std::to_string(*VeskData::SharedDataManager::ToUnixTime(latest)),
          Query(sql)[0]);
      // The count without a time may be read by another path, and it has to agree with the first.
      EXPECT_EQ(db->GetWordsExposedCount("p", std::nullopt, program, Time(range.from), Time(range.until)),
                count);
    }
}

TEST_F(ReportReadsTest, TimeSpentMatchesTheVisits) {
  for (const auto& range : Ranges())
    for (std::optional<std::string> program :
         {std::optional<std::string>(), std::optional<std::string>("rhyme")}) {
      SCOPED_TRACE(Describe(range) + " " + program.value_or("all"));
      // With two arguments SQLite's MIN and MAX compare values within one row, so these clip a
      // visit to the range. For hours 12 to 14 the visits of hours 12 to 16.5 and 7 to 40 are each
      // clipped to 2 hours, then capped at 30 minutes: 3600000 milliseconds in all.
      const std::string close = range.until ? "MIN(closeTimestamp, " + std::to_string(*Ms(range.until)) + ")"
                                            : std::string("closeTimestamp");
      const std::string open = range.from ? "MAX(openTimestamp, " + std::to_string(*Ms(range.from)) + ")"
                                          : std::string("openTimestamp");
      // NOT INDEXED forces a scan of the table, so the expected sum does not rest on the indexes
      // that the tested query may use. The 1800000 must stay equal to the 30-minute cap passed to
      // `GetTimeSpent`.
      const std::string sql =
          "SELECT COALESCE(SUM(MIN(" + close + " - " + open +
          ", 1800000)), 0) FROM timeSpent NOT INDEXED WHERE "
          "profileId = 'p' AND closeTimestamp IS NOT NULL" +
          (range.from ? " AND closeTimestamp >= " + std::to_string(*Ms(range.from)) : "") +
          (range.until ? " AND openTimestamp <= " + std::to_string(*Ms(range.until)) : "") +
          (program
               ? " AND activityId IN (SELECT activityId FROM activities WHERE program = '" + *program + "')"
               : "");
      const auto spent = db->GetTimeSpent("p", std::nullopt, program, Time(range.from), Time(range.until),
                                          Engine::TimeSpan::FromMinutes(30));
      EXPECT_EQ(std::to_string(spent.Ticks() / Engine::TimeSpan::TicksPerMillisecond), Query(sql)[0]);
    }
}

TEST_F(ReportReadsTest, ProgramCompletionMatchesTheVisits) {
  for (const auto& range : Ranges()) {
    SCOPED_TRACE(Describe(range));
    // The LEFT JOIN keeps programs without visits, with an empty profile and 0. Without a range,
    // the visit to `kSong` that was never closed counts, so "rhyme" has 1 of 1. Once either end is
    // set, comparing its NULL closing time fails and "rhyme" falls to 0.
    const std::string sql =
        "WITH totals AS (SELECT program, COUNT(*) AS total FROM activities WHERE program IS NOT NULL GROUP "
        "BY "
        "program), done AS (SELECT a.program AS program, ts.profileId AS profileId, COUNT(DISTINCT "
        "ts.activityId) AS completed FROM timeSpent ts JOIN activities a ON a.activityId = ts.activityId "
        "WHERE "
        "a.program IS NOT NULL AND ts.profileId = 'p'" +
        Within(range, "ts.closeTimestamp") +
        " GROUP BY a.program, ts.profileId) SELECT totals.program, COALESCE(done.profileId, ''), "
        "COALESCE(done.completed, 0), totals.total FROM totals LEFT JOIN done ON done.program = "
        "totals.program "
        "ORDER BY totals.program";
    std::vector<std::string> rows;
    for (const auto& row : db->GetProgramCompletion("p", std::nullopt, Time(range.from), Time(range.until)))
      rows.push_back(row.Program + "|" + row.ProfileId + "|" + std::to_string(row.CompletedActivityCount) +
                     "|" + std::to_string(row.TotalActivityCount));
    // Each text starts with its program name, so sorting gives the same order as the statement's
    // ORDER BY.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, Query(sql));
  }
}

TEST_F(ReportReadsTest, ProgramStatisticsMatchTheHistories) {
  for (const auto& range : Ranges()) {
    SCOPED_TRACE(Describe(range));
    const std::string e = Within(range, "e.timestamp"), m = Within(range, "m.timestamp"),
                      r = Within(range, "r.timestamp");
    // Words are reduced to distinct ones before the programs are joined, so w0 counts once in each
    // of its two programs. Exposed takes any exposure in range. Memorized needs a last answer that
    // is correct and a streak of at least 1. Proficient needs a streak of at least 3 and over 80
    // percent right among the answers in range: of 15 answers, 12 right are too few (12 < 12
    // fails) and 13 are enough.
    const std::string sql =
        "WITH pw AS (SELECT program, COUNT(DISTINCT keyword) AS words FROM programWords GROUP BY program), "
        "ek AS (SELECT DISTINCT e.keyword FROM exposureHistory e WHERE e.profileId = 'p'" +
        e +
        "), ex AS (SELECT p.program, COUNT(DISTINCT p.keyword) AS n FROM ek JOIN programWords p ON p.keyword "
        "= "
        "ek.keyword GROUP BY p.program), "
        "mk AS (SELECT DISTINCT m.keyword FROM memoryModel m WHERE m.profileId = 'p'" +
        m +
        " AND m.correct = 1 AND m.streak >= 1), me AS (SELECT p.program, COUNT(DISTINCT p.keyword) AS n FROM "
        "mk "
        "JOIN programWords p ON p.keyword = mk.keyword GROUP BY p.program), "
        "rc AS (SELECT r.profileId AS profileId, r.keyword AS keyword, COUNT(*) AS attempts, SUM(r.correct) "
        "AS "
        "corrects FROM recallHistory r WHERE r.profileId = 'p'" +
        r +
        " GROUP BY r.profileId, r.keyword), pr AS (SELECT p.program, COUNT(DISTINCT rc.keyword) AS n FROM rc "
        "JOIN memoryModel m ON m.profileId = rc.profileId AND m.keyword = rc.keyword JOIN programWords p ON "
        "p.keyword = rc.keyword WHERE m.profileId = 'p'" +
        m +
        " AND m.correct = 1 AND m.streak >= 3 AND rc.attempts * 0.8 < rc.corrects GROUP BY p.program) "
        "SELECT pw.program, pw.words, COALESCE(ex.n, 0), COALESCE(me.n, 0), COALESCE(pr.n, 0) FROM pw LEFT "
        "JOIN "
        "ex ON ex.program = pw.program LEFT JOIN me ON me.program = pw.program LEFT JOIN pr ON pr.program = "
        "pw.program ORDER BY pw.program";
    std::vector<std::string> rows;
    for (const auto& s : db->GetProgramStatistics("p", std::nullopt, Time(range.from), Time(range.until)))
      rows.push_back(s.program + "|" + std::to_string(s.programWordsCount) + "|" +
                     std::to_string(s.exposedWordsCount) + "|" + std::to_string(s.memorizedWordsCount) + "|" +
                     std::to_string(s.proficientWordsCount));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, Query(sql));
  }
}

TEST_F(ReportReadsTest, ReportCardExposuresMatchTheHistory) {
  for (const auto& range : Ranges()) {
    SCOPED_TRACE(Describe(range));
    // There is no join with the program words here, so w9 counts. Hours 12 to 14 show w1, w9 and
    // w2 in three activities, "3|3", while the exposed word count for the same range is 2.
    const std::string sql =
        "SELECT COUNT(DISTINCT activityId) || '|' || COUNT(DISTINCT keyword) FROM exposureHistory NOT "
        "INDEXED "
        "WHERE profileId = 'p'" +
        Within(range, "timestamp");
    const auto card = db->GetReportCard("p", Time(range.from), Time(range.until));
    EXPECT_EQ(std::to_string(card.exposedActivitiesCount) + "|" + std::to_string(card.exposedWordsCount),
              Query(sql)[0]);
  }
}

TEST_F(ReportReadsTest, DateRangeEndsAtTheLastOpeningOrClosing) {
  // `GetDateRange` returns local times, so they are converted to universal time before they become
  // Unix milliseconds.
  auto text = [](std::optional<Engine::DateTime> t) {
    return t ? std::to_string(*VeskData::SharedDataManager::ToUnixTime(t->ToUniversalTime()))
             : std::string("-");
  };
  auto range = [&](const std::optional<std::string>& profile) {
    auto [first, last] = db->GetDateRange(profile, std::nullopt);
    return text(first) + "|" + text(last);
  };
  // The two-argument MAX gives NULL if either value is NULL, so CASE falls back to the opening for
  // a visit that was never closed. The outer MAX, with one argument, aggregates over the rows.
  auto plain = [&](const std::string& where) {
    return Query(
        "SELECT COALESCE(MIN(openTimestamp), '-') || '|' || COALESCE(MAX(CASE WHEN closeTimestamp IS "
        "NULL THEN openTimestamp ELSE MAX(openTimestamp, closeTimestamp) END), '-') FROM timeSpent" +
        where)[0];
  };
  // "p" ends at an opening never closed, "q" at a closing.
  EXPECT_EQ(range("p"), plain(" WHERE profileId = 'p'"));
  EXPECT_EQ(range("q"), plain(" WHERE profileId = 'q'"));
  // A key with no child answers nothing, as a child with no visits.
  EXPECT_EQ(range(std::nullopt), "-|-");
  EXPECT_EQ(range(""), "-|-");
  EXPECT_EQ(range("none"), "-|-");
  // Closes long after the other visits, so the second reading must return the new end and not the
  // one found above.
  db->LogTimeSpent("app", "u", "p", kBook, "book", kT0 + 55 * kHour, kT0 + 200 * kHour);
  EXPECT_EQ(range("p"), plain(" WHERE profileId = 'p'"));
}

TEST_F(ReportReadsTest, PhonemeStatisticsMatchTheAnswers) {
  for (std::optional<std::string> profile : {std::optional<std::string>("p"), std::optional<std::string>()})
    for (const auto& range : Ranges()) {
      SCOPED_TRACE(Describe(range) + " " + profile.value_or("any"));
      // Adding 1 and 2 smooths small samples, and the division is on integers. For "p" without a
      // range, "æ" covers w0 (13 right, 2 wrong) and w9 (1 right, 2 wrong): strength is 100 * 15 /
      // 20 = 75 and weakness 100 * 5 / 20 = 25. Rounding down can leave the two short of 100: one
      // right answer gives 66 and 33. A phoneme whose words have no answers in range gets no row.
      const std::string sql =
          "WITH rc AS (SELECT r.keyword AS keyword, SUM(r.correct) AS c, SUM(1 - r.correct) AS i FROM "
          "recallHistory r WHERE 1" +
          (profile ? " AND r.profileId = '" + *profile + "'" : "") + Within(range, "r.timestamp") +
          " GROUP BY r.keyword) SELECT p.phoneme, 100 * (SUM(rc.c) + 1) / (SUM(rc.c) + SUM(rc.i) + 2), "
          "100 * (SUM(rc.i) + 1) / (SUM(rc.c) + SUM(rc.i) + 2) AS Weakness, SUM(rc.c), SUM(rc.i) FROM "
          "phonemes p "
          "JOIN ipa ON ipa.region = 'us' AND ipa.ipa LIKE '%' || p.phoneme || '%' JOIN rc ON rc.keyword = "
          "ipa.keyword GROUP BY p.phoneme ORDER BY Weakness DESC";
      std::vector<std::string> rows;
      for (const auto& [phoneme, s] : db->GetPhonemeStatistics(profile, Time(range.from), Time(range.until)))
        rows.push_back(phoneme + "|" + std::to_string(s.Strength) + "|" + std::to_string(s.Weakness) + "|" +
                       std::to_string(s.Correct) + "|" + std::to_string(s.Incorrect));
      // Weakest first; SQL leaves the order of equals open.
      // A key with no child answers nothing.
      auto expected = profile ? Query(sql) : std::vector<std::string>{};
      // Weakness is the third field, between the second and the third bar.
      auto weakness = [](const std::string& row) {
        auto first = row.find('|'), second = row.find('|', first + 1), third = row.find('|', second + 1);
        return std::stoi(row.substr(second + 1, third - second - 1));
      };
      // Higher weakness first, then the row text, which starts with the phoneme, so equal
      // weaknesses have one fixed order.
      auto order = [&](const std::string& a, const std::string& b) {
        return weakness(a) != weakness(b) ? weakness(a) > weakness(b) : a < b;
      };
      // Checked before anything is sorted, so the query itself must return this order, ties
      // included.
      EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), order));
      // Just the expected rows are sorted; `rows` stays as returned, so the comparison covers
      // order as well as content.
      std::sort(expected.begin(), expected.end(), order);
      EXPECT_EQ(rows, expected);
    }
}

}  // namespace
