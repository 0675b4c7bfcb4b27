/*
 * A statistics source that holds shared references to the phoneme registry, the records and the
 * scheduler but keeps no results. GetAsync builds a new model on each call, so changes to the
 * records or the schedule show in the next one.
 */
#pragma once
// Phoneme statistics read from the learning records.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Configuration {
class IPhonemeConfigRegistry;
}

namespace VazDashboard::Repository::PhonemeStatistics {

// Over all time, on the calling thread.
class LocalPhonemeStatisticsDataSource final : public IPhonemeStatisticsDataSource {
 public:
  // All three must be non-null, since GetAsync uses them without a check.
  LocalPhonemeStatisticsDataSource(std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes,
                                   std::shared_ptr<::VeskData::IVeskData> veskData,
                                   std::shared_ptr<Services::IPhonemeSchedulerService> scheduler)
      : phonemes(std::move(phonemes)), veskData(std::move(veskData)), scheduler(std::move(scheduler)) {}
  // The work is finished before the call returns. An error from one of the sources is thrown by
  // the call itself, not carried in the task.
  Engine::Task<Statistics> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Statistics>> GetAllAsync() override;

 private:
  std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes;
  std::shared_ptr<::VeskData::IVeskData> veskData;
  std::shared_ptr<Services::IPhonemeSchedulerService> scheduler;
};

}  // namespace VazDashboard::Repository::PhonemeStatistics
