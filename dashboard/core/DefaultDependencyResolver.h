#pragma once
// The dashboard's registry of object factories, keyed by a service type and a contract name. A
// contract of none and the empty contract name the same entry; look-up is an exact match on the
// pair, with no fallback to another contract or to base types.
//
//   VazDashboard::Ioc::DefaultDependencyResolver resolver;
//   Register<HomeView>(resolver, [] { return std::make_shared<HomeView>(); });
//   std::shared_ptr<HomeView> view = GetService<HomeView>(resolver);  // a new view on each call
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "dashboard/core/IDependencyResolver.h"

namespace VazDashboard::Ioc {

class DefaultDependencyResolver : public IDependencyResolver {
 public:
  using Registry = std::map<std::pair<std::type_index, std::string>, ServiceFactory>;

  DefaultDependencyResolver() : registry(std::make_shared<Registry>()) {}

  void Register(ServiceFactory factory, std::type_index serviceType,
                const Contract& contract = std::nullopt) override;
  std::any GetService(std::type_index serviceType, const Contract& contract = std::nullopt) override;

 protected:
  // Uses the given map; none makes a new empty one.
  explicit DefaultDependencyResolver(std::shared_ptr<Registry> map)
      : registry(map ? std::move(map) : std::make_shared<Registry>()) {}

 private:
  std::shared_ptr<Registry> registry;
};

}  // namespace VazDashboard::Ioc
