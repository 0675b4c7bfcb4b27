#pragma once
// Random phoneme statistics for the mock mode.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Configuration {
// Declared only by name, which is enough for a shared_ptr member and keeps the registry's header
// out of this one.
class IPhonemeConfigRegistry;
}

namespace VazDashboard::Repository::PhonemeStatistics {

// Made once per profile and then reused.
class RandomPhonemeStatisticsDataSource final : public IPhonemeStatisticsDataSource {
 public:
  // Both must be non-null; GetAsync uses them without a check.
  RandomPhonemeStatisticsDataSource(std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes,
                                    std::shared_ptr<Services::IPhonemeSchedulerService> scheduler)
      : phonemes(std::move(phonemes)), scheduler(std::move(scheduler)) {}
  Engine::Task<Statistics> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Statistics>> GetAllAsync() override;

 private:
  std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes;
  std::shared_ptr<Services::IPhonemeSchedulerService> scheduler;
  // Models by profile id, shared with the callers: a change one of them makes is seen by the
  // others.
  std::map<std::string, Statistics> made;
};

}  // namespace VazDashboard::Repository::PhonemeStatistics
