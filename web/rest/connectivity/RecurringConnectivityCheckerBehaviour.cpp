/*
 * Builds a checker from the scene's settings and hands control to it. The interval is read once,
 * in Start, so changing the field later does not alter a running checker.
 */
#include "web/rest/connectivity/RecurringConnectivityCheckerBehaviour.h"

#include "web/rest/connectivity/GlobalConnectivity.h"

namespace VeskWeb::Engine {

void RecurringConnectivityCheckerBehaviour::Start() {
  recurringConnectivityChecker =
      std::make_shared<RecurringConnectivityChecker>(GlobalConnectivity::Instance(), secondsBetweenChecks);
  recurringConnectivityChecker->Run();
}

void RecurringConnectivityCheckerBehaviour::Run() { recurringConnectivityChecker->Run(); }

void RecurringConnectivityCheckerBehaviour::Stop() { recurringConnectivityChecker->Stop(); }

}  // namespace VeskWeb::Engine
