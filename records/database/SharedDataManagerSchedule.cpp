/*
 * Keeps the review schedule of words and picks activities from it. Rows of `schedule` are written
 * and removed per profile and keyword, while `scheduleGraph` records which row waits for which. A
 * suggestion first finds the due rows, joins them to the words of each activity, rates the
 * activities by the number of rows they serve, and then writes the choice to the history tables.
 * The due test is one shared SQL text, so choosing an activity and listing the words behind it
 * follow the same conditions. Two further queries offer activities without the schedule, in
 * program order or at random.
 */
#include <sqlite3.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "records/database/SharedDataManager.h"
#include "records/database/SharedDataManagerSql.h"

namespace VeskData {

namespace {

// The schedule rows of the profile that are due: not waiting for another row, and past their
// interval (or without one). {profile} is the profile condition.
constexpr const char* kDue =
    "blocked AS (SELECT DISTINCT `id` FROM `scheduleGraph`), "
    "due AS (SELECT {distinct} `profileId`, `keyword`, `type` FROM `schedule` WHERE {profile} "
    "`id` NOT IN (SELECT `id` FROM blocked) "
    "AND (`reviewDelta` IS NULL OR :now > `timestamp` + `reviewDelta`))";

// Whether an activity's word row serves a due row of its type.
constexpr const char* kServes =
    "(CASE due.`type` WHEN 1 THEN aw.`observedRecall` = 1 "
    "WHEN 2 THEN (aw.`observedSeen` = 1 AND aw.`observedRecall` = 0) "
    "WHEN 4 THEN (aw.`observedHeard` = 1 AND aw.`observedRecall` = 0) "
    "WHEN 8 THEN ((aw.`observedHeard` = 1 OR aw.`observedSeen` = 1) AND aw.`observedRecall` = 0) "
    "ELSE 0 END)";

// Replaces the first occurrence of `key` only, and returns the text unchanged when there is none,
// so each placeholder may stand just once in a template.
std::string Fill(std::string text, const std::string& key, const std::string& value) {
  auto at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

// Starts at the rows of one keyword and follows `id` to `dependsOn`. UNION rather than UNION ALL
// drops ids already found, so a cycle in the graph ends instead of running on; the LIMIT caps the
// walk as well.
constexpr const char* kSelection =
    "WITH RECURSIVE sel(id) AS ("
    "SELECT `id` FROM `schedule` WHERE `profileId` = :profileId AND `keyword` = :keyword{mask} "
    "UNION SELECT g.`dependsOn` FROM `scheduleGraph` g JOIN sel ON g.`id` = sel.id LIMIT 100000) ";

}  // namespace

// Writes the row, then one edge for each id in `dependsOn`. A row with an edge of its own is not
// due, whatever its time: with `dependsOn` {7} the new row waits until the edge to 7 is gone,
// while 7 itself is not held back by that edge.
std::optional<int64_t> SharedDataManager::AddSchedule(const OptText& profileId, const OptText& keyword,
                                                      ScheduleType type, int64_t timestamp,
                                                      std::optional<int64_t> reviewDelta,
                                                      const std::vector<int64_t>& dependsOn) {
  {
    // An existing row keeps its id and gets the new time and interval.
    auto stmt = Prepare(
        "REPLACE INTO `schedule` (`id`, `profileId`, `keyword`, `type`, `timestamp`, `reviewDelta`) VALUES ("
        "(SELECT `id` FROM `schedule` WHERE `profileId` = :profileId AND `keyword` = :keyword AND `type` = "
        ":type), "
        ":profileId, :keyword, :type, :timestamp, :reviewDelta)");
    stmt.Bind(":profileId", Sql(profileId));
    stmt.Bind(":keyword", Sql(keyword));
    stmt.Bind(":type", static_cast<int64_t>(type));
    stmt.Bind(":timestamp", timestamp);
    stmt.Bind(":reviewDelta", Sql(reviewDelta));
    stmt->exec();
  }
  // Read before the edges are inserted, since a later insert on this connection can change the
  // last rowid.
  int64_t id = db_.getLastInsertRowid();
  for (int64_t dependency : dependsOn)
    Insert("scheduleGraph", {{"id", id}, {"dependsOn", dependency}}, std::nullopt, true);
  return id;
}

void SharedDataManager::RemoveSchedules(const OptText& profileId, const OptText& keyword,
                                        std::optional<int> mask) {
  // The mask narrows only the rows the selection starts from: 8 matches types 8 and 12 but not 4.
  // Without a mask, rows of every type of the keyword start it.
  std::string selection = Fill(kSelection, "{mask}", mask ? " AND (`type` & :mask) != 0" : "");
  for (const char* action : {"DELETE FROM `scheduleGraph` WHERE `id` IN (SELECT id FROM sel) "
                             "OR `dependsOn` IN (SELECT id FROM sel)",
                             "DELETE FROM `schedule` WHERE `id` IN (SELECT id FROM sel)"}) {
    auto stmt = Prepare(selection + action);
    stmt.Bind(":profileId", Sql(profileId));
    stmt.Bind(":keyword", Sql(keyword));
    // `:mask` stands in the SQL only when a mask was given, so it is bound under the same
    // condition.
    if (mask) stmt.Bind(":mask", int64_t{*mask});
    stmt->exec();
  }
}

// Adds all keywords or none, with one shared time. SQLite does not nest BEGIN, so the caller must
// not have a transaction open. BEGIN stands outside the try so that its failure does not roll back
// a transaction begun elsewhere.
void SharedDataManager::AddUserSchedule(const OptText& profileId, const std::vector<std::string>& keywords) {
  int64_t now = NowMs();
  db_.exec("BEGIN TRANSACTION");
  try {
    for (const auto& keyword : keywords)
      AddSchedule(profileId, keyword, ScheduleType::userSchedule, now, std::nullopt, {});
    db_.exec("COMMIT TRANSACTION");
  } catch (...) {
    // tryExec returns an error code instead of throwing, so the first exception is the one that
    // reaches the caller.
    db_.tryExec("ROLLBACK TRANSACTION");
    throw;
  }
}

void SharedDataManager::AddUserSchedule(const OptText& profileId, const std::string& keyword) {
  // Without an interval and without dependencies of its own, the row does not have to wait for a
  // review time to pass.
  AddSchedule(profileId, keyword, ScheduleType::userSchedule, NowMs(), std::nullopt, {});
}

void SharedDataManager::RemoveUserSchedule(const OptText& profileId,
                                           const std::vector<std::string>& keywords) {
  db_.exec("BEGIN TRANSACTION");
  try {
    // The mask 8 leaves rows of the keyword with types 1, 2 and 4 out of the starting rows.
    for (const auto& keyword : keywords) RemoveSchedules(profileId, keyword, 8);
    db_.exec("COMMIT TRANSACTION");
  } catch (...) {
    db_.tryExec("ROLLBACK TRANSACTION");
    throw;
  }
}

void SharedDataManager::RemoveUserSchedule(const OptText& profileId, const std::string& keyword) {
  RemoveSchedules(profileId, keyword, 8);
}

namespace {

// Whether `text` holds `part` as LIKE '%part%' finds it: ASCII letters of either case alike, and
// '_' in `part` standing for any one character.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // std::search passes the character of `text` first and that of `part` second, so '_' is a
  // wildcard in `part` only: "rhyme_quiztime-" is found in "Rhyme-QuizTime-3".
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return b == '_' || lower(a) == lower(b); }) != text.end();
}

