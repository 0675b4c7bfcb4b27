/*
 * The fixture builds a scene with input handling, opens the dashboard in it and keeps plain
 * pointers to the dashboard and its root. Those pointers hold until TearDown destroys the
 * dashboard. The small helpers read the active page and modal from the navigation service, name a
 * presenter's view contract and supply a sample speech record.
 */
#pragma once
// The composition root opened on the dashboard's own view templates over an empty records
// database, for the tests of its graphs, pickers, filters, toggle groups, pools and popups.
#include <gtest/gtest.h>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/Dashboard.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard {

// A null presenter and one whose view isn't a BaseView both give "<no view>", so a comparison
// fails readably instead of crashing.
inline std::string ContractOf(const std::shared_ptr<IPresenter>& presenter) {
  auto* view = presenter ? dynamic_cast<BaseView*>(presenter->View()) : nullptr;
  return view ? view->Contract() : "<no view>";
}

class RootWidgetsTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    // The scene brings its own event system and input module, which touches need in order to reach
    // the UI.
    Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Host");
    Step();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(nullptr, std::make_shared<VeskData::OfflineDataCollection>(), nullptr, nullptr, true);
    Step();
    dashboard = VazDashboardInstance::Instance();
    // Fatal, since the next line reads the root through this pointer.
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
  }
  void TearDown() override {
    // The dashboard goes first, while the base fixture it was opened under is still in place.
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  std::shared_ptr<IPresenter> Modal() const { return dashboard->Navigation()->ActiveModal(); }
  std::shared_ptr<IPagePresenter> Active() const { return dashboard->Navigation()->ActivePageLiveData()->Value(); }
  static Model::SpeechAnalysis::SpeechScoreModel Record() {
    return {"speech/p1/s1.wav", "I like cats.", 0.8f, 1700000000000, "P1", "S1", "talk", 3};
  }

  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

}  // namespace VazDashboard
