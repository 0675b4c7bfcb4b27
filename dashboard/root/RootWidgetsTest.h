#pragma once
// The composition root opened on the dashboard's own view templates over an empty records
// database, for the tests of its graphs, pickers, filters, toggle groups, pools and popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"

namespace VazDashboard::Model::SpeechAnalysis {
class SpeechScoreModel;
}

namespace VazDashboard {

class IPagePresenter;

std::string ContractOf(const std::shared_ptr<IPresenter>& presenter);

// The fixture's functions are compiled once, in CompositionRootWidgetsTest.cpp.
class RootWidgetsTest : public DashboardTest {
 protected:
  RootWidgetsTest();
  ~RootWidgetsTest() override;
  void SetUp() override;
  void TearDown() override;
  std::shared_ptr<IPresenter> Modal() const;
  std::shared_ptr<IPagePresenter> Active() const;
  static Model::SpeechAnalysis::SpeechScoreModel Record();

  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

}  // namespace VazDashboard