// Quiz-time activities and rhyme books are never suggested.
bool Suggestable(std::string_view activityId) {
  // The two parts of the second test may stand in either order and apart; an id with "book-" but
  // no "rhyme" stays.
  return !ContainsIgnoringCase(activityId, "rhyme_quiztime-") &&
         !(ContainsIgnoringCase(activityId, "book-") && ContainsIgnoringCase(activityId, "rhyme"));
}

}  // namespace

// Returns activity ids, highest rating first. No count or a negative one returns all of them, and
// 0 returns none. Ratings are kept per profile, so without a profile one activity can appear more
// than once.
std::vector<std::string> SharedDataManager::ChooseScheduled(const OptText& profileId,
                                                            std::optional<int64_t> count) {
  // Without a profile the rows of every profile are due.
  std::string due =
      Fill(Fill(kDue, "{distinct}", ""), "{profile}", profileId ? "`profileId` = :profileId AND" : "");
  // Rows that serve nothing add nothing to a rating. The rows are counted per profile and activity
  // here rather than grouped by SQLite, whose sort of the long activity names took most of the time.
  std::string sql =
      "WITH " + due +
      " SELECT due.`profileId`, aw.`activityId` FROM due JOIN `activityWords` aw ON aw.`keyword` = "
      "due.`keyword` AND aw.`authoritative` = 1 WHERE " +
      kServes;
  auto stmt = Prepare(sql);
  if (profileId) stmt.Bind(":profileId", *profileId);
  stmt.Bind(":now", NowWholeSecondsMs());
  struct Rating {
    std::string activityId;
    int64_t rows = 0;
    double key = 0;
  };
  std::vector<Rating> ratings;
  std::unordered_map<std::string, std::size_t> index;
  std::string key;
  while (stmt->executeStep()) {
    // These pointers last only until the next step, so the texts are copied into `key` and the
    // rating within this pass.
    const char* profile = stmt->getColumn(0).getText();
    const char* activity = stmt->getColumn(1).getText();
    key.assign(profile);
    // The zero byte cannot occur inside either C string, so "ab" with "c" and "a" with "bc" stay
    // different keys.
    key.push_back('\0');
    key.append(activity);
    // A new key gets the position its rating is about to take; a known key keeps the one it has.
    // The positions hold only until the erase below moves the elements.
    auto [at, added] = index.try_emplace(key, ratings.size());
    if (added) ratings.push_back({activity});
    ++ratings[at->second].rows;
  }
  std::erase_if(ratings, [](const Rating& r) { return !Suggestable(r.activityId); });
  // The rating is the count with noise in [-1, 1), so near counts may swap, as the choice always did.
  for (auto& r : ratings) {
    // Noise is drawn once per rating and stored, because a comparison that drew it anew would give
    // the sort no consistent order. Counts of 3 and 4 may swap, while 3 and 6 cannot.
    int64_t noise = 0;
    sqlite3_randomness(sizeof noise, &noise);
    r.key = static_cast<double>(r.rows) + 2.0 * static_cast<double>(noise) / 18446744073709551615.0;
  }
  std::size_t keep = ratings.size();
  // The sign is tested before the cast, which would turn -1 into a huge size. A count of 10 with 4
  // ratings keeps 4.
  if (count && *count >= 0) keep = std::min(keep, static_cast<std::size_t>(*count));
  std::partial_sort(ratings.begin(), ratings.begin() + static_cast<std::ptrdiff_t>(keep), ratings.end(),
                    [](const Rating& a, const Rating& b) { return a.key > b.key; });
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < keep; ++i) ids.push_back(std::move(ratings[i].activityId));
  return ids;
}

