#pragma once
// Puts keywords on, or takes them off, the selected child's re-teach schedule in the learning
// records, for the keyword scheduler popups.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/keywords/IKeywordScheduler.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Repository::Profile {
class IProfileInformationRepository;
}

namespace VazDashboard::Services {

// For the selected profile, through the learning records.
class VeskDataKeywordScheduler final : public IKeywordScheduler {
 public:
  VeskDataKeywordScheduler(std::shared_ptr<::VeskData::IVeskData> veskData,
                           std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles)
      : veskData(std::move(veskData)), profiles(std::move(profiles)) {}
  void AddToSchedule(const std::vector<std::string>& keywords) override;
  void RemoveFromSchedule(const std::vector<std::string>& keywords) override;

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
  std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles;
};

}  // namespace VazDashboard::Services
