#pragma once
// The record of one handwriting photo a child took for an activity item: who, which item, when,
// the photo's key and size, its metadata and whether it has been uploaded.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/WritingCategoryID.h"
#include "dashboard/data/storage/ICache.h"
#include "platform/runtime/Reflection.h"
#include "speech/handwriting/WritingScore.h"

namespace VazDashboard::Model::WritingPortfolio {

class WritingScoreModel {
 public:
  static constexpr const char* LocalFileMetadataKey = "LOCAL_FILE_KEY";
  using MetadataMap = VeskHandwritingModule::Metadata;

  WritingScoreModel() = default;
  WritingScoreModel(std::optional<std::string> profileID, std::optional<std::string> activityID,
                    std::optional<std::string> itemID, Model::WritingPortfolio::PhotoRecordID photoRecordID,
                    int64_t createTime, std::optional<int64_t> photoSize, MetadataMap metadata,
                    bool didUpload)
      : ProfileID(std::move(profileID)),
        ActivityID(std::move(activityID)),
        ItemID(std::move(itemID)),
        PhotoRecordID(std::move(photoRecordID)),
        CreateTime(createTime),
        PhotoSize(photoSize),
        Metadata(std::move(metadata)),
        DidUpload(didUpload) {}

  // A photo just taken on the device: its local key in the metadata and as its file key.
  static std::shared_ptr<WritingScoreModel> CreateLocalScore(const std::string& profileID,
                                                             const std::string& activityID,
                                                             const std::string& itemID,
                                                             std::optional<int64_t> photoSize,
                                                             std::optional<MetadataMap> metadata);
  // "<activity>-<item>_yyyy-MM-dd_HH-mm-ss-fff" of the local clock.
  static std::string GetLocalFileKey(const std::string& activityID, const std::string& itemID);

  std::optional<std::string> ProfileID, ActivityID, ItemID;
  Model::WritingPortfolio::PhotoRecordID PhotoRecordID;
  int64_t CreateTime = 0;
  std::optional<int64_t> PhotoSize;
  MetadataMap Metadata;
  bool DidUpload = false;
  VESK_RECORD(WritingScoreModel, ProfileID, ActivityID, ItemID, PhotoRecordID, CreateTime, PhotoSize,
              Metadata, DidUpload)
};

using Score = std::shared_ptr<WritingScoreModel>;

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::WritingCategoryID;

using ScoreCache =
    Services::ICache<WritingCategoryID, std::vector<Model::WritingPortfolio::WritingScoreModel>>;

}  // namespace VazDashboard::Repository::WritingScoreRepository