// Lists each keyword and type pair once for which the activity serves a due row of the profile.
// The clock is read again here, so a row that fell due since the activity was chosen is included.
std::vector<std::pair<std::string, int>> SharedDataManager::ScheduledDetails(const OptText& profileId,
                                                                             const std::string& activityId) {
  std::string due = Fill(Fill(kDue, "{distinct}", "DISTINCT"), "{profile}", "`profileId` = :profileId AND");
  std::string sql = "WITH " + due +
                    " SELECT due.`keyword`, due.`type` FROM due JOIN `activityWords` aw ON aw.`keyword` = "
                    "due.`keyword` WHERE aw.`authoritative` = 1 AND aw.`activityId` = :activityId AND " +
                    kServes;
  auto stmt = Prepare(sql);
  stmt.Bind(":profileId", Sql(profileId));
  stmt.Bind(":now", NowWholeSecondsMs());
  stmt.Bind(":activityId", activityId);
  std::vector<std::pair<std::string, int>> rows;
  while (stmt->executeStep()) rows.emplace_back(stmt->getColumn(0).getString(), stmt->getColumn(1).getInt());
  return rows;
}

OptText SharedDataManager::GetSuggestedActivityId(const OptText& profileId) {
  return GetSuggestedActivityId(profileId, std::nullopt);
}

