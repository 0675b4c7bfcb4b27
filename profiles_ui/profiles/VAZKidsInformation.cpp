/*
 * Connects three profile hubs to their create, details and edit panels. The two hubs with all
 * three panels share templates that rely on equal field names, since their panel types differ.
 * VAZKidsInformation uses panel fields set elsewhere, while the other two look theirs up by child
 * name in Awake before running ProfileHub::Awake.
 */
#include "profiles_ui/profiles/VAZKidsInformation.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/scenes/SceneLevel.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/CreateKidsPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/profiles/SelectKidsPopup.h"
#include "profiles_ui/profiles/SelectKidsPopupAbstract.h"

namespace ProfilesUi {

namespace {

// The result is null for a panel that is not set.
template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& panel) {
  return panel ? panel->gameObject() : nullptr;
}

// A missing child leaves the field unchanged, but a child without the component sets it to null.
template <class T>
void Find(Engine::Transform* root, const char* name, Engine::Ref<T>& field) {
  if (auto* child = root->Find(name)) field = child->gameObject()->GetComponent<T>();
}

// Both hubs with a create, a details and an edit panel: the create button opens the create panel.
template <class Hub>
bool OpenCreatePanelOf(Hub& hub) {
  // False tells the caller that there was no create panel to open.
  if (!hub.createKidsInfo) return false;
  hub.createKidsInfo->Open();
  return true;
}

// An unset panel stays in the list as null, so the order create, details, edit holds.
template <class Hub>
std::vector<Engine::GameObject*> ThreePanelsOf(Hub& hub) {
  return {ObjectOf(hub.createKidsInfo), ObjectOf(hub.selectKidsInfo), ObjectOf(hub.editKidsPopup)};
}

}  // namespace

bool VAZKidsInformation::OpenCreatePanel() { return OpenCreatePanelOf(*this); }

std::vector<Engine::GameObject*> VAZKidsInformation::Panels() { return ThreePanelsOf(*this); }

void KidsInformation::Awake() {
  Find(transform(), "CreateKidsInfo", createKidsInfo);
  Find(transform(), "SelectKidsInfo", selectKidsInfo);
  Find(transform(), "EditKidsInfo", editKidsPopup);
  ProfileHub::Awake();
  // A saved form refreshes this hub's list.
  Engine::Ref<KidsInformation> self(this);
  // The forms keep this callback, so it tests that the hub still exists before refreshing.
  auto refresh = [self] {
    if (self) self->OnScrollRefresh();
  };
  if (createKidsInfo) createKidsInfo->scrollRefresh = refresh;
  if (editKidsPopup) editKidsPopup->scrollRefresh = refresh;
}

bool KidsInformation::OpenCreatePanel() { return OpenCreatePanelOf(*this); }

std::vector<Engine::GameObject*> KidsInformation::Panels() { return ThreePanelsOf(*this); }

void ProfileSettingsVAZ::Awake() {
  Find(transform(), "SelectKidsInfo", selectKidsInfo);
  Find(transform(), "EditKidsInfo", editKidsPopup);
  Find(transform(), "adaptive_profileList/adaptiveprofile_next_btn", nextBtn);
  ProfileHub::Awake();
  auto* root = AppNavigator::Instance();
  // Without a navigator the previous scene is unknown and the button is hidden.
  if (backBtn) backBtn->gameObject()->SetActive(root && root->GetPrevScene() == SceneLevel::Settings);
  Engine::Ref<ProfileSettingsVAZ> self(this);
  if (nextBtn)
    nextBtn->onClick.AddListener([self] {
      if (self) self->OnClickNextBtn();
    });
}

std::vector<Engine::GameObject*> ProfileSettingsVAZ::Panels() {
  // There is no create panel here, in line with OpenCreatePanel, which returns false for this hub.
  return {ObjectOf(selectKidsInfo), ObjectOf(editKidsPopup)};
}

void ProfileSettingsVAZ::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::CREATE_PROFILE) OnClickCreateProfileBtn();
}

}  // namespace ProfilesUi
