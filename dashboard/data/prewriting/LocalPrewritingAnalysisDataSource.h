#pragma once
// Prewriting analysis read from the learning records.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Repository::PrewritingAnalysis {

// From the day before this week's first day (or the first record's day, when later) through
// today, one query per local calendar day, on the calling thread.
class LocalPrewritingAnalysisDataSource final : public IPrewritingAnalysisDataSource {
 public:
  LocalPrewritingAnalysisDataSource(std::shared_ptr<::VeskData::IVeskData> veskData,
                                    Engine::DayOfWeek firstDayOfWeek)
      : veskData(std::move(veskData)), firstDayOfWeek(firstDayOfWeek) {}
  Engine::Task<Analysis> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Analysis>> GetAllAsync() override;

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
  Engine::DayOfWeek firstDayOfWeek;
};

}  // namespace VazDashboard::Repository::PrewritingAnalysis
