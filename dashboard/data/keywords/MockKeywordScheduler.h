#pragma once
// The keyword scheduler of the mock-data dashboard: logs the keywords it is given and schedules
// nothing.
#include <string>
#include <vector>

#include "dashboard/data/keywords/IKeywordScheduler.h"

namespace VazDashboard::Services {

// Changes nothing; logs each keyword.
class MockKeywordScheduler final : public IKeywordScheduler {
 public:
  void AddToSchedule(const std::vector<std::string>& keywords) override;
  void RemoveFromSchedule(const std::vector<std::string>& keywords) override;
};

}  // namespace VazDashboard::Services
