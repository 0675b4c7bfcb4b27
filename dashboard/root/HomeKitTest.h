/*
 * Opens the dashboard in a host scene and gives tests the means to drive it by touch and read its
 * labels. Set-up prepares the texts and the scene but shows nothing, so a test calls Open() before
 * it uses the dashboard or root pointers, which are null until then. Tear-down destroys the
 * dashboard, so neither pointer may be used after it.
 */
#pragma once
// The dashboard opened on its own view templates over an empty records database, for the tests
// of the home page, its widgets and popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::HomeTestKit {

// The host's profile names, one name for every child.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  explicit Names(std::string name = {}) : name(std::move(name)) {}
  std::string GetProfileName(const std::string&) override { return name; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
  std::string name;
};

class OpenDashboardTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    texts = std::make_shared<Localization::Internal::LocalizationDatabase>();
    // Installed before anything is shown. The fixture keeps the shared pointer, so a test can
    // reach the same database.
    Localization::Localization::SetDB(texts);
    OpenHostScene();
  }
  // Registers the template before showing it and steps a frame before reading the instance. The
  // ASSERT leaves only this function, so a test that goes on after a failure finds root null.
  void Open(std::shared_ptr<Repository::Profile::IProfileDataProvider> names = std::make_shared<Names>()) {
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(std::move(names), std::make_shared<::VeskData::OfflineDataCollection>(),
                               nullptr, nullptr, true);
    Step();
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
  }
  void TearDown() override {
    // Destroyed before the base tear-down, while what the base set up is still there.
    VazDashboardInstance::Destroy();
    DashboardTest::TearDown();
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) Step();
  }
  // A touch down and up over the middle of the object's rectangle, then two frames.
  static void Tap(Engine::Component* component) {
    ASSERT_NE(component, nullptr);
    Engine::Vector3 corners[4];
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: 100 and 300 give
    // 200. The cast needs a component on a UI object.
    static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    Step();
    Step();
  }
  static std::vector<std::string> Texts(const std::vector<Engine::Ref<Engine::Text>>& labels) {
    std::vector<std::string> shown;
    for (const auto& label : labels) shown.push_back(label ? label->text() : "<none>");
    return shown;
  }

  std::shared_ptr<Localization::Internal::LocalizationDatabase> texts;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
};

}  // namespace VazDashboard::HomeTestKit
