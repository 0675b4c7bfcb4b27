/*
 * Builds the score for a photo just taken on the device, with a key made from the item and the
 * current time. The same key goes into the metadata and the photo id, so a service record that
 * carries the metadata back can be matched to this score.
 */
#include "dashboard/data/handwriting/WritingScoreModel.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "platform/runtime/DateTime.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard::Model::WritingPortfolio {

// "writing" and "20001" at 14:05:07.123 on 9 March 2021 give
// "writing-20001_2021-03-09_14-05-07-123".
std::string WritingScoreModel::GetLocalFileKey(const std::string& activityID, const std::string& itemID) {
  return activityID + "-" + itemID + "_" + Engine::DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss-fff");
}

std::shared_ptr<WritingScoreModel> WritingScoreModel::CreateLocalScore(const std::string& profileID,
                                                                       const std::string& activityID,
                                                                       const std::string& itemID,
                                                                       std::optional<int64_t> photoSize,
                                                                       std::optional<MetadataMap> metadata) {
  MetadataMap map = metadata ? std::move(*metadata) : MetadataMap{};
  // Made once and reused, because a second call would read the clock again and could give a
  // different key.
  const std::string localKey = GetLocalFileKey(activityID, itemID);
  map[LocalFileMetadataKey] = Engine::Value(localKey);
  // The creation time is UTC milliseconds, so ordering by it does not depend on the time zone,
  // unlike the local time in the key.
  const int64_t createTime = Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
  return std::make_shared<WritingScoreModel>(profileID, activityID, itemID,
                                             Model::WritingPortfolio::PhotoRecordID(std::nullopt, localKey),
                                             createTime, photoSize, std::move(map), false);
}

}  // namespace VazDashboard::Model::WritingPortfolio
