/*
 * Runs the list, create and back controls that the profile hubs share, over the store in
 * ProfileManager. Awake looks up the named controls, draws the list and attaches the button
 * listeners; OnEnable asks the store for an update and redraws the list when it succeeds; Start
 * hides the panels. Button taps, click events and the automatic opening in Update meet in
 * OnClickCreateProfileBtn, whose result and isOpenCreate decide whether Update tries again.
 */
#include "profiles_ui/profiles/ProfileHub.h"

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"

namespace ProfilesUi {

namespace {

// A null name or a missing child leaves the field as it was, so a control assigned before Awake is
// kept.
template <class T>
void Find(Engine::Transform* root, const char* name, Engine::Ref<T>& field) {
  if (!name) return;
  if (auto* child = root->Find(name)) field = child->gameObject()->GetComponent<T>();
}

}  // namespace

void ProfileHub::Awake() {
  Find(transform(), layout_.createBtn, createProfileBtn);
  Find(transform(), layout_.backBtn, backBtn);
  Find(transform(), layout_.list, profileScrollView);
  if (!birthYearPopup && layout_.birthYear)
    if (auto* child = transform()->Find(layout_.birthYear)) birthYearPopup = child->gameObject();
  ProfileCell::RefreshList(profileScrollView.Get());
  // The listeners capture a Ref and test it, because a click or a store answer can come after the
  // hub is gone.
  Engine::Ref<ProfileHub> self(this);
  if (createProfileBtn)
    createProfileBtn->onClick.AddListener([self] {
      if (self) self->OnClickCreateProfileBtn();
    });
  if (backBtn)
    backBtn->onClick.AddListener([self] {
      if (self) self->OnClickBackBtn();
    });
}

void ProfileHub::OnEnable() {
  autoOpenRefused_ = false;
  auto* store = ProfileManager::Instance();
  if (!store || store->ProfileCount() < 1) return;
  Engine::Ref<ProfileHub> self(this);
  store->OnUpdateProfile(
      [self] {
        if (self) ProfileCell::RefreshList(self->profileScrollView.Get());
      },
      nullptr);
}

void ProfileHub::Start() {
  for (auto* panel : Panels())
    if (panel) panel->SetActive(false);
  if (birthYearPopup) birthYearPopup->SetActive(false);
  if (backBtn && ShowsBackOnStart()) backBtn->gameObject()->SetActive(true);
}

bool ProfileHub::OnClickCreateProfileBtn() {
  auto box = [](const char* key) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
    return false;
  };
  // The network check comes first, so an offline account that is also full gets the network
  // message.
  if (ProfileApps::IsKoreaEmbedOffline()) return box("EMBED_KR_NO_NETWORK");
  auto* store = ProfileManager::Instance();
  if (!store || !store->IsCreated()) return box("POPUP_NOT_CREATE_PROFILE");
  // A hub without a create form leaves isOpenCreate false but still returns true, since false is
  // kept for a refusal that shows a message.
  if (OpenCreatePanel()) isOpenCreate = true;
  return true;
}

void ProfileHub::OnClickBackBtn() {
  if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
}

void ProfileHub::OnScrollRefresh() {
  Debug::Log("ProfileHub OnScrollRefresh");
  auto* store = ProfileManager::Instance();
  if (!store) return;
  Engine::Ref<ProfileHub> self(this);
  store->OnUpdateProfile(
      [self] {
        if (self) ProfileCell::RefreshList(self->profileScrollView.Get());
      },
      [] {
        // When the update fails, the user is taken back instead of being left with a stale list.
        if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
      });
}

void ProfileHub::Update() {
  // isOpenCreate stays true after the form is closed, which keeps this per-frame check from
  // opening it again.
  if (isOpenCreate || autoOpenRefused_) return;
  if (Engine::SceneManager::GetActiveScene().name() != Engine::EnumName(SceneLevel::Settings_KidsInformation))
    return;
  auto* store = ProfileManager::Instance();
  if (!store || store->ProfileCount() > 0) return;
  // A refusal shows its message once; the next visit tries again.
  if (!OnClickCreateProfileBtn()) autoOpenRefused_ = true;
}

void ProfileHub::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::CREATE_PROFILE) OnClickCreateProfileBtn();
  if (event == CLICK_EVENT::BACK) OnClickBackBtn();
}

}  // namespace ProfilesUi
