/*
 * Turns activity events into rows of the history tables and keeps the derived tables in step with
 * them. An opening writes a `timeSpent` row with no close time, which the closing later finds and
 * fills. An exposure or a recall attempt first updates what is known of the activity's word, then
 * adds a history row, then adjusts the schedule; a recall also updates the memory model. Row
 * writes through `Insert` drop its result, so a refused row does not stop the steps after it,
 * while errors from directly prepared statements reach the caller.
 */
#include <cmath>

#include "platform/runtime/Format.h"
#include "records/database/SharedDataManager.h"
#include "records/database/SharedDataManagerSql.h"

namespace VeskData {

// A missing close time is stored as NULL, which marks the row as still open for `LogUnitClose`.
void SharedDataManager::LogTimeSpent(const OptText& appId, const OptText& userId, const OptText& profileId,
                                     const OptText& activityId, const OptText& activityType,
                                     int64_t openTimestamp, std::optional<int64_t> closeTimestamp) {
  Insert("timeSpent",
         {{"appId", Sql(appId)},
          {"userId", Sql(userId)},
          {"profileId", Sql(profileId)},
          {"activityId", Sql(activityId)},
          {"activityType", Sql(activityType)},
          {"openTimestamp", openTimestamp},
          {"closeTimestamp", Sql(closeTimestamp)}},
         std::nullopt, true);
}

void SharedDataManager::LogUnitOpen(const OptText& appId, const OptText& userId, const OptText& profileId,
                                    const OptText& activityId, const OptText& activityType,
                                    int64_t openTimestamp) {
  LogTimeSpent(appId, userId, profileId, activityId, activityType, openTimestamp, std::nullopt);
}

// Closes the latest matching opening that began strictly before the close time. The ordering value
// is negative, so descending order puts the nearest first: for openings at 1000 and 4000 and a
// close at 5000, -1000 comes before -4000 and the second row is closed. With no match the subquery
// gives NULL and no row changes. The ids are compared with `=`, so a NULL id matches nothing.
bool SharedDataManager::LogUnitClose(const OptText& appId, const OptText& userId, const OptText& profileId,
                                     const OptText& activityId, const OptText& activityType,
                                     int64_t closeTimestamp, const OptText& closeButton) {
  // The row is found by its key: another profile's opening in the same millisecond stays open.
  auto stmt = Prepare(
      "UPDATE `timeSpent` SET `closeTimestamp` = :close, `closeButton` = :button "
      "WHERE `profileId` = :profileId AND `openTimestamp` = ("
      "SELECT `openTimestamp` FROM `timeSpent` WHERE `appId` = :appId AND `userId` = :userId "
      "AND `profileId` = :profileId AND `activityId` = :activityId AND `activityType` = :activityType "
      "AND `closeTimestamp` IS NULL AND `openTimestamp` < :close "
      "ORDER BY `openTimestamp` - :close DESC LIMIT 1)");
  // One binding serves all three uses of `:close` in the statement.
  stmt.Bind(":close", closeTimestamp);
  stmt.Bind(":button", Sql(closeButton));
  stmt.Bind(":appId", Sql(appId));
  stmt.Bind(":userId", Sql(userId));
  stmt.Bind(":profileId", Sql(profileId));
  stmt.Bind(":activityId", Sql(activityId));
  stmt.Bind(":activityType", Sql(activityType));
  stmt->exec();
  return true;
}

void SharedDataManager::LogExposure(const OptText&, const OptText& userId, const OptText& profileId,
                                    const OptText& activityId, const OptText& activityType,
                                    const OptText& keyword, ExposureType exposureType, int64_t timestamp) {
  // One sync of the file for the event's writes: each statement on its own would stall the frame
  // once per statement. A step that throws still leaves the earlier writes in place.
  WriteBatch batch(db_);
  const int64_t type = static_cast<int64_t>(exposureType);
  // The two low bits are independent: 1 is seen, 2 is heard, and 3 sets both flags.
  const int64_t seen = type & 1, heard = (type >> 1) & 1;
  // The flags only accumulate: a heard exposure after a seen one leaves both at 1. COALESCE is
  // needed because a recall attempt can create the row without these columns, and NULL | 1 would
  // stay NULL.
  Insert("activityWords",
         {{"activityId", Sql(activityId)},
          {"keyword", Sql(keyword)},
          {"observedSeen", seen},
          {"observedHeard", heard}},
         std::nullopt, false, std::vector<std::string>{"activityId", "keyword"},
         "`observedSeen` = (COALESCE(`observedSeen`, 0) | excluded.`observedSeen`), "
         "`observedHeard` = (COALESCE(`observedHeard`, 0) | excluded.`observedHeard`)");
  // Unlike the merged flags above, this row holds the flags of this event alone.
  Insert("exposureHistory",
         {{"userId", Sql(userId)},
          {"profileId", Sql(profileId)},
          {"activityId", Sql(activityId)},
          {"activityType", Sql(activityType)},
          {"keyword", Sql(keyword)},
          {"timestamp", timestamp},
          {"seen", seen},
          {"heard", heard}},
         std::nullopt, true);
  // The shift turns exposure bits into schedule mask bits: 1 gives 2, 2 gives 4, 3 gives 6. Bit 1
  // is never set, so an exposure does not ask for the removal of type 1 rows, which correct
  // recalls write below.
  if (int mask = static_cast<int>((type & 3) << 1); mask != 0) RemoveSchedules(profileId, keyword, mask);
}

// The memory model keeps one row per profile and keyword. Its streak counts equal outcomes in a
// row, right or wrong, and restarts at 1 when the outcome changes. A correct answer lengthens the
// review interval by half only if more than three quarters of it has passed: from 28800000 ms, an
// answer 22000000 ms later gives 43200000, one 20000000 ms later leaves it as it was. A wrong
// answer resets it. The SQL texts repeat the value of `kInitialReviewDelta`, so the two must
// change together.
void SharedDataManager::LogRecallAttempt(const OptText&, const OptText& userId, const OptText& profileId,
                                         const OptText& activityId, const OptText& activityType,
                                         const OptText& keyword, int64_t timestamp, bool correct) {
  WriteBatch batch(db_);
  Insert("activityWords",
         {{"activityId", Sql(activityId)}, {"keyword", Sql(keyword)}, {"observedRecall", int64_t{1}}},
         std::nullopt, false, std::vector<std::string>{"activityId", "keyword"}, "`observedRecall` = 1");
  Insert("recallHistory",
         {{"userId", Sql(userId)},
          {"profileId", Sql(profileId)},
          {"activityId", Sql(activityId)},
          {"activityType", Sql(activityType)},
          {"keyword", Sql(keyword)},
          {"timestamp", timestamp},
          {"correct", int64_t{correct}}},
         std::nullopt, true);
  // Every expression of the update reads the row as it was before this answer.
  Insert("memoryModel",
         {{"userId", Sql(userId)},
          {"profileId", Sql(profileId)},
          {"keyword", Sql(keyword)},
          {"timestamp", timestamp},
          {"streak", int64_t{1}},
          {"correct", int64_t{correct}},
          {"reviewDelta", kInitialReviewDelta}},
         std::nullopt, false, std::vector<std::string>{"profileId", "keyword"},
         "`reviewDelta` = CASE WHEN excluded.`correct` = 1 THEN "
         "(CASE WHEN excluded.`timestamp` - `timestamp` > 0.75 * `reviewDelta` "
         "THEN `reviewDelta` + `reviewDelta` / 2 ELSE `reviewDelta` END) ELSE 28800000 END, "
         "`timestamp` = excluded.`timestamp`, "
         "`streak` = CASE WHEN `correct` = excluded.`correct` THEN `streak` + 1 ELSE 1 END, "
         "`correct` = excluded.`correct`");
  if (correct) {
    // Mask 6 covers both exposure bits, so a correct answer clears the reviews that a wrong one
    // planned.
    RemoveSchedules(profileId, keyword, 6);
    // The type 1 row grows by the same rule as the memory model, but from its own stored timestamp
    // and interval.
    auto stmt = Prepare(
        "INSERT INTO `schedule` (`profileId`, `keyword`, `type`, `timestamp`, `reviewDelta`) "
        "VALUES (:profileId, :keyword, 1, :timestamp, 28800000) "
        "ON CONFLICT (`profileId`, `keyword`, `type`) DO UPDATE SET "
        "`reviewDelta` = CASE WHEN excluded.`timestamp` - `timestamp` > 0.75 * `reviewDelta` "
        "THEN `reviewDelta` + `reviewDelta` / 2 ELSE `reviewDelta` END, "
        "`timestamp` = excluded.`timestamp`");
    stmt.Bind(":profileId", Sql(profileId));
    stmt.Bind(":keyword", Sql(keyword));
    stmt.Bind(":timestamp", timestamp);
    stmt->exec();
    return;
  }
  // After a wrong answer the exposure rows come first, because the recall row takes their ids as
  // its dependencies. An exposure that yields no id is left out of the list.
  std::vector<int64_t> exposures;
  for (ScheduleType type : {ScheduleType::exposureText, ScheduleType::exposureAudio})
    if (auto id = AddSchedule(profileId, keyword, type, timestamp, std::nullopt, {}))
      exposures.push_back(*id);
  AddSchedule(profileId, keyword, ScheduleType::recall, timestamp, kInitialReviewDelta, exposures);
}

void SharedDataManager::LogTracing(const OptText& profileId, const OptText& activityId, int64_t timestamp,
                                   int64_t index, TracePoint startPoint, const std::vector<TracePoint>& line,
                                   int64_t pointCount, bool outcome, int64_t type, int64_t duration) {
  auto parsed = ParseActivityId(activityId);
  double distance = 0;
  std::string text;
  // Adds up each point's straight distance from the start point, not from the point before: with a
  // start of (0, 0), the points (3, 4) and (6, 8) give 5 + 10 = 15. An empty line gives distance 0
  // and an empty text, not NULL.
  for (std::size_t i = 0; i < line.size(); ++i) {
    double dx = static_cast<double>(line[i].x - startPoint.x);
    double dy = static_cast<double>(line[i].y - startPoint.y);
    distance += std::sqrt(dx * dx + dy * dy);
    if (i > 0) text += ",";
    text += "(" + std::to_string(line[i].x) + ", " + std::to_string(line[i].y) + ")";
  }
  // Stays empty when the activity id has no such part, so the column gets NULL.
  std::optional<std::string> mid;
  if (parsed.mid) mid = std::to_string(*parsed.mid);
  // The point count is stored as the caller gave it and is not checked against the number of
  // points in the line.
  Insert("tracingSegment",
         {{"profileId", Sql(profileId)},
          {"activityType", Sql(parsed.activityType)},
          {"mid", Sql(mid)},
          {"type", type},
          {"timestamp", timestamp},
          {"index", index},
          {"pointCount", pointCount},
          {"startPointX", startPoint.x},
          {"startPointY", startPoint.y},
          {"line", text},
          {"outcome", int64_t{outcome}},
          {"distance", distance},
          {"duration", duration}},
         std::nullopt, true);
}

}  // namespace VeskData
