/*
 * Keeps photo records in a map in memory and touches no file: adding makes up the paths from the
 * file key, and a lookup gives back what was added under the same id.
 */
#include "dashboard/data/handwriting/MockWritingPortfolioDataSource.h"

#include <filesystem>

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "engine/device/VeskMedia.h"
#include "platform/runtime/Task.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard::Services::WritingPortfolio {

namespace fs = std::filesystem;

}  // namespace VazDashboard::Services::WritingPortfolio

namespace VazDashboard::Repository::WritingPortfolio {

namespace fs = std::filesystem;

Engine::Task<void> MockWritingPortfolioDataSource::AddAsync(Score writingScore, const std::string&) {
  const auto& id = writingScore->PhotoRecordID;
  // Key "a.jpg" gives "a.jpg" and "a.jpg_thumb" under "portfolio_path"; a second add with the same
  // id replaces the record.
  const auto path = (fs::path("portfolio_path") / id.FileKey.value_or("")).string();
  records[id] = std::make_shared<PhotoRecordModel>(id, path, path + "_thumb");
  return Engine::Task<>::CompletedTask();
}

// The map compares all three keys, so a record added with only a local key is not found once the
// id also has a remote key. An unknown id gives a null record.
Engine::Task<Record> MockWritingPortfolioDataSource::GetAsync(const PhotoRecordID& id) {
  auto found = records.find(id);
  return Engine::Task<>::FromResult(found == records.end() ? Record() : found->second);
}

}  // namespace VazDashboard::Repository::WritingPortfolio
