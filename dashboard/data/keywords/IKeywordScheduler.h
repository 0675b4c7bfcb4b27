#pragma once
// The interface of the keyword scheduler.
#include <string>
#include <vector>

namespace VazDashboard::Services {

class IKeywordScheduler {
 public:
  virtual ~IKeywordScheduler() = default;
  virtual void AddToSchedule(const std::vector<std::string>& keywords) = 0;
  virtual void RemoveFromSchedule(const std::vector<std::string>& keywords) = 0;
};

}  // namespace VazDashboard::Services
