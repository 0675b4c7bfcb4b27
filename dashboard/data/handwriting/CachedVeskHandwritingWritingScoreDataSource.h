#pragma once
// Writing scores of the handwriting service, cached.
#include <memory>
#include <string>

#include "dashboard/data/handwriting/IWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace VeskWeb {
class OnlineStatusExecutionSelector;
}

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;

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

}  // namespace VazDashboard::Repository::WritingScoreRepository
