#pragma once
// Views of presenters, made from the templates of a registry: a view class names its presenter
// class, a template carries a contract, and the resolver hands out a new instance (or the one
// shared instance of a singleton template) for a (presenter class, contract) pair.
//
//   class GraphPointView : public BaseView, public IGraphPointView {
//     DASHBOARD_PRESENTER_TYPE(GraphPointPresenter)
//   };
//   IGraphPointView* view = resolver.Resolve<GraphPointPresenter, IGraphPointView>("time");
#include <optional>
#include <typeinfo>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/ICanCreateView.h"
#include "dashboard/core/IDependencyResolver.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewRegistry.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard {

class IViewResolver {
 public:
  virtual ~IViewResolver() = default;
};

class ViewResolver : public IViewResolver {
 public:
  // Registers every template of the registry, the ordinary ones first, in array order.
  ViewResolver(IViewRegistry* registry, ICanCreateView* viewCreator, Ioc::IDependencyResolver* resolver,
               Engine::Transform* defaultViewContainer);

  void Register(BaseView* viewTemplate);
  void RegisterSingleton(BaseView* viewTemplate);
  static const std::type_info& GetPresenterType(const BaseView* viewTemplate);

  // The view of presenter class P under `contract`, typed as V.
  template <class P, class V>
  V* Resolve(const Ioc::Contract& contract = std::nullopt) {
    if (!resolver) throw NullReferenceException("resolver");
    std::any found = resolver->GetService(typeid(P), contract);
    BaseView* const* view = std::any_cast<BaseView*>(&found);
    if (!view || !*view)
      throw Engine::Exception("View not found for type " + SimpleTypeName(typeid(P)) + " with contract '" +
                              contract.value_or("") + "'.");
    auto* typed = dynamic_cast<V*>(*view);
    if (!typed)
      throw Engine::Exception("View was found for type " + SimpleTypeName(typeid(P)) +
                              "but it's not of type [" + SimpleTypeName(typeid(V)) + "].");
    return typed;
  }

 private:
  // Views made from the template into the default container; none (logged) without a template.
  Ioc::ServiceFactory FactoryOf(BaseView* viewTemplate);

  IViewRegistry* registry;
  ICanCreateView* viewCreator;
  Ioc::IDependencyResolver* resolver;
  Engine::Transform* defaultViewContainer;
};

}  // namespace VazDashboard
