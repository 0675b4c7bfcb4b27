#include "profiles_ui/profiles/PlacementTestResult.h"

#include <memory>

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/state/PlayState.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "profiles_ui/forms/ProfileTexts.h"

void PlacementTestResult::ShowResult(int level, const std::string& resultTextKey) {
  resultLevel = level;
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->CurrentProfile() : nullptr;
  if (titleText)
    titleText->SetText(CommonExtension::ToLocalizedText(
        "COMMON_PLACEMENT_RESULT", ProfileTexts::TitleName(profile ? profile->name() : std::string(), 7)));
  if (substanceText) substanceText->SetText(CommonExtension::ToLocalizedText(resultTextKey));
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
  auto* store = ProfileManager::Instance();
  auto record = store ? store->CurrentProfile() : nullptr;
  if (!record) {
    Debug::LogError("PlacementTestResult: no current profile to store the level on");
    return;
  }
  // The level goes on a copy: the shared record changes only once the store has saved it, so a
  // refused save leaves the profile as it was.
  auto edited = std::make_shared<ProfileInfo>(*record);
  edited->SetEnglishLevel(resultLevel * 10);
  store->OnEditProfile(
      edited,
      [record, edited] {
        if (record != edited) *record = *edited;
        auto* store = ProfileManager::Instance();
        if (!store) return;
        store->OnUpdateProfile(
            [] {
              if (auto* app = AppNavigator::Instance()) app->GoToSceneByMode(PlayMode::None);
            },
            nullptr);
      },
      nullptr);
}
