/*
 * Declares a data source for child profiles that holds nothing but the host's provider and asks it
 * again on each GetAsync, with no cache here.
 */
#pragma once
// Profile read from the learning records.
#include <memory>
#include <string>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::Profile {

using Model::ProfileInformationModel;

class LocalProfileDataSource : public IDataSource<ProfileInformationModel, std::string> {
 public:
  explicit LocalProfileDataSource(std::shared_ptr<IProfileDataProvider> provider)
      : provider(std::move(provider)) {}
  Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string& profileID) override;
  // Returns a failed task; the provider offers lookups by a single profile ID only.
  Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> GetAllAsync() override;

 private:
  // Shared, so the provider lives at least as long as this source.
  std::shared_ptr<IProfileDataProvider> provider;
};

}  // namespace VazDashboard::Repository::Profile
