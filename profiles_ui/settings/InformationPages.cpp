/*
 * Fills the information pages of the settings from stored values and master data. The licence list
 * hides the entries that do not belong to the running app, and a press on an entry leaves its
 * title and index in OpenSourceInfoManager's static fields before the scene changes. The detail
 * page reads them in its Awake, so SetInfo has to come first. The terms page builds its texts in
 * Start and sizes its scroll content a frame later.
 */
#include "profiles_ui/settings/InformationPages.h"

#include <algorithm>

#include "appbase/navigation/AppNavigator.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/UiTables.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace ProfilesUi {

std::string VersionTextCheck::VersionText() {
  auto build = ConfigPlayerPrefs::getString(CONFIGIDX::JENKINS_BUILD_NUMBER);
  // Without a build number the text keeps its trailing space.
  if (build.empty()) return Engine::Format("Lumeno {0} ", Engine::Application::Version());
  return Engine::Format("Lumeno {0} ({1})", Engine::Application::Version(), build);
}

void VersionTextCheck::Awake() {
  if (auto* text = GetComponent<Engine::Text>()) text->SetText(VersionText());
}

// Returns indices into itemList. Six entries are common to all apps and the rest depend on the
// name: "Rhyme" gives 0, 1, 2, 5, 6, 9, 10, 11. "Launcher" adds 4 only when isLumenoVaz is false.
// An unknown name gets the common six.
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

// Position in itemList decides what is shown, so reordering the list in the scene means changing
// ShownEntries too.
void OpenSourceLicensesManager::Awake() {
  auto shown =
      ShownEntries(*CommonGlobalStateData::appIdentificationMid, *CommonGlobalStateData::isLumenoVaz);
  for (int i = 0; i < static_cast<int>(itemList.size()); ++i) {
    auto& item = itemList[i];
    if (!item) continue;
    bool on = std::find(shown.begin(), shown.end(), i) != shown.end();
    item->gameObject()->SetActive(on);
    // The background gives up the height of each hidden entry: three hidden entries of 40 make it
    // 120 shorter.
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
  // Must precede the scene change, because the detail page reads these values as it wakes.
  OpenSourceInfoManager::SetInfo(title, pageIndex);
  if (auto* root = AppNavigator::Instance())
    root->NextSceneChange(SceneLevel::Settings_OpenSourceInfo, nullptr);
}

void OpenSourceInfoManager::SetInfo(std::string name, int index) {
  *titleText = std::move(name);
  *itemIndex = index;
}

void OpenSourceInfoManager::Awake() {
  if (title) title->SetText(*titleText);
  // Exactly the entry at the stored index stays on; an index outside the list hides them all.
  for (int i = 0; i < static_cast<int>(itemList.size()); ++i)
    if (itemList[i]) itemList[i]->SetActive(i == *itemIndex);
}

// Leaves the page untouched when there is no navigator, no matching agreement, or no template or
// parent to build with.
void TermsOfServiceSettings::Start() {
  if (!AppNavigator::Instance()) return;
  type = ConfigPlayerPrefs::getInt(CONFIGIDX::TERMS_TYPE);
  int language = static_cast<int>(LocalizedTextManager::Language());
  auto dic = Orvane::MasterTableUIAgreements::GetDic();
  std::vector<const Orvane::MasterInfoUIAgreements*> agreements;
  if (dic)
    for (const auto& [id, row] : *dic)
      if (row.Type == type && row.Language == language) agreements.push_back(&row);
  if (agreements.empty() || !textPrefab || !textParent) return;
  // Adds the group's padding to the fixed gap: 40 with a padding of 20 above and 30 below becomes
  // 90. Relayout uses the sum.
  if (layoutGroup) contentGap += layoutGroup->padding.top + layoutGroup->padding.bottom;
  if (title) title->SetText(CommonExtension::ToLocalizedText(agreements.front()->TitleText.value_or("")));
  for (auto& agreement : agreements) {
    auto* text = Engine::Instantiate(textPrefab.Get(), textParent.Get());
    text->gameObject()->SetActive(true);
    text->SetText(agreement->Article.value_or(""));
    // Starts far to the side; the layout group gives the text its place when Relayout enables it
    // again.
    text->transform()->SetLocalPosition({3000, 0, 0});
    rt.emplace_back(text);
  }
  StartRoutine(Relayout());
}

// Lets a frame pass with the layout off, enables it again and then adds up the text heights. Two
// texts of 600 and 900 with a gap of 90 make the content 1590 high.
Engine::Routine TermsOfServiceSettings::Relayout() {
  if (fitter) fitter->SetEnabled(false);
  if (layoutGroup) layoutGroup->SetEnabled(false);
  co_await Engine::NextFrame();
  if (fitter) fitter->SetEnabled(true);
  if (layoutGroup) layoutGroup->SetEnabled(true);
  allTextSize = 0;
  for (auto& text : rt)
    if (text) allTextSize += text->rectTransform()->sizeDelta().y;
  if (content) content->SetSizeDelta({1280, allTextSize + contentGap});
}

}  // namespace ProfilesUi
