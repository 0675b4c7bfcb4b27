#pragma once
// Ties a view class to the presenter class that owns its views.
#include <typeinfo>

#include "platform/runtime/Errors.h"

namespace VazDashboard {

// The presenter class that owns views of a view class.
class PresenterTypeAttribute {
 public:
  explicit PresenterTypeAttribute(const std::type_info* presenterType) : presenterType_(presenterType) {
    if (!presenterType) throw Engine::ArgumentNullException("presenterType");
  }
  const std::type_info& PresenterType() const { return *presenterType_; }

 private:
  const std::type_info* presenterType_;
};

// In a view class: names its presenter class (inherited by view classes derived from it).
#define DASHBOARD_PRESENTER_TYPE(Presenter)                                            \
 public:                                                                               \
  const ::VazDashboard::PresenterTypeAttribute* PresenterAttribute() const override {  \
    static const ::VazDashboard::PresenterTypeAttribute attribute(&typeid(Presenter)); \
    return &attribute;                                                                 \
  }

}  // namespace VazDashboard
