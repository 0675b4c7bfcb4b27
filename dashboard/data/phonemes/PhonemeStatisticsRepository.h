/*
 * Gives pages one way to load a child's phoneme statistics, whichever source stands behind it. The
 * narrow interface is joined to the generic BaseRepository, which receives the source and does the
 * loading.
 */
#pragma once
// The repository of phoneme statistics (with `IPhonemeStatisticsRepository`).
#include <memory>
#include <string>

#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::PhonemeStatistics {

using Model::PhonemeStatisticsModel;

class IPhonemeStatisticsRepository {
 public:
  virtual ~IPhonemeStatisticsRepository() = default;
  // Default arguments follow the static type of the caller's pointer, so the override must repeat
  // the same value.
  virtual Engine::Task<Statistics> GetAsync(const std::string& profileID, bool forceRefresh = false) = 0;
};

class PhonemeStatisticsRepository final : public IPhonemeStatisticsRepository,
                                          public BaseRepository<PhonemeStatisticsModel, std::string> {
 public:
  explicit PhonemeStatisticsRepository(std::shared_ptr<IPhonemeStatisticsDataSource> source)
      : BaseRepository(std::move(source)) {}
  Engine::Task<Statistics> GetAsync(const std::string& profileID, bool forceRefresh = false) override {
    // The qualified name is needed: a plain GetAsync would call this override again without end.
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
};

}  // namespace VazDashboard::Repository::PhonemeStatistics
