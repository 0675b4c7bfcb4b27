/*
 * Keeps each category's writing scores in the shared cache and merges the service's answer into
 * them. A read builds an online and an offline path and lets the selector run them: the first asks
 * the inner source and writes the merged list back, the second only reads the cache. AddAsync
 * appends to the same cached list without calling the inner source, so a later online read merges
 * with what was added here.
 */
#include "dashboard/data/handwriting/CachedVeskHandwritingWritingScoreDataSource.h"

#include <algorithm>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/WritingCategoryID.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Repository::WritingScoreRepository {

using Model::WritingPortfolio::WritingScoreModel;

using List = std::vector<WritingScoreModel>;

// Makes new objects on each call, so the items handed out are not the ones in the cached list.
static Scores Shared(const List& list) {
  Scores scores;
  for (const auto& item : list) scores.push_back(std::make_shared<WritingScoreModel>(item));
  return scores;
}

Engine::Task<void> CachedVeskHandwritingWritingScoreDataSource::AddAsync(Score score) {
  const WritingCategoryID category(score->ProfileID, score->ActivityID, score->ItemID);
  List list;
  // A miss starts from an empty list, so the first score of a category creates its entry.
  if (!cache->TryGetValue(category, list)) list.clear();
  list.push_back(*score);
  cache->Set(category, list);
  return Engine::Task<>::CompletedTask();
}

Engine::Task<Scores> CachedVeskHandwritingWritingScoreDataSource::GetWritingScoresAsync(
    const std::string& profileID, const std::string& activityID, const std::string& itemID,
    Engine::CancellationToken token) {
  const WritingCategoryID category(profileID, activityID, itemID);
  auto store = cache;
  auto source = inner;
  // The copies of the cache and source pointers, and of the ids behind the reference parameters,
  // let this run after the call has returned and without this object.
  std::function<Engine::Task<Scores>()> online = [=]() {
    return Then(source->GetWritingScoresAsync(profileID, activityID, itemID, token),
                [store, category, token](const Scores& remote) {
                  // A cancelled read gives an empty list and leaves the cache as it was.
                  if (token.IsCancellationRequested()) return Scores{};
                  List list;
                  if (store->TryGetValue(category, list)) {
                    // Kept A and B with an answer of B and C become A, B, C, where B is the
                    // service's record. Two missing local keys also count as equal.
                    std::erase_if(list, [&](const WritingScoreModel& kept) {
                      return std::any_of(remote.begin(), remote.end(), [&](const Score& r) {
                        return r->PhotoRecordID.LocalFileKey == kept.PhotoRecordID.LocalFileKey;
                      });
                    });
                  } else {
                    list.clear();
                  }
                  for (const auto& r : remote) list.push_back(*r);
                  store->Set(category, list);
                  return Shared(list);
                });
  };
  std::function<Scores()> offline = [store, category]() {
    List list;
    if (!store->TryGetValue(category, list)) return Scores{};
    return Shared(list);
  };
  return selector->DoAsync<Scores>(online, offline, true);
}

}  // namespace VazDashboard::Repository::WritingScoreRepository
