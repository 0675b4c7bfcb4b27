#pragma once
// The base of the repositories: a data source read through.
#include <memory>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/IDataSource.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository {

template <class M, class K>
class BaseRepository {
 public:
  explicit BaseRepository(std::shared_ptr<IDataSource<M, K>> dataSource)
      : dataSource(std::move(dataSource)) {}
  virtual ~BaseRepository() = default;

  // The data source's answer; forceRefresh has no effect here.
  virtual Engine::Task<std::shared_ptr<M>> GetAsync(const K& id, bool forceRefresh = false) {
    (void)forceRefresh;
    return dataSource->GetAsync(id);
  }
  virtual Engine::Task<std::vector<std::shared_ptr<M>>> GetAllAsync(bool forceRefresh = false) {
    (void)forceRefresh;
    return dataSource->GetAllAsync();
  }

 private:
  std::shared_ptr<IDataSource<M, K>> dataSource;
};

}  // namespace VazDashboard::Repository
