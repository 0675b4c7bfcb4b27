#pragma once
// The dashboard's registry of object factories, keyed by a service type and a contract name. A
// contract of none and the empty contract name the same entry; look-up is an exact match on the
// pair, with no fallback to another contract or to base types.
//
//   VazDashboard::Ioc::DefaultDependencyResolver resolver;
//   Register<HomeView>(resolver, [] { return std::make_shared<HomeView>(); });
//   std::shared_ptr<HomeView> view = GetService<HomeView>(resolver);  // a new view on each call
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/runtime/Errors.h"

namespace VazDashboard::Ioc {

// A stored object is of another type than the one asked for.
class InvalidCastException : public Engine::Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const noexcept override { return "InvalidCastException"; }
};

// Objects are std::any values holding a std::shared_ptr of their type; an empty std::any is none.
using ServiceFactory = std::function<std::any()>;
using Contract = std::optional<std::string>;

class IDependencyResolver {
 public:
  virtual ~IDependencyResolver() = default;
  virtual void Register(ServiceFactory factory, std::type_index serviceType,
                        const Contract& contract = std::nullopt) = 0;
  // What the factory stored under the key makes (a new call each time), or none when nothing is stored.
  virtual std::any GetService(std::type_index serviceType, const Contract& contract = std::nullopt) = 0;
};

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

// Registers under T a factory of T objects.
template <class T, class F>
void Register(IDependencyResolver& resolver, F factory, const Contract& contract = std::nullopt) {
  resolver.Register([factory = std::move(factory)]() -> std::any { return std::shared_ptr<T>(factory()); },
                    std::type_index(typeid(T)), contract);
}

// The T registered under the contract, or null when none is; InvalidCastException when the stored
// factory makes an object of another type.
template <class T>
std::shared_ptr<T> GetService(IDependencyResolver& resolver, const Contract& contract = std::nullopt) {
  std::any found = resolver.GetService(std::type_index(typeid(T)), contract);
  if (!found.has_value()) return nullptr;
  if (auto* object = std::any_cast<std::shared_ptr<T>>(&found)) return *object;
  throw InvalidCastException(std::string("Unable to cast object of type '") + found.type().name() +
                             "' to type '" + typeid(std::shared_ptr<T>).name() + "'.");
}

// Registers a factory whose object is made once, on the first request (also when requests race),
// and returned to every later request; a failed first make fails every later request alike.
void RegisterLazySingleton(IDependencyResolver& resolver, ServiceFactory factory, std::type_index serviceType,
                           const Contract& contract = std::nullopt);

}  // namespace VazDashboard::Ioc
