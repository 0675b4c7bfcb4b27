/*
 * Answers questions about visits, word exposures, recalls and activities by building SELECT
 * statements and reading their rows into plain results. Each query gathers optional conditions in
 * a Where, splices Where::Sql into the statement and binds Where::Params, so text and parameters
 * have to stay in step. Several queries have a form for one profile that seeks through indexes and
 * a broader form for the rest, and the two must count the same things. Stored times are Unix
 * milliseconds.
 */
#include <stdexcept>

#include "records/database/SharedDataManager.h"
#include "records/database/SharedDataManagerSql.h"

namespace VeskData {

namespace {

// Keeps NULL apart from a stored 0: getInt64 on a NULL column gives 0, which would read as the
// start of 1970.
std::optional<int64_t> OptionalInt(SQLite::Statement& stmt, const char* column) {
  auto value = stmt.getColumn(column);
  if (value.isNull()) return std::nullopt;
  return value.getInt64();
}

[[noreturn]] void Unexpected() { throw std::runtime_error("Unexpected Query Result"); }

}  // namespace

// The outer SELECT has no table, so it gives one row even when no visit passes; its values are
// then NULL and both ends come back empty. A named parameter is one parameter however often it
// appears, so one Bind serves the three subqueries.
std::pair<OptTime, OptTime> SharedDataManager::GetDateRange(const OptText& profileId, const OptText& userId) {
  Where where;
  where.Child("`profileId`", profileId).Equal("`userId`", "userId", userId);
  // The last instant is the later of the last opening and the last closing: each is one seek of
  // an index for one child instead of a pass over the visits.
  const std::string visits = " FROM `timeSpent`" + where.Sql();
  auto stmt = Prepare("SELECT (SELECT MIN(`openTimestamp`)" + visits +
                      ") AS FirstTimestamp, (SELECT MAX(`openTimestamp`)" + visits +
                      ") AS LastOpen, (SELECT MAX(`closeTimestamp`)" + visits + ") AS LastClose");
  stmt.Bind(where.Params());
  if (!stmt->executeStep()) return {};
  // The stored instants as local times of the device: a UTC clock reading merely labelled local
  // would put every date off by the device's offset for any reader that converts it.
  auto local = [&](const char* column) -> OptTime {
    auto utc = FromUnixTime(OptionalInt(*stmt, column), Engine::DateTimeKind::Utc);
    if (!utc) return std::nullopt;
    return utc->ToLocalTime();
  };
  auto lastOpen = OptionalInt(*stmt, "LastOpen"), lastClose = OptionalInt(*stmt, "LastClose");
  // A visit still open can hold the latest instant: a last opening at 900 and a last closing at
  // 700 end the range at 900, a closing at 950 ends it at 950.
  auto utc = FromUnixTime(lastClose && *lastClose > lastOpen.value_or(*lastClose) ? lastClose : lastOpen,
                          Engine::DateTimeKind::Utc);
  return {local("FirstTimestamp"), utc ? std::optional(utc->ToLocalTime()) : std::nullopt};
}

// Adds up the part of each closed visit that lies inside the range. With from = 1000 and until =
// 5000, a visit from 500 to 2000 counts 1000; a maximum duration of 600 cuts that to 600. A visit
// without a closing time is left out.
Engine::TimeSpan SharedDataManager::GetTimeSpent(const OptText& profileId, const OptText& userId,
                                                 const OptText& program, OptTime from, OptTime until,
                                                 std::optional<Engine::TimeSpan> maximumEventDuration) {
  auto fromMs = ToUnixTime(from), untilMs = ToUnixTime(until);
  // One child's visits are read from the nearer end of the range: by opening up to `until` (the
  // primary key), or by closing from `from` (its index), whichever leaves fewer of the child's
  // visits outside the range.
  bool byOpening = false;
  if (OneChild(profileId) && fromMs && untilMs) {
    auto span = Prepare(
        "SELECT (SELECT MIN(`openTimestamp`) FROM `timeSpent` WHERE `profileId` = :profileId), "
        "(SELECT MAX(`openTimestamp`) FROM `timeSpent` WHERE `profileId` = :profileId)");
    span.Bind(":profileId", *profileId);
    // For openings spread from day 0 to day 100, the range 10 to 20 gives 20 <= 90 and is walked
    // by opening; the range 80 to 90 gives 90 <= 20, which fails, and is walked by closing. The
    // choice affects the speed, not the sum.
    byOpening = span->executeStep() && !span->getColumn(0).isNull() &&
                *untilMs - span->getColumn(0).getInt64() <= span->getColumn(1).getInt64() - *fromMs;
  }
  // A unary plus keeps the other indexes out of the walk by opening.
  const char* closing = byOpening ? "+`closeTimestamp`" : "`closeTimestamp`";
  // `from` is held against the closing and `until` against the opening, so a visit that merely
  // overlaps the range passes and is clipped below.
  Where where;
  where.Add(std::string(closing) + " IS NOT NULL")
      .AtLeast(closing, "from", fromMs)
      .AtMost("`openTimestamp`", "until", untilMs)
      .Child("`profileId`", profileId)
      .Equal("`userId`", "userId", userId);
  if (program) {
    where.Add(std::string(byOpening ? "+`activityId`" : "`activityId`") +
              " IN (SELECT `activityId` FROM `activities` WHERE `program` = :program)");
    where.Param(":program", *program);
  }
  std::string conditions = where.Sql();
  // With two arguments MIN and MAX are SQLite's scalar functions and work row by row inside the
  // SUM. :until and :from are the names the conditions use, so Where::Params gives them their
  // values here too.
  std::string close = untilMs ? "MIN(`closeTimestamp`, :until)" : "`closeTimestamp`";
  std::string open = fromMs ? "MAX(`openTimestamp`, :from)" : "`openTimestamp`";
  std::string duration = "(" + close + " - " + open + ")";
  if (maximumEventDuration) duration = "MIN(" + duration + ", :maximum)";
  // SQLite refuses to prepare a statement whose INDEXED BY index cannot serve it, so the index is
  // named only for one child with a lower bound on the closing time.
  const char* walk = OneChild(profileId) && fromMs && !byOpening ? " INDEXED BY `timeSpent_close`" : "";
  auto stmt = Prepare("SELECT SUM(" + duration + ") AS result FROM `timeSpent`" + walk + conditions);
  stmt.Bind(where.Params());
  if (maximumEventDuration)
    stmt.Bind(":maximum",
              static_cast<int64_t>(maximumEventDuration->Ticks() / Engine::TimeSpan::TicksPerMillisecond));
  // SUM over no rows is NULL, which reads as 0, so an empty selection gives a zero span.
  int64_t total = stmt->executeStep() ? stmt->getColumn("result").getInt64() : 0;
  return Engine::TimeSpan(total * Engine::TimeSpan::TicksPerMillisecond);
}

// `alias` has to be the one used in the conditions of `range`. Callers first check for one profile
// and a time bound, since the time index is forced here.
bool SharedDataManager::FewExposuresInRange(const Where& range, const OptText& program, const char* alias,
                                            int64_t seeksPerWord) {
  // Reading a row by time costs about an eighth of a seek by keyword: the rows of the range are read
  // when they are fewer than eight per seek the program words would take, counted no further.
  auto words = Prepare(program ? "SELECT COUNT(*) FROM `programWords` WHERE `program` = :program"
                               : "SELECT COUNT(*) FROM `programWords`");
  if (program) words.Bind(":program", *program);
  // For 50 program words and one seek per word the limit is 400: 399 rows in the range give true,
  // 400 or more give false, and the inner LIMIT stops the reading there. Without program words the
  // answer is false.
  const int64_t limit = words->executeStep() ? 8 * seeksPerWord * words->getColumn(0).getInt64() : 0;
  auto rows = Prepare(std::string("SELECT COUNT(*) FROM (SELECT 1 FROM `exposureHistory` ") + alias +
                      " INDEXED BY `exposureHistory_time`" + range.Sql() + " LIMIT :limit)");
  rows.Bind(range.Params());
  rows.Bind(":limit", limit);
  return rows->executeStep() && rows->getColumn(0).getInt64() < limit;
}

// Counts the distinct program words with a matching row in `table`. `table` and `extra` go into
// the SQL text as they are, so they have to be fixed text from the code, and `extra` has to use
// the alias t.
int32_t SharedDataManager::CountWords(const char* table, const char* extra, const OptText& profileId,
                                      const OptText& userId, const OptText& program, OptTime from,
                                      OptTime until, int64_t* latest) {
  Where where;
  where.AtLeast("t.`timestamp`", "from", ToUnixTime(from))
      .AtMost("t.`timestamp`", "until", ToUnixTime(until))
      .Child("t.`profileId`", profileId)
      .Equal("t.`userId`", "userId", userId);
  if (extra) where.Add(extra);
  std::string sql;
  if (OneChild(profileId) && std::string_view(table) == "exposureHistory" && (from || until) &&
      FewExposuresInRange(where, program)) {
    // A short range is read by time, each of its rows once, instead of one seek per program word.
    Where words;
    words.Equal("`program`", "program", program);
    where.Merge(words);
    sql =
        "SELECT COUNT(DISTINCT t.`keyword`) AS result, MAX(t.`timestamp`) AS latestTime FROM "
        "`exposureHistory` t INDEXED BY `exposureHistory_time`" +
        where.Sql() + " AND t.`keyword` IN (SELECT `keyword` FROM `programWords`" + words.Sql() + ")";
  } else if (OneChild(profileId)) {
    // One profile's rows are keyed by keyword: each program word is one seek, not a pass over
    // every row of the history.
    Where words;
    // Each program word yields its newest matching time or NULL, and COUNT(latest) passes over
    // NULL: for three words with 500, NULL and 900 the count is 2 and the latest time 900.
    words.Equal("`program`", "program", program);
    where.Merge(words);
    // Materialized, so each word's seek is made once and not again for every use of its time.
    sql = std::string(
              "WITH lt AS MATERIALIZED (SELECT (SELECT MAX(t.`timestamp`) "
              "FROM `") +
          table + "` t" + where.Sql() +
          " AND t.`keyword` = pw.`keyword`) AS latest FROM (SELECT DISTINCT `keyword` " +
          "FROM `programWords`" + words.Sql() +
          ") pw) SELECT COUNT(latest) AS result, MAX(latest) AS latestTime FROM lt";
  } else {
    where.Equal("pw.`program`", "program", program);
    sql = std::string(
              "SELECT COUNT(DISTINCT pw.`keyword`) AS result, MAX(t.`timestamp`) AS latestTime "
              "FROM `programWords` pw JOIN `") +
          table + "` t ON t.`keyword` = pw.`keyword`" + where.Sql();
  }
  auto stmt = Prepare(sql);
  stmt.Bind(where.Params());
  // An aggregate without GROUP BY gives exactly one row even when nothing matched, so no row here,
  // or a second one below, is an error.
  if (!stmt->executeStep()) Unexpected();
  int32_t count = stmt->getColumn("result").getInt();
  if (latest) *latest = stmt->getColumn("latestTime").getInt64();
  if (stmt->executeStep()) Unexpected();
  return count;
}

int32_t SharedDataManager::GetWordsRecallCount(const OptText& profileId, const OptText& userId,
                                               const OptText& program, OptTime from, OptTime until) {
  return CountWords("recallHistory", nullptr, profileId, userId, program, from, until, nullptr);
}

int32_t SharedDataManager::GetWordsMemorizedCount(const OptText& profileId, const OptText& userId,
                                                  const OptText& program, OptTime from, OptTime until) {
  // CountProgramWords also counts memorized words, but from a streak of 1 on, so the two numbers
  // can differ for the same child.
  return CountWords("memoryModel", "t.`streak` >= 2 AND t.`correct` = 1", profileId, userId, program, from,
                    until, nullptr);
}

int32_t SharedDataManager::GetWordsExposedCount(const OptText& profileId, const OptText& userId,
                                                const OptText& program, OptTime from, OptTime until) {
  return CountWords("exposureHistory", nullptr, profileId, userId, program, from, until, nullptr);
}

std::pair<int32_t, Engine::DateTime> SharedDataManager::GetWordsExposedCountWithLatestTimestamp(
    const OptText& profileId, const OptText& userId, const OptText& program, OptTime from, OptTime until) {
  int64_t latest = 0;
  int32_t count = CountWords("exposureHistory", nullptr, profileId, userId, program, from, until, &latest);
  // With nothing exposed, MAX is NULL, `latest` is 0 and the date is the start of 1970, so look at
  // the count first. The date is in UTC, whereas GetDateRange gives local times.
  return {count, *FromUnixTime(latest, Engine::DateTimeKind::Utc)};
}

std::vector<ProgramCompletion> SharedDataManager::GetProgramCompletion(const OptText& profileId,
                                                                       const OptText& userId, OptTime from,
                                                                       OptTime until) {
  Where where;
  where.Add("a.`program` IS NOT NULL")
      .AtLeast("ts.`closeTimestamp`", "from", ToUnixTime(from))
      .AtMost("ts.`closeTimestamp`", "until", ToUnixTime(until))
      .Child("ts.`profileId`", profileId)
      .Equal("ts.`userId`", "userId", userId);
  std::string done =
      "done AS (SELECT a.`program` AS program, ts.`profileId` AS profileId, COUNT(DISTINCT ts.`activityId`) "
      "AS completed FROM `timeSpent` ts JOIN `activities` a ON a.`activityId` = ts.`activityId`" +
      where.Sql() + " GROUP BY a.`program`, ts.`profileId`) ";
  if (OneChild(profileId)) {
    // One child's distinct activities are walked by one seek past the last, each kept when one of
    // its visits passes the range, instead of a pass over every visit.
    Where visits;
    // The profile condition is left out because the text below writes :profileId itself; the
    // values still come from `where`, which uses the same names.
    visits.AtLeast("ts.`closeTimestamp`", "from", ToUnixTime(from))
        .AtMost("ts.`closeTimestamp`", "until", ToUnixTime(until))
        .Equal("ts.`userId`", "userId", userId);
    const std::string next =
        "SELECT MIN(ts.`activityId`) FROM `timeSpent` ts INDEXED BY `timeSpent_activity` WHERE "
        "ts.`profileId` = :profileId";
    // The walk takes the smallest activity id, then the smallest one above it, until MIN gives
    // NULL. Visits to a1, a1, a3 and a7 give the rows a1, a3, a7 and NULL; the join with
    // `activities` drops the last.
    done =
        "acts(v) AS (SELECT (" + next + ") UNION ALL SELECT (" + next +
        " AND ts.`activityId` > acts.v) FROM acts WHERE acts.v IS NOT NULL), "
        "done AS (SELECT a.`program` AS program, :profileId AS profileId, COUNT(*) AS completed FROM acts "
        "JOIN `activities` a ON a.`activityId` = acts.v WHERE a.`program` IS NOT NULL AND EXISTS (SELECT 1 "
        "FROM `timeSpent` ts INDEXED BY `timeSpent_activity` WHERE ts.`profileId` = :profileId AND "
        "ts.`activityId` = acts.v" +
        visits.Sql(" AND ") + ") GROUP BY a.`program`) ";
  }
  auto stmt = Prepare(
      "WITH RECURSIVE totals AS (SELECT `program`, COUNT(*) AS total FROM `activities` WHERE `program` IS "
      "NOT "
      "NULL GROUP BY `program`), " +
      done +
      "SELECT totals.`program` AS Program, done.profileId AS ProfileId, done.completed AS "
      "CompletedActivityCount, "
      "totals.total AS TotalActivityCount FROM totals LEFT JOIN done ON done.program = totals.`program`");
  stmt.Bind(where.Params());
  std::vector<ProgramCompletion> rows;
  while (stmt->executeStep()) {
    ProgramCompletion row;
    row.Program = stmt->getColumn("Program").getString();
    // The left join keeps programs in which nothing was completed: their profile is NULL, read as
    // empty text, and their completed count is 0.
    row.ProfileId = stmt->getColumn("ProfileId").getString();
    row.CompletedActivityCount = stmt->getColumn("CompletedActivityCount").getInt64();
    row.TotalActivityCount = stmt->getColumn("TotalActivityCount").getInt64();
    rows.push_back(std::move(row));
  }
  return rows;
}

InfoMap SharedDataManager::GetLatestActivityInfo(const OptText& profileId, const OptText& userId,
                                                 OptTime until) {
  Where where;
  where.Add("`activityId` LIKE '%lesson%'")
      .AtMost("`openTimestamp`", "until", ToUnixTime(until))
      .Child("`profileId`", profileId)
      .Equal("`userId`", "userId", userId);
  auto stmt = Prepare("SELECT `activityId` FROM `timeSpent`" + where.Sql() +
                      " ORDER BY `openTimestamp` DESC LIMIT 1");
  stmt.Bind(where.Params());
  InfoMap info;
  // An empty map means that no lesson visit was found; otherwise the five keys are present, with
  // an empty value for a part the activity id does not give.
  if (!stmt->executeStep()) return info;
  auto parsed = ParseActivityId(stmt->getColumn(0).getString());
  auto text = [](const std::optional<std::string>& v) -> InfoValue {
    return v ? InfoValue(*v) : InfoValue();
  };
  auto number = [](std::optional<int64_t> v) -> InfoValue { return v ? InfoValue(*v) : InfoValue(); };
  info.Add("program", text(parsed.program));
  info.Add("subprogram", text(parsed.subprogram));
  info.Add("lessonNumber", number(parsed.lessonNumber));
  info.Add("activityType", text(parsed.activityType));
  info.Add("mid", number(parsed.mid));
  return info;
}

std::vector<ActivityTypes> SharedDataManager::GetActivityTypeCountWithTimestamps(const OptText& profileId,
                                                                                 const OptText& userId,
                                                                                 OptTime from,
                                                                                 OptTime until) {
  Where where;
  where.Add("`activityId` NOT LIKE '%ombrans%'")
      .AtLeast("`closeTimestamp`", "from", ToUnixTime(from))
      .AtMost("`closeTimestamp`", "until", ToUnixTime(until))
      .Child("`profileId`", profileId)
      .Equal("`userId`", "userId", userId);
  auto stmt = Prepare(
      "SELECT `activityType`, COUNT(DISTINCT `activityId`) AS typeCount, MAX(`closeTimestamp`) AS "
      "typeLatestTimestamp FROM `timeSpent`" +
      where.Sql() + " GROUP BY `activityType`");
  stmt.Bind(where.Params());
  std::vector<ActivityTypes> rows;
  // MAX skips visits without a closing time, so a type with none closed gets 0 as its latest
  // timestamp.
  while (stmt->executeStep())
    rows.push_back({stmt->getColumn("activityType").getString(), stmt->getColumn("typeCount").getInt(),
                    stmt->getColumn("typeLatestTimestamp").getInt64()});
  return rows;
}

}  // namespace VeskData
