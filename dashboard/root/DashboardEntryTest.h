#pragma once
// The dashboard's entry opened over a host scene with an event system, for the tests of its
// showing, navigation bar, back button, profile header and popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/PageId.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard {

class IView;
class NavigationBarItemPresenter;

// The fixture's functions are compiled once, in DashboardEntryTest.cpp.
class DashboardEntryTest : public DashboardTest {
 protected:
  // The host's profile names: "Mina" for p1.
  class Names;

  DashboardEntryTest();
  ~DashboardEntryTest() override;
  void SetUp() override;
  void TearDown() override;
  Dashboard* ShowDashboard(bool mock = true);
  static void Tap(IView* view);
  static std::string NameOf(const std::shared_ptr<IPagePresenter>& page);
  static std::shared_ptr<NavigationBarItemPresenter> Item(Dashboard* dashboard,
                                                          Presentation::Enums::PageId id);
  static std::shared_ptr<IPagePresenter> Active(Dashboard* dashboard);

  std::shared_ptr<Names> names;
  std::shared_ptr<::VeskData::IVeskData> data;
};

}  // namespace VazDashboard
