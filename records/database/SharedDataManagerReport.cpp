/*
 * Computes progress reports from the recorded history: counts and scores per program, statistics
 * per word, phoneme and handwriting category, and cards of totals. The reports build one Where per
 * table, mostly through Filter, and give equal bounds equal parameter names, so that one merged
 * set of parameters can be bound to a statement with many subqueries. CountProgramWords feeds both
 * program reports, and the binned duration graph is folded from the plain one. Phonemes are
 * matched against pronunciations in memory, with Like following SQLite's rules.
 */
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "records/database/SharedDataManager.h"
#include "records/database/SharedDataManagerSql.h"

namespace VeskData {

namespace {

// The profile, user and time conditions on the rows of one alias, with shared parameter names.
Where Filter(const std::string& alias, const OptText& profileId, const OptText& userId,
             std::optional<int64_t> from, std::optional<int64_t> until, const char* time = "timestamp") {
  Where where;
  where.Child(alias + ".`profileId`", profileId)
      .Equal(alias + ".`userId`", "userId", userId)
      .AtLeast(alias + ".`" + time + "`", "from", from)
      .AtMost(alias + ".`" + time + "`", "until", until);
  return where;
}

// The common table `exposed` (activities, words): the distinct activities and keywords of the
// exposures that pass `e`. For one profile the child's distinct values are walked by one seek past
// the last in the index ordered by that column, each kept when a row of it passes `e` (one more
// seek, on the time), instead of a pass over every row. The index of each walk is named: with
// time bounds and one profile in its statistics SQLite would skip through every activity at each
// step of the keyword walk instead.
std::string ExposedCounts(const Where& e, bool oneProfile, bool shortRange) {
  // Without a single profile the distinct values are counted in one pass, and `shortRange` has no
  // effect.
  if (!oneProfile)
    return "exposed AS MATERIALIZED (SELECT COUNT(DISTINCT e.`activityId`) AS activities, "
           "COUNT(DISTINCT e.`keyword`) AS words FROM `exposureHistory` e" +
           e.Sql() + ")";
  // Writes a recursive common table, so the statement that takes it has to start with WITH
  // RECURSIVE. Each step finds the smallest value above the last: rows holding 3, 3 and 8 give 3,
  // 8 and a final NULL that ends the recursion.
  auto walk = [&](const char* name, const char* column, const char* index) {
    std::string next = std::string("SELECT MIN(e.`") + column + "`) FROM `exposureHistory` e " + index +
                       " WHERE e.`profileId` = :profileId";
    return std::string(name) + "(v) AS (SELECT (" + next + ") UNION ALL SELECT (" + next + " AND e.`" +
           column + "` > " + name + ".v) FROM " + name + " WHERE " + name + ".v IS NOT NULL)";
  };
  // The final NULL of a walk equals no column value, so it is never counted. The AND after e.Sql()
  // relies on `e` holding at least the profile condition, which is so in this branch.
  auto kept = [&](const char* name, const char* column, const char* index) {
    return std::string("(SELECT COUNT(*) FROM ") + name +
           " WHERE EXISTS (SELECT 1 FROM `exposureHistory` e " + index + e.Sql() + " AND e.`" + column +
           "` = " + name + ".v))";
  };
  const char* byActivity = "INDEXED BY `exposureHistory_activity`";
  const char* byKeyword = "NOT INDEXED";  // the table's own order: profile, keyword, time
  // The keywords of a short range are read from the rows of the range, by time, instead of two
  // seeks for each keyword the child ever met.
  const std::string words = shortRange
                                ? "(SELECT COUNT(DISTINCT e.`keyword`) FROM `exposureHistory` e INDEXED "
                                  "BY `exposureHistory_time`" +
                                      e.Sql() + ")"
                                : kept("kws", "keyword", byKeyword);
  // The keyword walk is written only when something reads it. The result is materialized because
  // the two counts are fetched by separate subqueries, which could otherwise repeat the work.
  return walk("acts", "activityId", byActivity) +
         (shortRange ? "" : ", " + walk("kws", "keyword", byKeyword)) + ", exposed AS MATERIALIZED (SELECT " +
         kept("acts", "activityId", byActivity) + " AS activities, " + words + " AS words)";
}

}  // namespace

struct SharedDataManager::ProgramCounts {
  std::string program;
  int32_t programWords = 0;
  // Empty when the program has no such word: the grouped tables hold no zero counts, so a program
  // missing there comes out of the left join as NULL.
  std::optional<int32_t> exposed, memorized, proficient;
};

// Counts distinct keywords per program at three levels. Each program of `programWords` gets a row,
// whether or not the child has met its words. A keyword that belongs to two programs counts in
// both.
std::vector<SharedDataManager::ProgramCounts> SharedDataManager::CountProgramWords(const OptText& profileId,
                                                                                   const OptText& userId,
                                                                                   OptTime from,
                                                                                   OptTime until) {
  auto fromMs = ToUnixTime(from), untilMs = ToUnixTime(until);
  Where e = Filter("e", profileId, userId, fromMs, untilMs);
  Where m = Filter("m", profileId, userId, fromMs, untilMs);
  Where r = Filter("r", profileId, userId, fromMs, untilMs);
  // Besides narrowing the rows, this condition keeps m.Sql() from being empty, so the text below
  // can go on with AND. `r` has no such condition, hence the check of r.Sql() there.
  m.Add("m.`correct` = 1");
  // Serves to gather the parameters of the three filters; its own SQL text is not used.
  Where all;
  all.Merge(e);
  all.Merge(m);
  all.Merge(r);
  // Keywords are first reduced to distinct ones per table, then joined with the program words.
  // One child's exposures are keyed by keyword: each program word is one seek instead.
  std::string exposed =
      OneChild(profileId)
          ? "ex AS (SELECT p.`program`, COUNT(DISTINCT p.`keyword`) AS n FROM `programWords` p WHERE "
            "EXISTS (SELECT 1 FROM `exposureHistory` e" +
                e.Sql() + " AND e.`keyword` = p.`keyword`) GROUP BY p.`program`), "
          : "ek AS (SELECT DISTINCT e.`keyword` FROM `exposureHistory` e" + e.Sql() +
                "), ex AS (SELECT p.`program`, COUNT(DISTINCT p.`keyword`) AS n FROM ek JOIN "
                "`programWords` p ON p.`keyword` = ek.`keyword` GROUP BY p.`program`), ";
  // A proficient word has a streak of at least 3 and more than 80 percent right answers in the
  // range: 4 right of 5 gives 4.0 < 4, which fails, and 5 of 6 gives 4.8 < 5, which passes. With
  // no answers the SUM is NULL and the word fails. The answers are tied to the profile of the
  // memory row, so those of different children do not mix. Each proficient word is also a
  // memorized one, as both use the conditions of `m`.
  std::string sql =
      "WITH pw AS (SELECT `program`, COUNT(DISTINCT `keyword`) AS words FROM `programWords` GROUP BY "
      "`program`), " +
      exposed + "mk AS (SELECT DISTINCT m.`keyword` FROM `memoryModel` m" + m.Sql() + " AND m.`streak` >= 1" +
      "), "
      "me AS (SELECT p.`program`, COUNT(DISTINCT p.`keyword`) AS n FROM mk JOIN `programWords` p ON "
      "p.`keyword` = "
      "mk.`keyword` GROUP BY p.`program`), "
      // The answers are read only for the words of a long enough streak, by their key.
      "pr AS (SELECT p.`program`, COUNT(DISTINCT m.`keyword`) AS n FROM `memoryModel` m JOIN `programWords` "
      "p "
      "ON p.`keyword` = m.`keyword`" +
      m.Sql() + " AND m.`streak` >= 3 AND (SELECT COUNT(*) * 0.8 < SUM(r.`correct`) FROM `recallHistory` r" +
      r.Sql() + (r.Sql().empty() ? " WHERE " : " AND ") +
      "r.`profileId` = m.`profileId` AND r.`keyword` = m.`keyword`) GROUP BY p.`program`) "
      "SELECT pw.`program` AS program, pw.words AS words, ex.n AS exposed, me.n AS memorized, pr.n AS "
      "proficient "
      "FROM pw LEFT JOIN ex ON ex.`program` = pw.`program` LEFT JOIN me ON me.`program` = pw.`program` "
      "LEFT JOIN pr ON pr.`program` = pw.`program`";
  auto stmt = Prepare(sql);
  stmt.Bind(all.Params());
  std::vector<ProgramCounts> rows;
  auto optional = [&](const char* column) -> std::optional<int32_t> {
    auto value = stmt->getColumn(column);
    if (value.isNull()) return std::nullopt;
    return value.getInt();
  };
  while (stmt->executeStep())
    rows.push_back({stmt->getColumn("program").getString(), stmt->getColumn("words").getInt(),
                    optional("exposed"), optional("memorized"), optional("proficient")});
  return rows;
}

std::vector<ProgramStatistics> SharedDataManager::GetProgramStatistics(const OptText& profileId,
                                                                       const OptText& userId, OptTime from,
                                                                       OptTime until) {
  std::vector<ProgramStatistics> result;
  for (const auto& c : CountProgramWords(profileId, userId, from, until))
    result.push_back({c.program, c.programWords, c.exposed.value_or(0), c.memorized.value_or(0),
                      c.proficient.value_or(0)});
  return result;
}

std::vector<ProgramScores> SharedDataManager::GetProgramScores(const OptText& profileId, OptTime from,
                                                               OptTime until) {
  std::vector<ProgramScores> result;
  // For 200 program words with 50 exposed, 40 memorized and 20 proficient, exposure is 50 / 200 =
  // 0.25, proficiency is 20 / 40 = 0.5 and the mean is 0.375. Proficiency is measured against the
  // memorized words, not the whole program.
  for (const auto& c : CountProgramWords(profileId, std::nullopt, from, until)) {
    // A part without words counts 0, so exposure alone still gives a mean.
    auto share = [](std::optional<int32_t> part, std::optional<int32_t> whole) {
      if (!part || !whole || *whole == 0) return 0.0;
      // The factor 1.0 makes this a floating-point division; between integers 50 / 200 would be 0.
      return *part * 1.0 / *whole;
    };
    double exposure = share(c.exposed, c.programWords);
    double proficiency = share(c.proficient, c.memorized);
    result.push_back({c.program, static_cast<float>(exposure), static_cast<float>(proficiency),
                      static_cast<float>(exposure * 0.5 + proficiency * 0.5)});
  }
  return result;
}

namespace {

// Words without history arrive with NULL from the left joins, and getInt reads NULL as 0, so their
// counts are 0 and their flags false.
std::vector<WordStatistics> ReadWordStatistics(SQLite::Statement& stmt) {
  std::vector<WordStatistics> rows;
  while (stmt.executeStep()) {
    WordStatistics w;
    w.word = stmt.getColumn("word").getString();
    w.scheduledForReteach = stmt.getColumn("scheduledForReteach").getInt() != 0;
    w.exposureTotalCount = stmt.getColumn("exposureTotalCount").getInt();
    w.exposureTextCount = stmt.getColumn("exposureTextCount").getInt();
    w.exposureAudioCount = stmt.getColumn("exposureAudioCount").getInt();
    w.quizTotalCount = stmt.getColumn("quizTotalCount").getInt();
    w.quizCorrectCount = stmt.getColumn("quizCorrectCount").getInt();
    w.correctStreak = stmt.getColumn("correctStreak").getInt() != 0;
    w.streakLength = stmt.getColumn("streakLength").getInt();
    rows.push_back(std::move(w));
  }
  return rows;
}

}  // namespace

std::vector<WordStatistics> SharedDataManager::GetWordsStatisticsByProgram(
    const OptText& programName, const OptText& subprogram, std::optional<int32_t> lessonNumber,
    const OptText& profileId, const OptText&, OptTime from, OptTime until) {
  auto fromMs = ToUnixTime(from), untilMs = ToUnixTime(until);
  Where s = Filter("s", profileId, std::nullopt, fromMs, untilMs);
  Where m = Filter("m", profileId, std::nullopt, fromMs, untilMs);
  // `sch` holds the highest schedule type per word and `mm` the current streak. In the final join
  // `mm` is reached through `rc`, so a word without answers in the range shows a streak of 0.
  const std::string common =
      "WITH sch AS (SELECT s.`keyword` AS keyword, MAX(s.`type`) AS maxType FROM `schedule` s" + s.Sql() +
      " GROUP BY s.`keyword`), "
      "mm AS (SELECT m.`keyword` AS keyword, m.`correct` AS correct, m.`streak` AS streak FROM `memoryModel` "
      "m" +
      m.Sql() + "), ";
  Where e = Filter("e", profileId, std::nullopt, fromMs, untilMs);
  Where r = Filter("r", profileId, std::nullopt, fromMs, untilMs);
  Where q;
  q.Equal("pw.`program`", "program", programName).Equal("pw.`subprogram`", "subprogram", subprogram);
  // The lesson is known only through an exposure. With a lesson number set, words not exposed in
  // the range have NULL there and drop out; without one they stay in the list.
  if (lessonNumber) q.Equal("ex.lessonNumber", "lessonNumber", std::optional<int64_t>(*lessonNumber));
  Where all;
  for (const Where* w : {&s, &e, &r, &m, &q}) all.Merge(*w);
  std::string sql =
      common +
      // The lesson comes from one row of each group, looked up once per group.
      "eg AS (SELECT e.`profileId` AS profileId, e.`keyword` AS keyword, SUM(e.`seen`) AS textCount, "
      "SUM(e.`heard`) AS audioCount, COUNT(*) AS totalCount, MAX(e.`activityId`) AS oneActivity "
      "FROM `exposureHistory` e" +
      e.Sql() +
      " GROUP BY e.`profileId`, e.`keyword`), "
      "ex AS (SELECT eg.*, a.`lessonNumber` AS lessonNumber FROM eg LEFT JOIN `activities` a "
      "ON a.`activityId` = eg.oneActivity), "
      "rc AS (SELECT r.`profileId` AS profileId, r.`keyword` AS keyword, COUNT(*) AS quizTotal, "
      "SUM(r.`correct`) AS "
      "quizCorrect FROM `recallHistory` r" +
      r.Sql() +
      " GROUP BY r.`profileId`, r.`keyword`) "
      "SELECT pw.`keyword` AS word, ex.totalCount AS exposureTotalCount, ex.textCount AS exposureTextCount, "
      "ex.audioCount AS exposureAudioCount, rc.quizTotal AS quizTotalCount, rc.quizCorrect AS "
      "quizCorrectCount, "
      "mm.correct AS correctStreak, mm.streak AS streakLength, (sch.maxType > 1) AS scheduledForReteach "
      "FROM `programWords` pw LEFT JOIN sch ON sch.keyword = pw.`keyword` LEFT JOIN ex ON ex.keyword = "
      "pw.`keyword` "
      "LEFT JOIN rc ON rc.keyword = pw.`keyword` LEFT JOIN mm ON mm.keyword = rc.keyword" +
      q.Sql() + " GROUP BY pw.`keyword`";
  auto stmt = Prepare(sql);
  stmt.Bind(all.Params());
  return ReadWordStatistics(*stmt);
}

ReportCard SharedDataManager::GetReportCard(const OptText& profileId, OptTime from, OptTime until) {
  auto fromMs = ToUnixTime(from), untilMs = ToUnixTime(until);
  Where e = Filter("e", profileId, std::nullopt, fromMs, untilMs);
  Where h = Filter("h", profileId, std::nullopt, fromMs, untilMs);
  Where r = Filter("r", profileId, std::nullopt, fromMs, untilMs);
  Where all;
  for (const Where* w : {&e, &h, &r}) all.Merge(*w);
  // An unfinished fragment: each use below completes the comparison of w.`type`, with = 8 for the
  // user counts and IN (1, 2, 4) for the algo counts.
  std::string scheduled =
      "FROM `adaptiveLearningHistory` h JOIN `adaptiveLearningWordHistory` w ON w.`id` = h.`id`" + h.Sql() +
      " AND h.`source` = 1 AND w.`type` ";
  // Without conditions there is no WHERE for the AND to follow, so the fragment is written again
  // with its own.
  if (h.Sql().empty())
    scheduled =
        "FROM `adaptiveLearningHistory` h JOIN `adaptiveLearningWordHistory` w ON w.`id` = h.`id` WHERE "
        "h.`source` = 1 AND w.`type` ";
  // `shares` has one row per tested keyword with its part of right answers: 2 of 3 gives 0.667 and
  // passes 0.66, 1 of 2 does not. FewExposuresInRange gets 2 seeks per word, since the keyword
  // walk seeks once to find a keyword and once to test it; it is asked only for one profile with a
  // time bound, as its forced index requires.
  std::string sql =
      // The recall shares are read once for both of their counts.
      "WITH RECURSIVE shares AS MATERIALIZED (SELECT SUM(r.`correct`) * 1.0 / COUNT(*) AS share FROM "
      "`recallHistory` r" +
      r.Sql() + " GROUP BY r.`keyword`), " +
      ExposedCounts(
          e, OneChild(profileId),
          OneChild(profileId) && (fromMs || untilMs) && FewExposuresInRange(e, std::nullopt, "e", 2)) +
      " SELECT (SELECT activities FROM exposed) AS exposedActivitiesCount, "
      "(SELECT words FROM exposed) AS exposedWordsCount, "
      "(SELECT COUNT(DISTINCT h.`activityId`) " +
      scheduled +
      "= 8) AS userSheduledActivitiesCount, "
      "(SELECT COUNT(DISTINCT w.`keyword`) " +
      scheduled +
      "= 8) AS userSheduledWordsCount, "
      "(SELECT COUNT(DISTINCT h.`activityId`) " +
      scheduled +
      "IN (1, 2, 4)) AS algoSheduledActivitiesCount, "
      "(SELECT COUNT(DISTINCT w.`keyword`) " +
      scheduled +
      "IN (1, 2, 4)) AS algoSheduledWordsCount, "
      "(SELECT COUNT(*) FROM shares) AS TestedWordsCount, "
      "(SELECT COUNT(*) FROM shares WHERE share > 0.66) AS successfulWordsCount";
  auto stmt = Prepare(sql);
  stmt.Bind(all.Params());
  ReportCard card;
  if (!stmt->executeStep()) return card;
  // Columns are looked up by name, so the spelling here has to match the aliases in the statement.
  card.userSheduledActivitiesCount = stmt->getColumn("userSheduledActivitiesCount").getInt();
  card.userSheduledWordsCount = stmt->getColumn("userSheduledWordsCount").getInt();
  card.algoSheduledActivitiesCount = stmt->getColumn("algoSheduledActivitiesCount").getInt();
  card.algoSheduledWordsCount = stmt->getColumn("algoSheduledWordsCount").getInt();
  card.TestedWordsCount = stmt->getColumn("TestedWordsCount").getInt();
  card.successfulWordsCount = stmt->getColumn("successfulWordsCount").getInt();
  card.exposedWordsCount = stmt->getColumn("exposedWordsCount").getInt();
  card.exposedActivitiesCount = stmt->getColumn("exposedActivitiesCount").getInt();
  return card;
}

ProjectionCard SharedDataManager::GetProjectionCard(const OptText& profileId, OptTime from, OptTime until) {
  auto fromMs = ToUnixTime(from), untilMs = ToUnixTime(until);
  // A row counts when it falls due within [from, until], an absent bound being open; a row without
  // an interval is due from its time on until it is done. Taking away only the rows outside both
  // ends at once would count every row for any real window and none without one.
  Where s;
  s.Child("s.`profileId`", profileId);
  // A row with time 1000 and interval 500 is due at 1500, so it passes from = 1200. The NULL test
  // comes first because a sum with NULL is NULL and would drop the row.
  if (fromMs)
    s.Add("(s.`reviewDelta` IS NULL OR s.`timestamp` + s.`reviewDelta` >= :from)").Param(":from", *fromMs);
  // With until = 1400 the row due at 1500 is left out. A row without an interval is held to its
  // own time, so one at 1000 passes.
  if (untilMs)
    s.Add(
         "(CASE WHEN s.`reviewDelta` IS NULL THEN s.`timestamp` ELSE s.`timestamp` + s.`reviewDelta` END) <= "
         ":until")
        .Param(":until", *untilMs);
  Where e;
  // No time bounds apply here: the exposed words are counted over the whole history, unlike the
  // two schedule counts.
  e.Child("e.`profileId`", profileId);
  e.Add("e.`keyword` IN (SELECT `keyword` FROM `programWords`)");
  Where all;
  all.Merge(s);
  all.Merge(e);
  std::string sql = "SELECT (SELECT COUNT(*) FROM `schedule` s" + s.Sql() +
                    (s.Sql().empty() ? " WHERE " : " AND ") +
                    "s.`type` = 1) AS scheduledToTestCount, (SELECT COUNT(*) FROM `schedule` s" + s.Sql() +
                    (s.Sql().empty() ? " WHERE " : " AND ") +
                    "s.`type` > 1) AS scheduledToReviewCount, (SELECT COUNT(DISTINCT e.`keyword`) FROM "
                    "`exposureHistory` e" +
                    e.Sql() + ") AS exposedWordsCount";
  auto stmt = Prepare(sql);
  stmt.Bind(all.Params());
  ProjectionCard card;
  if (!stmt->executeStep()) return card;
  card.scheduledToTestCount = stmt->getColumn("scheduledToTestCount").getInt();
  card.scheduledToReviewCount = stmt->getColumn("scheduledToReviewCount").getInt();
  card.exposedWordsCount = stmt->getColumn("exposedWordsCount").getInt();
  return card;
}

// Lists the words waiting for a test by the time left until they are due, soonest first. It covers
// a single child and gives an empty list otherwise.
std::vector<KeywordDurationPoint> SharedDataManager::GetVocabularyDurationGraph(const OptText& profileId) {
  std::vector<KeywordDurationPoint> points;
  if (!OneChild(profileId)) return points;
  auto stmt = Prepare(
      "SELECT `keyword` AS Keyword, `timestamp` + `reviewDelta` - :now AS Duration FROM `schedule` "
      "WHERE `profileId` = :profileId AND `type` = 1 AND `reviewDelta` IS NOT NULL "
      "AND `timestamp` + `reviewDelta` - :now > 0 ORDER BY Duration ASC");
  stmt.Bind(":profileId", *profileId);
  // One value of :now serves both the duration and its filter, so each listed duration is above 0.
  stmt.Bind(":now", NowWholeSecondsMs());
  while (stmt->executeStep())
    points.push_back(
        {Engine::TimeSpan(stmt->getColumn("Duration").getInt64() * Engine::TimeSpan::TicksPerMillisecond), 0,
         stmt->getColumn("Keyword").getString()});
  // Y is the number of words from this point on: three points get 3, 2 and 1.
  for (std::size_t i = 0; i < points.size(); ++i) points[i].Y = static_cast<int32_t>(points.size() - i);
  return points;
}

std::vector<int32_t> SharedDataManager::GetVocabularyDurationGraphBinned(
    const OptText& profileId, int32_t numberOfBins, std::optional<Engine::TimeSpan> timeSpan,
    bool cumulative) {
  auto points = GetVocabularyDurationGraph(profileId);
  // A negative number of bins is treated as 0, and the empty result is returned before anything
  // indexes it.
  std::vector<int32_t> bins(static_cast<std::size_t>(std::max(numberOfBins, 0)), 0);
  if (bins.empty()) return bins;
  // Without a given span the last point sets it, being the longest because the points come sorted.
  // With no points either, the bins stay at 0.
  double span = 0;
  if (timeSpan)
    span = timeSpan->TotalMilliseconds();
  else if (!points.empty())
    span = points.back().X.TotalMilliseconds();
  else
    return bins;
  for (const auto& point : points) {
    // With 4 bins over 1000 ms, a duration of 250 falls into bin 1 and one of 999 into bin 3.
    double bin = std::floor(numberOfBins * point.X.TotalMilliseconds() / span);
    if (bin < 0 || std::isnan(bin)) continue;
    // A duration of 1000 in that example gives 4, one past the end, and goes into the last bin, as
    // do durations beyond a given span. Comparing before the cast matters: a double too large for
    // size_t has no defined conversion.
    auto index = bin >= numberOfBins ? bins.size() - 1 : static_cast<std::size_t>(bin);
    ++bins[index];
  }
  // Sums from the right, so each bin also counts the later ones: 1, 0, 2 becomes 3, 2, 2. The loop
  // tests before it decrements, so it starts at the last but one bin and ends at 0 without the
  // unsigned index wrapping.
  if (cumulative)
    for (std::size_t i = bins.size() - 1; i-- > 0;) bins[i] += bins[i + 1];
  return bins;
}

namespace {

// One UTF-8 character at the front of `text`, taken off it.
std::string_view TakeCharacter(std::string_view& text) {
  // `text` must not be empty, since one byte is taken in any case; Like checks this before each
  // call. Bytes of the form 10xxxxxx continue a character, so a two-byte letter comes off whole.
  std::size_t n = 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  auto c = text.substr(0, n);
  text.remove_prefix(n);
  return c;
}

// Whether `text` matches the LIKE pattern `pattern` as SQLite compares by default: `%` any run of
// characters, `_` one character, ASCII letters of either case alike.
bool Like(std::string_view pattern, std::string_view text) {
  while (!pattern.empty()) {
    if (pattern[0] == '%') {
      // A run of wildcards is taken together: each `_` uses up one character and the `%` signs
      // merge into one, which avoids needless recursion.
      while (!pattern.empty() && (pattern[0] == '%' || pattern[0] == '_')) {
        if (pattern[0] == '_') {
          if (text.empty()) return false;
          TakeCharacter(text);
        }
        pattern.remove_prefix(1);
      }
      if (pattern.empty()) return true;
      // Tries the rest of the pattern at each character position, the end of the text included,
      // where an empty rest could still match.
      for (;;) {
        if (Like(pattern, text)) return true;
        if (text.empty()) return false;
        TakeCharacter(text);
      }
    }
    if (text.empty()) return false;
    if (pattern[0] == '_') {
      pattern.remove_prefix(1);
      TakeCharacter(text);
      continue;
    }
    auto p = TakeCharacter(pattern), t = TakeCharacter(text);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Case is ignored only between single-byte characters; longer ones have to be equal byte for
    // byte.
    if (p.size() == 1 && t.size() == 1 ? lower(p[0]) != lower(t[0]) : p != t) return false;
  }
  return text.empty();
}

}  // namespace

Engine::OrderedMap<std::string, PhonicsStatistics> SharedDataManager::GetPhonemeStatistics(
    const OptText& profileId, OptTime from, OptTime until) {
  auto fromMs = ToUnixTime(from), untilMs = ToUnixTime(until);
  // Each keyword's answers in the range.
  Where r = Filter("r", profileId, std::nullopt, fromMs, untilMs);
  const std::string sql = "SELECT r.`keyword`, SUM(r.`correct`) AS c, COUNT(*) AS n FROM `recallHistory` r" +
                          r.Sql() + " GROUP BY r.`keyword`";
  std::unordered_map<std::string, std::pair<int64_t, int64_t>> answers;  // keyword: right, wrong
  {
    auto stmt = Prepare(sql);
    stmt.Bind(r.Params());
    while (stmt->executeStep()) {
      const int64_t right = stmt->getColumn(1).getInt64();
      // Right answers are the sum of `correct`, so 7 right of 8 is stored as {7, 1}.
      answers[stmt->getColumn(0).getString()] = {right, stmt->getColumn(2).getInt64() - right};
    }
  }
  // Every phoneme, in the order of its text, gathers the answers of each us pronunciation holding it.
  std::vector<std::pair<std::string_view, const std::pair<int64_t, int64_t>*>> pronunciations;
  std::vector<std::string> texts;
  {
    auto stmt = Prepare("SELECT `keyword`, `ipa` FROM `ipa` WHERE `region` = 'us'");
    while (stmt->executeStep()) {
      auto found = answers.find(stmt->getColumn(0).getString());
      if (found == answers.end()) continue;
      texts.push_back(stmt->getColumn(1).getString());
      // The pointer stays good because `answers` is not changed after this point. The view is left
      // empty until `texts` is complete.
      pronunciations.emplace_back(std::string_view(), &found->second);
    }
    // Views taken while `texts` was still growing could dangle: a reallocation moves the strings,
    // and short strings keep their characters inside the object.
    for (std::size_t i = 0; i < texts.size(); ++i) pronunciations[i].first = texts[i];
  }
  std::vector<PhonicsStatistics> rows;
  {
    auto stmt = Prepare("SELECT `phoneme` FROM `phonemes` ORDER BY `phoneme`");
    while (stmt->executeStep()) {
      const std::string phoneme = stmt->getColumn(0).getString();
      const std::string pattern = "%" + phoneme + "%";
      // A phoneme without `%` or `_` needs just a substring search; one that holds either acts as
      // a pattern and goes through Like. Both ways ignore the case of ASCII letters.
      const bool plain = phoneme.find_first_of("%_") == std::string::npos;
      auto holds = [&](std::string_view text) {
        if (!plain) return Like(pattern, text);
        return std::search(text.begin(), text.end(), phoneme.begin(), phoneme.end(), [](char a, char b) {
                 auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                 };
                 return lower(a) == lower(b);
               }) != text.end();
      };
      PhonicsStatistics s;
      bool any = false;
      // A pronunciation counts once however often it holds the phoneme, but a keyword with two
      // matching pronunciations adds its answers twice.
      for (const auto& [text, counts] : pronunciations)
        if (holds(text)) {
          any = true;
          s.Correct += counts->first;
          s.Incorrect += counts->second;
        }
      // Phonemes found in no answered word are left out of the result.
      if (!any) continue;
      s.Phoneme = phoneme;
      // A share over no answers is NULL in SQL, read as 0.
      if (const int64_t all = s.Correct + s.Incorrect + 2; all != 0) {
        // One answer is added to each side, so few answers do not give extremes: 7 right and 1
        // wrong make 100 * 8 / 10 = 80 for Strength and 100 * 2 / 10 = 20 for Weakness.
        s.Strength = 100 * (s.Correct + 1) / all;
        s.Weakness = 100 * (s.Incorrect + 1) / all;
      }
      rows.push_back(std::move(s));
    }
  }
  // The weakest first; equals in the order of their text.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.Weakness > b.Weakness; });
  Engine::OrderedMap<std::string, PhonicsStatistics> result;
  for (auto& s : rows) result[s.Phoneme] = s;
  return result;
}

