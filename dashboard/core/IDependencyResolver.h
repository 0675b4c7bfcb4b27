#pragma once
// A registry of object factories by type and contract name, from which the view resolver makes
// the dashboard's views.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "dashboard/core/InvalidCastException.h"

namespace VazDashboard::Ioc {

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
