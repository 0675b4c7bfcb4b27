/*
 * Gives callers one interface for adding, listing and saving writing scores, and implements it by
 * handing each call to a shared data source. It does no merging, ordering or caching of its own,
 * so what a listing contains and when changes are stored depend on the source.
 */
#pragma once
// The repository of writing score (with `IWritingScoreRepository`).
#include <memory>
#include <string>

#include "dashboard/data/handwriting/IWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::Score;
using Model::WritingPortfolio::Scores;

class IWritingScoreRepository {
 public:
  // Virtual, so an implementation can be destroyed correctly through a pointer to this interface.
  virtual ~IWritingScoreRepository() = default;
  virtual Engine::Task<void> AddAsync(Score writingScore) = 0;
  // The three ids have the same type, so the compiler won't notice a swapped pair; the order is
  // profile, activity, item.
  virtual Engine::Task<Scores> GetAsync(const std::string& profileId, const std::string& activityId,
                                        const std::string& itemId, Engine::CancellationToken token) = 0;
  virtual void Save() = 0;
};

class WritingScoreRepository final : public IWritingScoreRepository {
 public:
  // `source` must not be null, as each call dereferences it directly.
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
