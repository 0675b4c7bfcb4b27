#pragma once
// The source of writing portfolio (with `IWritingPortfolioDataSource`).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/VeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/Task.h"

namespace VeskHandwritingModule {
class IVeskHandwriting;
}

namespace VazDashboard::Services {
class IThumbnailCreator;
}

namespace VazDashboard::Repository::WritingPortfolio {

using Model::WritingPortfolio::PhotoRecordID;
using Model::WritingPortfolio::Score;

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

}  // namespace VazDashboard::Repository::WritingPortfolio
