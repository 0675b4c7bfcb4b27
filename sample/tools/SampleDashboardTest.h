/*
 * Brings up a working dashboard over a temporary copy of the sample folder and gives tests the
 * means to drive it. SetUp prepares the data folder, master data, offline mode and an input scene
 * before it shows the dashboard and picks the sample profile. Tests then navigate through `root`,
 * press controls with Tap and wait with Idle. TearDown lets running work finish before it destroys
 * the dashboard.
 */
#pragma once
// The built sample dashboard opened the way the app opens it, on a copy and without the network:
// the fixture shared by its test files.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Application.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "records/database/OfflineDataCollection.h"
#include "sample/tools/SampleRecords.h"
#include "tests/peers/TempFolder.h"
#include "web/rest/connectivity/GlobalConnectivity.h"

namespace VazDashboard {

// Gives the same name for whatever profile id is asked, so expected sentences can contain "Vaz"
// even for a profile a test invents.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return "Vaz"; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

class SampleDashboardTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    // Working on a copy keeps the built folder unchanged for the next test, even when a test logs
    // records.
    std::filesystem::copy(
        LUMENO_SAMPLE_DASHBOARD, copy.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Engine::ApplicationOptions options;
    options.dataFolder = copy.Path();
    Engine::Application::Configure(options);
    // Opened read-only, so loading cannot alter the built master data; the connection closes when
    // SetUp returns.
    SQLite::Database master(LUMENO_SAMPLE_MASTER_DATA, SQLite::OPEN_READONLY);
    Orvane::MasterTableVazLessonPage::Load(master);
    VeskData::OfflineDataCollection::MainThreadInitialization();
    VeskWeb::GlobalConnectivity::Instance()->SetIsOfflineModeEnabled(true);

    Engine::Screen::SetResolution(1920, 1080);
    // Tap sends raw touches, and the event system and input module in this scene are there to turn
    // them into presses.
    Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
      auto* system = Engine::GameObject::Create("EventSystem");
      system->AddComponent<Engine::EventSystem>();
      system->AddComponent<Engine::StandaloneInputModule>();
    });
    Engine::SceneManager::LoadScene("Host");
    Step();
    VazDashboardInstance::RegisterTemplate();
    // As the app without a service address: no speech or handwriting client.
    VazDashboardInstance::Show(std::make_shared<Names>(), std::make_shared<VeskData::OfflineDataCollection>(),
                               nullptr, nullptr, false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
    dashboard->SetProfileID(SampleRecords::kProfileId);
    StepFrames(2);
  }
  void TearDown() override {
    // A test may end early on a failed assertion with work still running, so this waits for the
    // activity indicator to go. The result is ignored: the dashboard is destroyed either way.
    StepUntilDone([] {
      auto indicator = UITask::ActivityIndicator();
      return !indicator || !indicator->IsVisible();
    });
    StepFrames(3);
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  // Presses the middle of the target. Corners 0 and 2 are opposite, so (100, 200) and (300, 260)
  // give a touch at (200, 230). Touch down and touch up are a step apart so that each is seen in
  // its own frame. A null target fails the test but returns only from this helper.
  static void Tap(Engine::Component* target) {
    ASSERT_NE(target, nullptr);
    Step();
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Step();
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  bool Idle() {
    return StepUntilDone([] {
      auto indicator = UITask::ActivityIndicator();
      return !indicator || !indicator->IsVisible();
    });
  }
  // Looks at the active modal only. No modal, a modal of another kind and a hidden error popup all
  // count as no error.
  bool NoErrorShown() const {
    const auto& modal = dashboard->Navigation()->ActiveModal();
    return !std::dynamic_pointer_cast<ErrorInformationPresenter>(modal) || !modal->IsVisible();
  }

  Peers::TempFolder copy;
  // Both pointers are borrowed from the dashboard instance. They have to be fetched again after a
  // Show that rebuilds it, and are not to be used after Destroy.
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

}  // namespace VazDashboard
