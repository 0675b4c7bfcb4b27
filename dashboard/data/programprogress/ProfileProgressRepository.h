/*
 * Offers profile progress by profile ID through a narrow interface, with the work done by the
 * shared `BaseRepository`. The concrete class joins the two, so one object can serve as either
 * type.
 */
#pragma once
// The repository of profile progress (with `IProfileProgressRepository`).
#include <memory>
#include <string>

#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::ProgramProgress {

using ProfileProgressSource = IDataSource<const Model::ProfileProgressModel, std::string>;

class IProfileProgressRepository {
 public:
  virtual ~IProfileProgressRepository() = default;
  // The flag is ignored.
  virtual Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(
      const std::string& profileID, bool forceRefresh) = 0;
};

// Both bases matter: `CachedProfileProgressRepository` takes a `BaseRepository`, while other users
// can depend on the interface alone.
class ProfileProgressRepository final
    : public IProfileProgressRepository,
      public BaseRepository<const Model::ProfileProgressModel, std::string> {
 public:
  explicit ProfileProgressRepository(std::shared_ptr<ProfileProgressSource> source)
      : BaseRepository(std::move(source)) {}
  Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(const std::string& profileID,
                                                                            bool forceRefresh) override {
    // The qualifier is required. A plain `GetAsync` call would resolve to this override and
    // recurse without end.
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
};

}  // namespace VazDashboard::Repository::ProgramProgress
