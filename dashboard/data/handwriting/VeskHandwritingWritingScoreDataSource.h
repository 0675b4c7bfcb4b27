/*
 * Declares the read-only end of the writing-score sources: reads go to the handwriting client,
 * while adding and saving succeed without effect so that the class still fits the common
 * interface.
 */
#pragma once
// Writing scores read from the handwriting service.
#include <memory>
#include <string>

#include "dashboard/data/handwriting/IWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace VeskHandwritingModule {
class IVeskHandwriting;
}

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;

// The service's records by create time; adding and saving do nothing.
class VeskHandwritingWritingScoreDataSource final : public IWritingScoreDataSource {
 public:
  // The client may be null; the object can still be made, and only reading scores then fails.
  explicit VeskHandwritingWritingScoreDataSource(
      std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> client)
      : client(std::move(client)) {}
  // The score is dropped, and the finished task lets callers that chain on it go on.
  Engine::Task<void> AddAsync(Score) override { return Engine::Task<>::CompletedTask(); }
  // The result is a new list on each call, since nothing is kept between reads.
  Engine::Task<Scores> GetWritingScoresAsync(const std::string& profileID, const std::string& activityID,
                                             const std::string& itemID,
                                             Engine::CancellationToken token) override;
  void Save() override {}

 private:
  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> client;
};

}  // namespace VazDashboard::Repository::WritingScoreRepository
