#pragma once
// A repository that keeps every model it loaded by id, so the pages ask the source only once.
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository {

// Keeps every model its base answered, by id; not for overlapping calls on one instance. Only
// derived repositories are made.
template <class M, class K>
requires std::is_base_of_v<CommonInterfaces::IHasUniqueID<K>, std::remove_const_t<M>>
class CachedRepository {
 public:
  virtual ~CachedRepository() = default;

  virtual Engine::Task<std::shared_ptr<M>> GetAsync(const K& id, bool forceRefresh = false) {
    if (!forceRefresh)
      if (auto found = cache->find(id); found != cache->end())
        return Engine::Task<>::FromResult(found->second);
    auto store = cache;
    return Then(repository->GetAsync(id, false), [store, id](const std::shared_ptr<M>& model) {
      if (model) (*store)[id] = model;
      return model;
    });
  }

  // The cached models in the cache's own order; refilled from the base when empty or forced.
  Engine::Task<std::vector<std::shared_ptr<M>>> GetAllAsync(bool forceRefresh = false) {
    if (!cache->empty() && !forceRefresh) return Engine::Task<>::FromResult(Values(*cache));
    auto store = cache;
    return Then(repository->GetAllAsync(false), [store](const std::vector<std::shared_ptr<M>>& models) {
      store->clear();
      for (const auto& model : models)
        if (model) (*store)[model->ID()] = model;
      return Values(*store);
    });
  }

 protected:
  // A new empty dictionary when none is given.
  explicit CachedRepository(std::shared_ptr<BaseRepository<M, K>> repository,
                            std::shared_ptr<std::map<K, std::shared_ptr<M>>> cache = nullptr)
      : repository(std::move(repository)),
        cache(cache ? std::move(cache) : std::make_shared<std::map<K, std::shared_ptr<M>>>()) {}

 private:
  static std::vector<std::shared_ptr<M>> Values(const std::map<K, std::shared_ptr<M>>& map) {
    std::vector<std::shared_ptr<M>> values;
    for (const auto& [id, model] : map) values.push_back(model);
    return values;
  }

  std::shared_ptr<BaseRepository<M, K>> repository;
  std::shared_ptr<std::map<K, std::shared_ptr<M>>> cache;
};

}  // namespace VazDashboard::Repository
