#pragma once
// The dashboard opened on its own templates for a child "kid", with its handwriting client over a
// loopback handwriting service, on a fixed clock in UTC: the fixture of the writing analysis
// page's tests.
#include <gtest/gtest.h>

#include <memory>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "platform/runtime/DateTime.h"
#include "services/servers/HandwritingServicePeer.h"

namespace Engine {
class Component;
}
namespace VeskHandwritingModule {
class VeskHandwriting;
}

namespace VazDashboard {

class IView;

// The fixture's functions are compiled once, in HandwritingPagesTest.cpp.
class HandwritingPagesTest : public DashboardTest {
 protected:
  HandwritingPagesTest();
  ~HandwritingPagesTest() override;
  void SetUp() override;
  void TearDown() override;

  static void Tap(Engine::Component* target);
  static Engine::Component* ComponentOf(IView* view);

  Engine::ScopedTimeZone zone{std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan::FromHours(0))};
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  Peers::HandwritingServicePeer peer;
  std::shared_ptr<VeskHandwritingModule::VeskHandwriting> client;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

}  // namespace VazDashboard
