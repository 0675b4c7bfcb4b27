/*
 * Keeps factories in a map keyed by type and contract name and runs the matching one at each
 * request; a lazy singleton is an ordinary registration whose factory remembers its outcome.
 */
#include "dashboard/core/IDependencyResolver.h"

#include <exception>
#include <mutex>

#include "dashboard/core/DefaultDependencyResolver.h"

namespace VazDashboard::Ioc {

// Registering the same key again replaces the factory; no contract and an empty name share one
// key.
void DefaultDependencyResolver::Register(ServiceFactory factory, std::type_index serviceType,
                                         const Contract& contract) {
  (*registry)[{serviceType, contract.value_or(std::string())}] = std::move(factory);
}

std::any DefaultDependencyResolver::GetService(std::type_index serviceType, const Contract& contract) {
  auto found = registry->find({serviceType, contract.value_or(std::string())});
  if (found == registry->end() || !found->second) return {};
  return found->second();
}

void RegisterLazySingleton(IDependencyResolver& resolver, ServiceFactory factory, std::type_index serviceType,
                           const Contract& contract) {
  struct Lazy {
    std::once_flag once;
    ServiceFactory factory;
    std::any value;
    std::exception_ptr error;
  };
  // Shared, so that every copy of the registered function sees one flag and one result.
  auto lazy = std::make_shared<Lazy>();
  lazy->factory = std::move(factory);
  resolver.Register(
      [lazy]() -> std::any {
        std::call_once(lazy->once, [&] {
          try {
            lazy->value = lazy->factory();
          } catch (...) {
            // Kept rather than thrown: call_once would leave its flag unset and run the factory
            // again next time.
            lazy->error = std::current_exception();
          }
          lazy->factory = nullptr;
        });
        if (lazy->error) std::rethrow_exception(lazy->error);
        return lazy->value;
      },
      serviceType, contract);
}

}  // namespace VazDashboard::Ioc
