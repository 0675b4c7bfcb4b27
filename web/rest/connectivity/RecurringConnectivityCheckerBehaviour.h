#pragma once
// A scene component that starts a recurring checker over the process-wide monitor when its object
// starts; Run and Stop (for buttons or events of the scene) forward to it once started. It does
// not stop the checker when destroyed.
#include <memory>

#include "platform/scene/GameObject.h"
#include "web/rest/connectivity/RecurringConnectivityChecker.h"

namespace VeskWeb::Engine {

class RecurringConnectivityCheckerBehaviour : public ::Engine::MonoBehaviour {
 public:
  float secondsBetweenChecks = 10.0f;

  void Start() override;
  void Run();
  void Stop();

 private:
  std::shared_ptr<RecurringConnectivityChecker> recurringConnectivityChecker;
};

}  // namespace VeskWeb::Engine
