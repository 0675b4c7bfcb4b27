/*
 * Forwards every call to one photo data source whose ownership it shares, so callers depend only
 * on the repository interface. It keeps no cache and handles no errors itself: the source's task,
 * result or failure reaches the caller as it is.
 */
#pragma once
// Stores and loads the child's handwriting photos and their thumbnails, for the handwriting gallery.
#include <memory>
#include <string>

#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WritingPortfolio {

using Model::WritingPortfolio::PhotoRecordID;
using Model::WritingPortfolio::Score;

class WritingPortfolioRepository final : public IWritingPortfolioRepository {
 public:
  // Inside the parentheses `source` is the parameter, which hides the field of the same name. The
  // pointer must not be null, because every method dereferences it without a check.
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

}  // namespace VazDashboard::Repository::WritingPortfolio
