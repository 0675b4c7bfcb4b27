#pragma once
// Data sources compute or fetch models; repositories are what presenters and services call
// (mostly forwarding); a cached repository keeps what its base answered. Models are held by
// shared pointer; a null model is "none".
#include <memory>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository {

template <class M, class K>
class IDataSource {
 public:
  virtual ~IDataSource() = default;
  virtual Engine::Task<std::shared_ptr<M>> GetAsync(const K& id) = 0;
  virtual Engine::Task<std::vector<std::shared_ptr<M>>> GetAllAsync() = 0;
};

}  // namespace VazDashboard::Repository