// Besides choosing, each call records its outcome. When nothing is due, a history row with no
// activity and the source Unknown is still inserted, and the result is empty.
OptText SharedDataManager::GetSuggestedActivityId(const OptText& profileId,
                                                  std::optional<int64_t> timestamp) {
  auto ids = ChooseScheduled(profileId, 1);
  OptText activity;
  if (!ids.empty()) activity = ids.front();
  auto source = activity ? AdaptiveLearningSource::Schedule : AdaptiveLearningSource::Unknown;
  // Begins after the choice is read and ends when the method returns, so the history row and its
  // word rows share one transaction.
  WriteBatch batch(db_);
  auto historyId = Insert("adaptiveLearningHistory", {{"profileId", Sql(profileId)},
                                                      {"activityId", Sql(activity)},
                                                      {"source", static_cast<int64_t>(source)},
                                                      {"timestamp", timestamp.value_or(NowMs())}});
  // Word rows belong to the history row just written, never to an earlier one.
  if (historyId && source == AdaptiveLearningSource::Schedule)
    for (const auto& [keyword, type] : ScheduledDetails(profileId, *activity))
      Insert("adaptiveLearningWordHistory",
             {{"id", *historyId}, {"keyword", keyword}, {"type", int64_t{type}}});
  return activity;
}

// Lists activities in program order, leaving out those the child has closed at least once; one
// opened but never closed stays. The inner joins also drop an activity whose program, subprogram
// or type has no order row. Without a child, "AND 0" empties the subquery, so nothing is left out.
std::vector<std::string> SharedDataManager::GetActivityIdsBySequence(const OptText& profileId,
                                                                     std::optional<int64_t> count) {
  std::string sql =
      "SELECT a.`activityId` FROM `activities` a "
      "JOIN `programOrder` po ON po.`program` = a.`program` "
      "JOIN `subprogramOrder` so ON so.`subprogram` = a.`subprogram` "
      "JOIN `activityTypeOrder` ao ON ao.`activityType` = a.`activityType` "
      "WHERE a.`activityId` NOT IN (SELECT `activityId` FROM `timeSpent` WHERE `closeTimestamp` IS NOT NULL" +
      std::string(OneChild(profileId) ? " AND `profileId` = :profileId" : " AND 0") +
      ") ORDER BY po.`cardinal`, so.`cardinal`, a.`lessonNumber` ASC, ao.`cardinal` LIMIT :count";
  auto stmt = Prepare(sql);
  if (OneChild(profileId)) stmt.Bind(":profileId", *profileId);
  // SQLite takes a negative LIMIT as no limit.
  stmt.Bind(":count", count.value_or(-1));
  std::vector<std::string> ids;
  while (stmt->executeStep()) ids.push_back(stmt->getColumn(0).getString());
  return ids;
}

// Shuffles the whole table before the limit applies, so a small count still costs a pass over
// every activity, and no row is drawn twice in one call.
std::vector<std::string> SharedDataManager::GetRandomActivityIds(std::optional<int64_t> count) {
  auto stmt = Prepare("SELECT `activityId` FROM `activities` ORDER BY random() LIMIT :count");
  stmt.Bind(":count", count.value_or(-1));
  std::vector<std::string> ids;
  while (stmt->executeStep()) ids.push_back(stmt->getColumn(0).getString());
  return ids;
}

}  // namespace VeskData
