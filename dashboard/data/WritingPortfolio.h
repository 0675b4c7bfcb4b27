#pragma once
// The photos of the child's writing on the device, one folder named by photo key: fetched from
// the handwriting service when missing, thumbnailed and uploaded when taken on the device, and
// renamed from the device's key to the service's once it is known; a photo service on top that
// joins them with the writing-score records and tells how much a page would download.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/IHasUniqueID.h"
#include "dashboard/data/WritingScores.h"
#include "platform/runtime/Task.h"

namespace VeskHandwritingModule {
class IVeskHandwriting;
}

namespace VazDashboard::Services {
class IThumbnailCreator;
}

namespace VazDashboard::Services::WritingPortfolio {

class StoredFileLocation {
 public:
  explicit StoredFileLocation(std::string path) : path(std::move(path)) {}
  const std::string& Path() const { return path; }
  std::string Extension() const;
  std::string FileName() const;
  std::string FileNameWithoutExtension() const;
  std::string Directory() const;
  bool Exists() const;
  bool operator==(const StoredFileLocation&) const = default;

 private:
  std::string path;
};

}  // namespace VazDashboard::Services::WritingPortfolio

namespace VazDashboard::Model::WritingPortfolio {

class PhotoRecordModel : public CommonInterfaces::IHasUniqueID<PhotoRecordID> {
 public:
  PhotoRecordModel(PhotoRecordID id, std::string photoPath, std::string thumbnailPath)
      : id(std::move(id)), photo(std::move(photoPath)), thumbnail(std::move(thumbnailPath)) {}
  const PhotoRecordID& ID() const override { return id; }
  const Services::WritingPortfolio::StoredFileLocation& PhotoLocation() const { return photo; }
  const Services::WritingPortfolio::StoredFileLocation& ThumbnailLocation() const { return thumbnail; }

