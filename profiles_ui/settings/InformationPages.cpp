#include "profiles_ui/settings/InformationPages.h"

#include <algorithm>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/state/AppEdition.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

std::string VersionTextCheck::VersionText() {
  auto build = ConfigPlayerPrefs::getString(CONFIGIDX::JENKINS_BUILD_NUMBER);
  if (build.empty()) return Engine::Format("Lumeno {0} ", Engine::Application::Version());
  return Engine::Format("Lumeno {0} ({1})", Engine::Application::Version(), build);
}

void VersionTextCheck::Awake() {
  if (auto* text = GetComponent<Engine::Text>()) text->SetText(VersionText());
}

std::vector<int> OpenSourceLicensesManager::ShownEntries(const std::string& app, bool isLumenoVaz) {
  std::vector<int> shown{0, 1, 2, 9, 10, 11};
  if (app == "Ombrans") shown.push_back(3);
  if (app == "Songs") shown.push_back(7);
  if (app == "WeatherReport") shown.push_back(8);
  if (app == "Rhyme") shown.insert(shown.end(), {5, 6});
  if (app == "Launcher" && !isLumenoVaz) shown.push_back(4);
  std::sort(shown.begin(), shown.end());
  return shown;
}

void OpenSourceLicensesManager::Awake() {
  auto shown = ShownEntries(*CommonGlobalStateData::appIdentificationMid, *AppEdition::isLumenoVaz);
  for (int i = 0; i < static_cast<int>(itemList.size()); ++i) {
    auto& item = itemList[i];
    if (!item) continue;
    bool on = std::find(shown.begin(), shown.end(), i) != shown.end();
    item->gameObject()->SetActive(on);
    if (!on && parentBg)
      parentBg->SetSizeDelta({parentBg->sizeDelta().x, parentBg->sizeDelta().y - item->sizeDelta().y});
  }
}

void OpenLicenseInfo::Awake() {
  Engine::Ref<OpenLicenseInfo> self(this);
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->OnClickButton();
    });
}

void OpenLicenseInfo::OnClickButton() {
  OpenSourceInfoManager::SetInfo(title, pageIndex);
  if (auto* root = AppNavigator::Instance()) root->NextSceneChange(SceneLevel::Settings_OpenSourceInfo, nullptr);
}

void OpenSourceInfoManager::SetInfo(std::string name, int index) {
  *titleText = std::move(name);
  *itemIndex = index;
}

void OpenSourceInfoManager::Awake() {
  if (title) title->SetText(*titleText);
  for (int i = 0; i < static_cast<int>(itemList.size()); ++i)
    if (itemList[i]) itemList[i]->SetActive(i == *itemIndex);
}
