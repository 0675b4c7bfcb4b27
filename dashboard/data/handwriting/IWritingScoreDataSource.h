#pragma once
// The source that adds a child's handwriting photo records and lists them per activity item, for
// the handwriting gallery.
#include <string>

#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;

class IWritingScoreDataSource {
 public:
  virtual ~IWritingScoreDataSource() = default;
  virtual Engine::Task<void> AddAsync(Score score) = 0;
  virtual Engine::Task<Scores> GetWritingScoresAsync(const std::string& profileID,
                                                     const std::string& activityID, const std::string& itemID,
                                                     Engine::CancellationToken token) = 0;
  virtual void Save() = 0;
};

}  // namespace VazDashboard::Repository::WritingScoreRepository
