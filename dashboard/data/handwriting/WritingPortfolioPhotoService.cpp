/*
 * Chains the score and photo repositories when a photo is added, and sums what is still to be
 * downloaded.
 */
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"

#include <filesystem>

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "engine/device/VeskMedia.h"
#include "platform/runtime/Task.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard::Services::WritingPortfolio {

Engine::Task<void> WritingPortfolioPhotoService::AddPhotoAsync(Model::WritingPortfolio::Score writingScore,
                                                               const std::string& imagePath) {
  // The continuations hold the repositories themselves, so they do not need this service to be
  // alive.
  auto photoRepository = photos;
  auto scoreRepository = scores;
  return Then(scores->AddAsync(writingScore), [photoRepository, scoreRepository, writingScore, imagePath]() {
    // Save comes last, in the continuation of the photo's add.
    return Then(photoRepository->AddAsync(writingScore, imagePath),
                [scoreRepository]() { scoreRepository->Save(); });
  });
}

int64_t WritingPortfolioPhotoService::GetTotalDownloadSize(
    const Model::WritingPortfolio::Scores& writingScores) {
  int64_t total = 0;
  for (const auto& score : writingScores)
    if (!photos->IsCached(score->PhotoRecordID)) total += score->PhotoSize.value_or(0);
  return total;
}

}  // namespace VazDashboard::Services::WritingPortfolio
