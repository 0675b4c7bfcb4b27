/*
 * Asks the handwriting client for one category's records, maps them to models and sorts them by
 * create time.
 */
#include "dashboard/data/handwriting/VeskHandwritingWritingScoreDataSource.h"

#include <algorithm>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Repository::WritingScoreRepository {

// A missing client gives a failed task instead of a throw, so callers meet the error where they
// handle the task. The token is not looked at here.
Engine::Task<Scores> VeskHandwritingWritingScoreDataSource::GetWritingScoresAsync(
    const std::string& profileID, const std::string& activityID, const std::string& itemID,
    Engine::CancellationToken) {
  // Without a handwriting service (the host makes none offline) the request fails.
  if (!client)
    return Engine::Task<Scores>::FromException(
        std::make_exception_ptr(Engine::InvalidOperationException("There is no handwriting service.")));
  // The ids are copied into the continuation, as the references may be gone when the answer comes.
  return Then(
      client->GetWritingScoresAsync(profileID, activityID, itemID),
      [profileID, activityID, itemID](const std::vector<VeskHandwritingModule::WritingScore>& records) {
        auto models = Mappers::WritingScoreMapper::ToModels(&records, profileID, activityID, itemID);
        // Stable, so records with the same create time keep the order the mapper gave them.
        std::stable_sort(models.begin(), models.end(),
                         [](const Score& a, const Score& b) { return a->CreateTime < b->CreateTime; });
        return models;
      });
}

}  // namespace VazDashboard::Repository::WritingScoreRepository
