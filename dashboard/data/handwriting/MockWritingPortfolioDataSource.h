#pragma once
// Fixed sample writing portfolio for the mock mode and the tests.
#include <map>
#include <string>

#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WritingPortfolio {

using Model::WritingPortfolio::PhotoRecordID;
using Model::WritingPortfolio::Score;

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
