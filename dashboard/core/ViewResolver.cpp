/*
 * Links view templates to a dependency resolver, so that a presenter class and a contract lead to
 * a view. The constructor walks the registry, and each template becomes a factory registered under
 * its presenter type and contract. The view is made only when its factory is called, by cloning
 * the template into the default container.
 */
#include "dashboard/core/ViewResolver.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

#include "dashboard/core/ICanCreateView.h"
#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/ViewRegistry.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it has to be released with free. If
  // demangling fails, the raw name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments go first, then the namespaces. For "N::A<M::B>" this gives "N::A" and then
  // "A"; the other order would find the "::" inside the argument and leave "B>".
  if (auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

BaseView* ViewRegistry::Create(const BaseView* viewTemplate, Engine::Transform* defaultContainer) {
  // Made under the container at once, keeping the template's local placement.
  return Engine::Instantiate(viewTemplate, defaultContainer, false);
}

// The pointers are not owned. The creator and the container are also copied into the factories, so
// they must live as long as the registrations are used.
ViewResolver::ViewResolver(IViewRegistry* registry, ICanCreateView* viewCreator,
                           Ioc::IDependencyResolver* resolver, Engine::Transform* defaultViewContainer)
    : registry(registry),
      viewCreator(viewCreator),
      resolver(resolver),
      defaultViewContainer(defaultViewContainer) {
  if (!registry) return;
  for (BaseView* view : registry->Views()) Register(view);
  // Singletons come last, so that one wins over an ordinary template with the same presenter and
  // contract.
  for (BaseView* view : registry->SingletonViews()) RegisterSingleton(view);
}

// Needs a non-null template. The error names the template's actual class, not BaseView.
const std::type_info& ViewResolver::GetPresenterType(const BaseView* viewTemplate) {
  if (const PresenterTypeAttribute* attribute = viewTemplate->PresenterAttribute())
    return attribute->PresenterType();
  throw Engine::InvalidOperationException(
      Engine::Format("Tried to register a view of type[{0}]", SimpleTypeName(typeid(*viewTemplate))) +
      "but it's missing a [PresenterTypeAttribute].");
}

Ioc::ServiceFactory ViewResolver::FactoryOf(BaseView* viewTemplate) {
  if (!resolver) throw NullReferenceException("resolver");
  if (!viewTemplate) {
    Debug::LogError("Can't register view because the prefab instance is null.");
    return {};
  }
  Engine::Ref<BaseView> source(viewTemplate);
  // Copied into locals so that the factory doesn't capture this object and keeps working after it
  // is gone.
  ICanCreateView* creator = viewCreator;
  Engine::Transform* container = defaultViewContainer;
  // The result must hold exactly a BaseView*, because Resolve casts the std::any to that type and
  // treats anything else as not found.
  return [source, creator, container]() -> std::any { return creator->Create(source.Get(), container); };
}

void ViewResolver::Register(BaseView* viewTemplate) {
  auto factory = FactoryOf(viewTemplate);
  // An empty factory means a null template, already logged. It has to be caught before the
  // presenter lookup, which dereferences the template.
  if (!factory) return;
  const std::type_info& presenter = GetPresenterType(viewTemplate);
  resolver->Register(std::move(factory), presenter, viewTemplate->Contract());
}

void ViewResolver::RegisterSingleton(BaseView* viewTemplate) {
  auto factory = FactoryOf(viewTemplate);
  if (!factory) return;
  const std::type_info& presenter = GetPresenterType(viewTemplate);
  // The same factory as for ordinary views, but its first result is shared by later requests.
  Ioc::RegisterLazySingleton(*resolver, std::move(factory), presenter, viewTemplate->Contract());
}

}  // namespace VazDashboard
