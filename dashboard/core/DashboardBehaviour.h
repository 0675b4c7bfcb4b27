#pragma once
// The behaviour on the dashboard's root object, as its views see it: they find it among their
// parents to leave the dashboard.
#include "platform/scene/GameObject.h"

namespace VazDashboard {

class DashboardBehaviour : public Engine::MonoBehaviour {
 public:
  virtual void Hide() = 0;
};

}  // namespace VazDashboard
