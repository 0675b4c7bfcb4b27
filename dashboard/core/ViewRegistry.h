#pragma once
// The registry of view (with `IViewRegistry`).
#include <vector>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/ICanCreateView.h"
#include "dashboard/core/IView.h"

namespace VazDashboard {

class IViewRegistry {
 public:
  virtual ~IViewRegistry() = default;
  virtual std::vector<BaseView*> Views() const = 0;
  virtual std::vector<BaseView*> SingletonViews() const = 0;
};

// The templates of the dashboard's views (null slots are logged and skipped at registration).
class ViewRegistry : public IViewRegistry, public ICanCreateView {
 public:
  std::vector<BaseView*> views;
  std::vector<BaseView*> singletonViews;

  std::vector<BaseView*> Views() const override { return views; }
  std::vector<BaseView*> SingletonViews() const override { return singletonViews; }
  BaseView* Create(const BaseView* viewTemplate, Engine::Transform* defaultContainer) override;
};

}  // namespace VazDashboard
