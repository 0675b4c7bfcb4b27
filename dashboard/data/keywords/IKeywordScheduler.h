#pragma once
// What the keyword scheduler popups call to add keywords to the child's re-teach schedule or take
// them off it.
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
