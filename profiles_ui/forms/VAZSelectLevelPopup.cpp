/*
 * Lets the user pick one of three levels and passes the choice on according to the mode the panel
 * was opened in. A press only records the position 0 to 2 and moves the mark; next turns the
 * position into a level value and then finishes by mode. Skip takes its own path through a
 * confirmation and the profile store.
 */
#include "profiles_ui/forms/VAZSelectLevelPopup.h"

#include <memory>

#include "accounts/profiles/ProfileManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "profiles_ui/forms/ProfileFormRules.h"

namespace ProfilesUi {

// Runs once, on the first opening, as `isInit` guards it; a second run would add every listener
// again.
void VAZSelectLevelPopup::OnInitialized() {
  level = -1;
  Engine::Ref<VAZSelectLevelPopup> self(this);
  if (skipButton)
    skipButton->onClick.AddListener([self] {
      if (self) self->OnClickSkip();
    });
  if (nextButton)
    nextButton->onClick.AddListener([self] {
      if (self) self->OnClickNext();
    });
  // Each listener captures its own copy of `i`, so it keeps its button's position. Buttons past
  // the third are not wired.
  for (int i = 0; i < static_cast<int>(levelButtons.size()) && i < 3; ++i)
    if (levelButtons[i])
      levelButtons[i]->onClick.AddListener([self, i] {
        if (self) self->OnClickLevelEvent(i);
      });
  isInit = true;
}

// Reopening this way keeps the level and the mark of the previous opening.
void VAZSelectLevelPopup::Open(MODE openMode) {
  if (!isInit) OnInitialized();
  mode = openMode;
  gameObject()->SetActive(true);
}

void VAZSelectLevelPopup::Open(std::function<void(int)> finishAction, int levelAsInt) {
  // Must come before the level is chosen, because `OnInitialized` resets it to -1; left to the
  // `Open` call below, the first opening would lose the preselected level.
  if (!isInit) OnInitialized();
  // Turns a stored level into a button position: 20 selects position 1, and 0 or any other value
  // selects none.
  switch (levelAsInt) {
    case 10:
      OnClickLevelEvent(0);
      break;
    case 20:
      OnClickLevelEvent(1);
      break;
    case 30:
      OnClickLevelEvent(2);
      break;
    default:
      OnClickLevelEvent(-1);
      break;
  }
  OnSelectFinishAction = std::move(finishAction);
  Open(MODE::NONE);
}

// With -1 no position matches, so all marks are hidden.
void VAZSelectLevelPopup::OnClickLevelEvent(int choice) {
  for (int i = 0; i < static_cast<int>(selectedIcon.size()); ++i)
    if (selectedIcon[i]) selectedIcon[i]->SetActive(i == choice);
  level = choice;
}

void VAZSelectLevelPopup::OnClickNext() {
  switch (level) {
    case 0:
      levelValue = EnglishLevel::Low;
      break;
    case 1:
      levelValue = EnglishLevel::Medium;
      break;
    case 2:
      levelValue = EnglishLevel::High;
      break;
    default:
      break;
  }
  // Returning here matters because `levelValue` may still hold the level of an earlier choice,
  // which `OnNextFinish` would use.
  if (level == -1) {
    OnClickLevelEvent(-1);
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_PLACEMENT_NEXT_EMPTY"), nullptr);
    return;
  }
  OnNextFinish();
}

void VAZSelectLevelPopup::OnNextFinish() {
  if (mode == MODE::MODE_MODIFY) {
    // In memory only: the placement test stores its own result.
    if (auto* store = ProfileManager::Instance())
      if (auto record = store->CurrentProfile()) record->SetEnglishLevel(static_cast<int>(levelValue));
    if (auto& next = *ProfileManager::OnNextPlacementTestScene) next();
    return;
  }
  if (mode == MODE::NONE) {
    if (levelValue == EnglishLevel::None) return;
    // The opener's callback runs while the panel is still active; the panel hides after it.
    if (OnSelectFinishAction) OnSelectFinishAction(static_cast<int>(levelValue));
    Close();
  }
}

// After the confirmation the steps are chained: the edit's callback starts the profile update, and
// the update's callback runs the skip hook.
void VAZSelectLevelPopup::OnClickSkip() {
  Engine::Ref<VAZSelectLevelPopup> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("COMMON_PLACEMENT_SELECT_SKIP"),
      [self] {
        // The panel may be gone by the time the box is answered.
        if (!self) return;
        self->OnClickLevelEvent(0);
        auto* store = ProfileManager::Instance();
        auto record = store ? store->CurrentProfile() : nullptr;
        if (!record) return;
        // Set on the current record, then saved; the store rolls back an edit the server refuses.
        record->SetEnglishLevel(static_cast<int>(EnglishLevel::Low));
        store->OnEditProfile(
            record,
            [] {
              // The store is looked up again and the panel is not captured, so this step does not
              // depend on the panel still existing.
              if (auto* profiles = ProfileManager::Instance())
                profiles->OnUpdateProfile(
                    [] {
                      if (auto& skip = *ProfileManager::OnSkipPlacementTestScene) skip();
                    },
                    nullptr);
            },
            nullptr);
      },
      // No only closes the box.
      [] {});
}

void VAZSelectLevelPopup::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::SKIP)
    OnClickSkip();
  else if (event == CLICK_EVENT::NEXT)
    OnClickNext();
}

void VAZSelectLevelPopup::Close() { gameObject()->SetActive(false); }

// Builds the parts without listeners; the first `Open` wires them. The level buttons sit at x
// -280, 0 and 280, and each button shares its index with its mark.
VAZSelectLevelPopup* VAZSelectLevelPopup::Make(Engine::Transform* parent) {
  using namespace PopupSceneKit;
  auto* panel = MakePanel("SelectLevelPopup", parent, {}, {900, 460});
  auto* popup = panel->gameObject()->AddComponent<VAZSelectLevelPopup>();
  static constexpr const char* kCaptions[] = {"COMMON_BEGINNER", "COMMON_INTERMEDIATE", "COMMON_ADVANCED"};
  for (int i = 0; i < 3; ++i) {
    auto* button = MakeButton("Level_" + std::to_string(i + 1), panel->transform(), {-280.0f + 280 * i, 40},
                              {240, 160}, CommonExtension::ToLocalizedText(kCaptions[i]));
    auto* mark = MakeImage("Selected", button->transform(), {90, 60}, {40, 40});
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    popup->levelButtons.emplace_back(button);
    popup->selectedIcon.emplace_back(mark->gameObject());
  }
  popup->nextButton = MakeButton("NextButton", panel->transform(), {160, -160}, {240, 80}, "Next");
  popup->skipButton = MakeButton("SkipButton", panel->transform(), {-160, -160}, {240, 80}, "Skip");
  panel->gameObject()->SetActive(false);
  return popup;
}

}  // namespace ProfilesUi
