#include "profiles_ui/profiles/VAZKidsInformation.h"

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/profiles/ProfileApps.h"
#include "profiles_ui/profiles/SelectKidsPopupAbstract.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"

void VAZKidsInformation::Awake() {
  if (!birthYearPopup)
    if (auto* child = transform()->Find("BirthYear_Popup")) birthYearPopup = child->gameObject();
  ProfileCell::RefreshList(profileScrollView.Get());
  Engine::Ref<VAZKidsInformation> self(this);
  if (createProfileBtn)
    createProfileBtn->onClick.AddListener([self] {
      if (self) self->OnClickCreateProfileBtn();
    });
  if (backBtn)
    backBtn->onClick.AddListener([self] {
      if (self) self->OnClickBackBtn();
    });
}

void VAZKidsInformation::OnEnable() {
  autoOpenRefused_ = false;
  auto* store = ProfileManager::Instance();
  if (!store || store->ProfileCount() < 1) return;
  Engine::Ref<VAZKidsInformation> self(this);
  store->OnUpdateProfile(
      [self] {
        if (self) ProfileCell::RefreshList(self->profileScrollView.Get());
      },
      nullptr);
}

void VAZKidsInformation::Start() {
  if (createKidsInfo) createKidsInfo->gameObject()->SetActive(false);
  if (selectKidsInfo) selectKidsInfo->gameObject()->SetActive(false);
  if (editKidsPopup) editKidsPopup->gameObject()->SetActive(false);
  if (birthYearPopup) birthYearPopup->SetActive(false);
  if (backBtn) backBtn->gameObject()->SetActive(true);
}

bool VAZKidsInformation::OnClickCreateProfileBtn() {
  auto box = [](const char* key) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
    return false;
  };
  if (ProfileApps::IsKoreaEmbedOffline()) return box("EMBED_KR_NO_NETWORK");
  auto* store = ProfileManager::Instance();
  if (!store || !store->IsCreated()) return box("POPUP_NOT_CREATE_PROFILE");
  if (createKidsInfo) {
    createKidsInfo->Open();
    isOpenCreate = true;
  }
  return true;
}

void VAZKidsInformation::OnClickBackBtn() {
  if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
}

void VAZKidsInformation::OnScrollRefresh() {
  Debug::Log("VAZKidsInformation OnScrollRefresh");
  auto* store = ProfileManager::Instance();
  if (!store) return;
  Engine::Ref<VAZKidsInformation> self(this);
  store->OnUpdateProfile(
      [self] {
        if (self) ProfileCell::RefreshList(self->profileScrollView.Get());
      },
      [] {
        if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
      });
}

void VAZKidsInformation::Update() {
  if (isOpenCreate || autoOpenRefused_) return;
  if (Engine::SceneManager::GetActiveScene().name() != Engine::EnumName(SceneLevel::Settings_KidsInformation))
    return;
  auto* store = ProfileManager::Instance();
  if (!store || store->ProfileCount() > 0) return;
  // A refusal shows its message once; the next visit tries again.
  if (!OnClickCreateProfileBtn()) autoOpenRefused_ = true;
}

void VAZKidsInformation::OnClickEvent(CLICK_EVENT event) {
  if (event == CLICK_EVENT::CREATE_PROFILE) OnClickCreateProfileBtn();
  if (event == CLICK_EVENT::BACK) OnClickBackBtn();
}