Engine::OrderedMap<std::string, HandwritingStatistics> SharedDataManager::GetHandwritingStatistics(
    const OptText& profileId, OptTime from, OptTime until) {
  Where s = Filter("s", profileId, std::nullopt, ToUnixTime(from), ToUnixTime(until));
  // A category that is absent names no entry of the map: its segments are left out.
  s.Add("c.`prewritingCategory` IS NOT NULL");
  // The added 1.0 keeps Speed from dividing by zero when the durations sum to 0, and makes the
  // division a floating-point one. Accuracy is evened out as for phonemes: 3 good outcomes of 4
  // give 4 / 6.0, about 0.67. Segments without a matching category row are dropped by the inner
  // join.
  auto stmt = Prepare(
      "SELECT c.`prewritingCategory` AS Category, SUM(s.`distance`) / (SUM(s.`duration`) + 1.0) AS Speed, "
      "(SUM(s.`outcome`) + 1) / (COUNT(*) + 2.0) AS Accuracy, SUM(s.`outcome`) AS Correct, "
      "SUM(1 - s.`outcome`) AS Incorrect FROM `tracingSegment` s JOIN `tracingCategories` c "
      "ON c.`activityType` = s.`activityType` AND c.`mid` = s.`mid`" +
      s.Sql() + " GROUP BY c.`prewritingCategory`");
  stmt.Bind(s.Params());
  Engine::OrderedMap<std::string, HandwritingStatistics> result;
  while (stmt->executeStep()) {
    HandwritingStatistics h;
    h.Category = stmt->getColumn("Category").getString();
    h.Speed = static_cast<float>(stmt->getColumn("Speed").getDouble());
    h.Accuracy = static_cast<float>(stmt->getColumn("Accuracy").getDouble());
    h.Correct = stmt->getColumn("Correct").getInt64();
    h.Incorrect = stmt->getColumn("Incorrect").getInt64();
    // GROUP BY gives each category one row, so no entry is overwritten.
    result[h.Category] = h;
  }
  return result;
}

}  // namespace VeskData
