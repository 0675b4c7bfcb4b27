/*
 * Turns handwriting service records into score models and decides which file keys may name a file
 * on the device. The list conversion runs the single conversion for each record in order, and a
 * metadata entry of the wrong type ends it with an exception. The key check stands apart and
 * shares no state with the mapping.
 */
#include "dashboard/data/handwriting/WritingScoreMapper.h"

#include <algorithm>
#include <string_view>

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/InvalidCastException.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard::Model::WritingPortfolio {

bool IsSafeFileKey(const std::optional<std::string>& key) {
  if (!key || key->empty()) return false;
  size_t start = 0;
  while (true) {
    // `find` gives `npos` when no slash is left, and `min` turns that into the key's length. For
    // "a/b" the segments are [0,1) and [2,3), and the second one ends the loop with true.
    const size_t end = std::min(key->find('/', start), key->size());
    const std::string_view segment(key->data() + start, end - start);
    // The empty test also covers slashes at either end: for "a/" the second segment starts at 2,
    // the key's length, and has no characters.
    if (segment.empty() || segment == "." || segment == "..") return false;
    // Fixed ASCII ranges keep the answer independent of the locale, and bytes of multi-byte UTF-8
    // characters fall outside them.
    const bool plain = std::all_of(segment.begin(), segment.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
             c == '_' || c == '-';
    });
    if (!plain) return false;
    if (end == key->size()) return true;
    start = end + 1;
  }
}

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Mappers {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;
using Model::WritingPortfolio::WritingScoreModel;

Score WritingScoreMapper::ToModel(const VeskHandwritingModule::WritingScore& record,
                                  const std::optional<std::string>& profileID,
                                  const std::optional<std::string>& activityID,
                                  const std::optional<std::string>& itemID) {
  auto metadata = record.metadata.value_or(WritingScoreModel::MetadataMap{});
  std::optional<std::string> localKey;
  // A missing entry is normal and leaves the device key absent; only an entry that is present but
  // not a text throws.
  if (const auto* entry = metadata.TryGet(WritingScoreModel::LocalFileMetadataKey)) {
    const auto* text = entry->AsString();
    if (!text) throw Ioc::InvalidCastException("Unable to cast the \"LOCAL_FILE_KEY\" entry to a text.");
    localKey = *text;
  }
  // `localKey` is already a copy and the image size is read from `record`, so moving `metadata` in
  // the same call disturbs neither. The final true marks the score as uploaded, since it came from
  // the service.
  return std::make_shared<WritingScoreModel>(
      profileID, activityID, itemID, Model::WritingPortfolio::PhotoRecordID(record.fileKey, localKey),
      record.createTime, record.GetImageSize(), std::move(metadata), true);
}

Scores WritingScoreMapper::ToModels(const std::vector<VeskHandwritingModule::WritingScore>* records,
                                    const std::optional<std::string>& profileID,
                                    const std::optional<std::string>& activityID,
                                    const std::optional<std::string>& itemID) {
  Scores models;
  // A null list counts as no records and gives an empty result.
  if (!records) return models;
  for (const auto& record : *records) models.push_back(ToModel(record, profileID, activityID, itemID));
  return models;
}

}  // namespace VazDashboard::Mappers
