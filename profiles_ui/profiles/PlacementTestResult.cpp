/*
 * Fills the result page and, on continue, stores the level and moves on. ShowResult keeps the step
 * in resultLevel, which OnClickContinue reads later, so it must run before the button can do
 * anything. It adds a listener on each call and is therefore meant to be called once per page.
 */
#include "profiles_ui/profiles/PlacementTestResult.h"

#include <memory>

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

void PlacementTestResult::ShowResult(int level, const std::string& resultTextKey) {
  resultLevel = level;
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->CurrentProfile() : nullptr;
  if (titleText)
    titleText->SetText(CommonExtension::ToLocalizedText(
        "COMMON_PLACEMENT_RESULT", ProfileTexts::TitleName(profile ? profile->name() : std::string(), 7)));
  if (substanceText) substanceText->SetText(CommonExtension::ToLocalizedText(resultTextKey));
  // Steps count from 1 and marks from 0: step 2 leaves only levelObjects[1] on. With fewer marks
  // than the step, all stay as they were.
  if (!levelObjects.empty() && static_cast<int>(levelObjects.size()) >= level)
    for (size_t i = 0; i < levelObjects.size(); ++i)
      if (levelObjects[i]) levelObjects[i]->SetActive(static_cast<int>(i) + 1 == level);
  if (btnContinue) {
    Engine::Ref<PlacementTestResult> self(this);
    btnContinue->onClick.AddListener([self] {
      if (self) self->OnClickContinue();
    });
  }
}

void PlacementTestResult::OnClickContinue() {
  bool stored = ProfileFormRules::StoreEnglishLevel(resultLevel * 10, [] {
    if (auto* app = AppNavigator::Instance()) app->GoToSceneByMode(PlayMode::None);
  });
  if (!stored) Debug::LogError("PlacementTestResult: no current profile to store the level on");
}

}  // namespace ProfilesUi
