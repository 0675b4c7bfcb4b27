#pragma once
// The records of the child's writing photos (one per photo, under profile, activity and item):
// their ids, the mapper from the handwriting service's records, a source over the handwriting
// client, and a cached source that merges the service's answer into "WritingPortfolio.dat", so
// the list is there offline and shows photos taken on the device before the service knows them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/ICache.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"
#include "speech/handwriting/WritingScore.h"

namespace VeskHandwritingModule {
class IVeskHandwriting;
}

namespace VeskWeb {
class OnlineStatusExecutionSelector;
}

namespace VazDashboard::Model::WritingPortfolio {

class WritingCategoryID {
 public:
  WritingCategoryID() = default;
  WritingCategoryID(std::optional<std::string> profileID, std::optional<std::string> activityID,
                    std::optional<std::string> itemID)
      : profileID(std::move(profileID)), activityID(std::move(activityID)), itemID(std::move(itemID)) {}
  const std::optional<std::string>& ProfileID() const { return profileID; }
  const std::optional<std::string>& ActivityID() const { return activityID; }
  const std::optional<std::string>& ItemID() const { return itemID; }
  bool operator==(const WritingCategoryID&) const = default;
  auto operator<=>(const WritingCategoryID&) const = default;
  std::size_t GetHashCode() const;
  // "<profile>-<activity>-<item>"; a missing part adds nothing.
  std::string ToString() const;

 private:
  std::optional<std::string> profileID, activityID, itemID;
};

class PhotoRecordID {
 public:
  // For the JSON reader only.
  PhotoRecordID() = default;
  // Both keys missing: ArgumentException "remoteFileKey and localFileKey cannot both be null.".
  PhotoRecordID(std::optional<std::string> remoteFileKey, std::optional<std::string> localFileKey);
  bool operator==(const PhotoRecordID&) const = default;
  auto operator<=>(const PhotoRecordID&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  // Read-only once made. FileKey: the remote key when there is one, else the local key.
  std::optional<std::string> FileKey, RemoteFileKey, LocalFileKey;
  VESK_RECORD(PhotoRecordID, FileKey, RemoteFileKey, LocalFileKey)
};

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
using Scores = std::vector<Score>;

// A key names a device file only when it is one or more plain segments (letters, digits, '.', '_',
// '-'; none empty, "." or "..") joined by '/'.
bool IsSafeFileKey(const std::optional<std::string>& key);

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Mappers {

class WritingScoreMapper {
 public:
  // A "LOCAL_FILE_KEY" that is not a text is an invalid-cast error.
  static Model::WritingPortfolio::Score ToModel(const VeskHandwritingModule::WritingScore& record,
                                                const std::optional<std::string>& profileID,
                                                const std::optional<std::string>& activityID,
                                                const std::optional<std::string>& itemID);
  static Model::WritingPortfolio::Scores ToModels(
      const std::vector<VeskHandwritingModule::WritingScore>* records,
      const std::optional<std::string>& profileID, const std::optional<std::string>& activityID,
      const std::optional<std::string>& itemID);
};

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;
using Model::WritingPortfolio::WritingCategoryID;

class IWritingScoreDataSource {
 public:
  virtual ~IWritingScoreDataSource() = default;
  virtual Engine::Task<void> AddAsync(Score score) = 0;
  virtual Engine::Task<Scores> GetWritingScoresAsync(const std::string& profileID,
                                                     const std::string& activityID, const std::string& itemID,
                                                     Engine::CancellationToken token) = 0;
  virtual void Save() = 0;
};

class IWritingScoreRepository {
 public:
  virtual ~IWritingScoreRepository() = default;
  virtual Engine::Task<void> AddAsync(Score writingScore) = 0;
  virtual Engine::Task<Scores> GetAsync(const std::string& profileId, const std::string& activityId,
                                        const std::string& itemId, Engine::CancellationToken token) = 0;
  virtual void Save() = 0;
};

// The service's records by create time; adding and saving do nothing.
class VeskHandwritingWritingScoreDataSource final : public IWritingScoreDataSource {
 public:
  explicit VeskHandwritingWritingScoreDataSource(
      std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> client)
      : client(std::move(client)) {}
  Engine::Task<void> AddAsync(Score) override { return Engine::Task<>::CompletedTask(); }
  Engine::Task<Scores> GetWritingScoresAsync(const std::string& profileID, const std::string& activityID,
                                             const std::string& itemID,
                                             Engine::CancellationToken token) override;
  void Save() override {}

 private:
  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> client;
};

using ScoreCache =
    Services::ICache<WritingCategoryID, std::vector<Model::WritingPortfolio::WritingScoreModel>>;

// Online: the service's records replace the device's ones of the same local key; offline: the
// cache's list. Additions reach the disk at Save.
class CachedVeskHandwritingWritingScoreDataSource final : public IWritingScoreDataSource {
 public:
  CachedVeskHandwritingWritingScoreDataSource(
      std::shared_ptr<IWritingScoreDataSource> inner,
      std::shared_ptr<VeskWeb::OnlineStatusExecutionSelector> selector, std::shared_ptr<ScoreCache> cache)
      : inner(std::move(inner)), selector(std::move(selector)), cache(std::move(cache)) {}
  Engine::Task<void> AddAsync(Score score) override;
  Engine::Task<Scores> GetWritingScoresAsync(const std::string& profileID, const std::string& activityID,
                                             const std::string& itemID,
                                             Engine::CancellationToken token) override;
  void Save() override { cache->Save(); }

 private:
  std::shared_ptr<IWritingScoreDataSource> inner;
  std::shared_ptr<VeskWeb::OnlineStatusExecutionSelector> selector;
  std::shared_ptr<ScoreCache> cache;
};

class WritingScoreRepository final : public IWritingScoreRepository {
 public:
  explicit WritingScoreRepository(std::shared_ptr<IWritingScoreDataSource> source)
      : source(std::move(source)) {}
  Engine::Task<void> AddAsync(Score writingScore) override {
    return source->AddAsync(std::move(writingScore));
  }
  Engine::Task<Scores> GetAsync(const std::string& profileId, const std::string& activityId,
                                const std::string& itemId, Engine::CancellationToken token) override {
    return source->GetWritingScoresAsync(profileId, activityId, itemId, token);
  }
  void Save() override { source->Save(); }

 private:
  std::shared_ptr<IWritingScoreDataSource> source;
};

}  // namespace VazDashboard::Repository::WritingScoreRepository