 private:
  PhotoRecordID id;
  Services::WritingPortfolio::StoredFileLocation photo, thumbnail;
};

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Repository::WritingPortfolio {

using Model::WritingPortfolio::PhotoRecordID;
using Model::WritingPortfolio::PhotoRecordModel;
using Model::WritingPortfolio::Score;
using Record = std::shared_ptr<PhotoRecordModel>;
// The photo's path of a file key; none for a key that names no file of the folder.
using ImagePathFactory = std::function<std::optional<std::string>(const std::string& fileKey)>;

// Keys of plain segments joined by '/', joined to "<root>/<folder>"; the root is read each time.
ImagePathFactory PortfolioPathFactory(std::function<std::string()> root,
                                      std::string folder = "WritingPortfolio");

class IWritingPortfolioDataSource {
 public:
  virtual ~IWritingPortfolioDataSource() = default;
  virtual Engine::Task<void> AddAsync(Score writingScore, const std::string& currentPhotoPath) = 0;
  virtual Engine::Task<Record> GetAsync(const PhotoRecordID& id) = 0;
  virtual Engine::Task<Record> GetThumbnailAsync(const PhotoRecordID& id) = 0;
  virtual bool IsCached(const PhotoRecordID& id) = 0;
};
using IWritingPortfolioRepository = IWritingPortfolioDataSource;

// A key the path factory refuses is logged: lookups give none, adding fails, and no file is
// deleted, moved or written for it.
class WritingPortfolioDataSource final : public IWritingPortfolioDataSource {
 public:
  static constexpr int MaxWidthHeight = 512;
  WritingPortfolioDataSource(std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> client,
                             ImagePathFactory imagePathFactory,
                             std::shared_ptr<Services::IThumbnailCreator> thumbnailCreator)
      : client(std::move(client)),
        imagePathFactory(std::move(imagePathFactory)),
        thumbnailCreator(std::move(thumbnailCreator)) {}
  Engine::Task<void> AddAsync(Score writingScore, const std::string& currentPhotoPath) override;
  Engine::Task<Record> GetAsync(const PhotoRecordID& id) override;
  Engine::Task<Record> GetThumbnailAsync(const PhotoRecordID& id) override;
  bool IsCached(const PhotoRecordID& id) override { return FindStoredPhoto(id) != nullptr; }

 private:
  std::optional<std::string> PathOf(const std::optional<std::string>& key) const;
  Record FindStoredPhoto(const PhotoRecordID& id);
  Record FindStoredThumbnail(const PhotoRecordID& id);

  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> client;
  ImagePathFactory imagePathFactory;
  std::shared_ptr<Services::IThumbnailCreator> thumbnailCreator;
};

class WritingPortfolioRepository final : public IWritingPortfolioRepository {
 public:
  explicit WritingPortfolioRepository(std::shared_ptr<IWritingPortfolioDataSource> source)
      : source(std::move(source)) {}
  Engine::Task<void> AddAsync(Score s, const std::string& path) override {
    return source->AddAsync(std::move(s), path);
  }
  Engine::Task<Record> GetAsync(const PhotoRecordID& id) override { return source->GetAsync(id); }
  Engine::Task<Record> GetThumbnailAsync(const PhotoRecordID& id) override {
    return source->GetThumbnailAsync(id);
  }
  bool IsCached(const PhotoRecordID& id) override { return source->IsCached(id); }

 private:
  std::shared_ptr<IWritingPortfolioDataSource> source;
};

// In memory only; every id counts as on the device.
class MockWritingPortfolioDataSource final : public IWritingPortfolioDataSource {
 public:
  Engine::Task<void> AddAsync(Score writingScore, const std::string& currentPhotoPath) override;
  Engine::Task<Record> GetAsync(const PhotoRecordID& id) override;
  Engine::Task<Record> GetThumbnailAsync(const PhotoRecordID& id) override { return GetAsync(id); }
  bool IsCached(const PhotoRecordID&) override { return true; }

 private:
  std::map<PhotoRecordID, Record> records;
};

}  // namespace VazDashboard::Repository::WritingPortfolio

namespace VazDashboard::Services::WritingPortfolio {

class IWritingPortfolioPhotoService {
 public:
  virtual ~IWritingPortfolioPhotoService() = default;
  virtual Engine::Task<Repository::WritingPortfolio::Record> GetPhotoRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) = 0;
  virtual Engine::Task<Repository::WritingPortfolio::Record> GetThumbnailRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) = 0;
  virtual Engine::Task<void> AddPhotoAsync(Model::WritingPortfolio::Score writingScore,
                                           const std::string& imagePath) = 0;
  virtual Engine::Task<Model::WritingPortfolio::Scores> GetWritingScoresAsync(
      const std::string& profileID, const std::string& activityID, const std::string& itemID,
      Engine::CancellationToken token) = 0;
  virtual int64_t GetTotalDownloadSize(const Model::WritingPortfolio::Scores& writingScores) = 0;
};

class WritingPortfolioPhotoService final : public IWritingPortfolioPhotoService {
 public:
  WritingPortfolioPhotoService(
      std::shared_ptr<Repository::WritingPortfolio::IWritingPortfolioRepository> photos,
      std::shared_ptr<Repository::WritingScoreRepository::IWritingScoreRepository> scores)
      : photos(std::move(photos)), scores(std::move(scores)) {}
  Engine::Task<Repository::WritingPortfolio::Record> GetPhotoRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) override {
    return photos->GetAsync(id);
  }
  Engine::Task<Repository::WritingPortfolio::Record> GetThumbnailRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) override {
    return photos->GetThumbnailAsync(id);
  }
  // The record joins its category, the photo is stored and uploaded, then the records are saved.
  Engine::Task<void> AddPhotoAsync(Model::WritingPortfolio::Score writingScore,
                                   const std::string& imagePath) override;
  Engine::Task<Model::WritingPortfolio::Scores> GetWritingScoresAsync(
      const std::string& profileID, const std::string& activityID, const std::string& itemID,
      Engine::CancellationToken token) override {
    return scores->GetAsync(profileID, activityID, itemID, token);
  }
  // The sizes of the photos not on the device.
  int64_t GetTotalDownloadSize(const Model::WritingPortfolio::Scores& writingScores) override;

 private:
  std::shared_ptr<Repository::WritingPortfolio::IWritingPortfolioRepository> photos;
  std::shared_ptr<Repository::WritingScoreRepository::IWritingScoreRepository> scores;
};

}  // namespace VazDashboard::Services::WritingPortfolio
