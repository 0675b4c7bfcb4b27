/*
 * Joins the photo files and their score records behind one interface for the portfolio pages.
 * Reads pass straight through to one of the two repositories, while adding a photo uses both in a
 * fixed order. The service keeps no state besides the two shared pointers.
 */
#pragma once
// The writing portfolio photo service (with `IWritingPortfolioPhotoService`).
#include <memory>
#include <string>

#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/handwriting/WritingScoreRepository.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Services::WritingPortfolio {

class IWritingPortfolioPhotoService {
 public:
  virtual ~IWritingPortfolioPhotoService() = default;
  // The task can succeed with a null record when there is no photo to be had, so test the pointer
  // before use.
  virtual Engine::Task<Repository::WritingPortfolio::Record> GetPhotoRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) = 0;
  // Asks for the small image only; the record's photo location may name a file that is not there.
  virtual Engine::Task<Repository::WritingPortfolio::Record> GetThumbnailRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) = 0;
  // The score must carry the photo's key, which decides where the image is stored. With the
  // on-device source the file at imagePath is moved away.
  virtual Engine::Task<void> AddPhotoAsync(Model::WritingPortfolio::Score writingScore,
                                           const std::string& imagePath) = 0;
  virtual Engine::Task<Model::WritingPortfolio::Scores> GetWritingScoresAsync(
      const std::string& profileID, const std::string& activityID, const std::string& itemID,
      Engine::CancellationToken token) = 0;
  // Counts full photos only, not thumbnails, and takes scores without a known size as 0, so the
  // real download can be larger.
  virtual int64_t GetTotalDownloadSize(const Model::WritingPortfolio::Scores& writingScores) = 0;
};

class WritingPortfolioPhotoService final : public IWritingPortfolioPhotoService {
 public:
  // Both repositories must be set, as the methods use them without a null check.
  WritingPortfolioPhotoService(
      std::shared_ptr<Repository::WritingPortfolio::IWritingPortfolioRepository> photos,
      std::shared_ptr<Repository::WritingScoreRepository::IWritingScoreRepository> scores)
      : photos(std::move(photos)), scores(std::move(scores)) {}
  Engine::Task<Repository::WritingPortfolio::Record> GetPhotoRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) override {
    return photos->GetAsync(id);
  }
  Engine::Task<Repository::WritingPortfolio::Record> GetThumbnailRecordAsync(
      const Model::WritingPortfolio::PhotoRecordID& id) override {
    return photos->GetThumbnailAsync(id);
  }
  // The record joins its category, the photo is stored and uploaded, then the records are saved.
  Engine::Task<void> AddPhotoAsync(Model::WritingPortfolio::Score writingScore,
                                   const std::string& imagePath) override;
  // The token goes on to the score repository, so what a cancelled read returns is decided there.
  Engine::Task<Model::WritingPortfolio::Scores> GetWritingScoresAsync(
      const std::string& profileID, const std::string& activityID, const std::string& itemID,
      Engine::CancellationToken token) override {
    return scores->GetAsync(profileID, activityID, itemID, token);
  }
  // The sizes of the photos not on the device.
  int64_t GetTotalDownloadSize(const Model::WritingPortfolio::Scores& writingScores) override;

 private:
  // Shared because the continuations of AddPhotoAsync hold both repositories as well and may
  // outlive this object.
  std::shared_ptr<Repository::WritingPortfolio::IWritingPortfolioRepository> photos;
  std::shared_ptr<Repository::WritingScoreRepository::IWritingScoreRepository> scores;
};

}  // namespace VazDashboard::Services::WritingPortfolio
