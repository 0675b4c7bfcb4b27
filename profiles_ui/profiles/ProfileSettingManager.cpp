/*
 * Builds and runs two scenes in code: a bar laid over the current screen, and a popup with Go and
 * Close buttons. The static Show calls store flags and callbacks first and then load the scene.
 * The builder wires a hidden object tree and switches it on, and Awake then lays out the bar from
 * those flags. Taps look up the stored callbacks and the installed host at that moment, and back
 * and home have a default route when no callback is set. RegisterScene has to run before either
 * scene can be shown.
 */
#include "profiles_ui/profiles/ProfileSettingManager.h"

#include <memory>
#include <string>

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/navigation/ProfileBar.h"
#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/forms/ProfileTexts.h"
#include "profiles_ui/profiles/ProfileBarHost.h"

namespace ProfilesUi {

namespace {

Engine::PerWorld<std::shared_ptr<IProfileBarHost>> installedHost;

void Box(const char* key) {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
}

void SetActive(Engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Switches the holder around a component, along with whatever else sits in it; a component without
// a parent is switched itself.
void SetParentActive(Engine::Component* c, bool on) {
  if (!c) return;
  auto* parent = c->transform()->parent();
  (parent ? parent->gameObject() : c->gameObject())->SetActive(on);
}

bool OneOf(const std::string& app, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (app == name) return true;
  return false;
}

}  // namespace

// The pointer is borrowed: installedHost keeps the ownership. It is null until a host is
// installed, so callers test it.
IProfileBarHost* IProfileBarHost::Current() { return installedHost->get(); }
void IProfileBarHost::Install(std::shared_ptr<IProfileBarHost> host) { *installedHost = std::move(host); }

// ---- the bar ----

void ProfileSettingManager::Show(bool isMainScene) {
  *CommonGlobalStateData::profileSettings_isMainScene = isMainScene;
  // While the bar's scene is loaded, a further call changes only the flag: Awake has already
  // chosen the buttons, so the layout stays as it was.
  if (!Engine::SceneManager::IsSceneLoaded(sceneName))
    Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

void ProfileSettingManager::Show(bool isMainScene, std::function<void()> back, std::function<void()> home) {
  *backButtonActionInNeVi = std::move(back);
  *homeButtonActionInNaVi = std::move(home);
  // Both callbacks are replaced even when the bar is already loaded, and take effect at the next
  // tap. An empty function restores the default route.
  Show(isMainScene);
}

void ProfileSettingManager::Hide() {
  if (!Engine::SceneManager::IsSceneLoaded(sceneName)) return;
  *instance = nullptr;
  Engine::SceneManager::UnloadSceneAsync(sceneName);
}

void ProfileSettingManager::ProfileSettingONOFF(bool on) {
  auto* bar = Instance();
  if (!bar) return Debug::LogError("Profile Setting Mnager INSTANCE Null //////////////////");
  SetParentActive(bar->goToHomeButtonEmbedded.Get(), on);
  if (bar->kivoPen) {
    auto* parent = bar->kivoPen->transform()->parent();
    (parent ? parent->gameObject() : bar->kivoPen.Get())->SetActive(on);
  }
}

void ProfileSettingManager::UpdatePadapen() {
  if (auto* bar = Instance())
    if (bar->kivoPen) bar->kivoPen->SetActive(*CommonGlobalStateData::profileSettings_useKivoUIPen);
}

// One flag picks between the two Home buttons. The result is null when that button was not wired,
// which the callers allow for.
Engine::Button* ProfileSettingManager::HomeButton() const {
  return *CommonGlobalStateData::profileSettings_UseHomeUI ? goToHomeButtonEmbedded.Get()
                                                           : goToHomeButtonOnline.Get();
}

void ProfileSettingManager::Awake() {
  // The first bar to wake becomes the shared instance; a later one still sets itself up but does
  // not replace it.
  if (!*instance) *instance = Engine::Ref<ProfileSettingManager>(this);
  if (kivoPen) kivoPen->SetActive(*CommonGlobalStateData::profileSettings_useKivoUIPen);
  if (batteryIndicator) batteryIndicator->SetActive(false);
  auto* store = ProfileManager::Instance();
  auto avatars = Engine::Resources::LoadAll<Engine::Sprite>(Engine::Format("Profile/{0}", "vaz_su_img_all"));
  // Before a profile is chosen the bar shows the first avatar.
  if (mainCharacterImage && !avatars.empty()) mainCharacterImage->SetSprite(avatars.front());
  if (auto current = store ? store->CurrentProfile() : nullptr) {
    auto image = current->profileImage();
    // Matched by sprite name; without a match the first avatar stays.
    for (auto& sprite : avatars)
      if (sprite && sprite->name() == image && mainCharacterImage) mainCharacterImage->SetSprite(sprite);
    if (profileNameText) profileNameText->SetText(ProfileTexts::ShortName(current->name(), kNameLongFrom));
  }
  bool embedded = *CommonGlobalStateData::profileSettings_UseHomeUI;
  bool mainScene = *CommonGlobalStateData::profileSettings_isMainScene;
  SetActive(embedded ? goToHomeButtonOnline.Get() : goToHomeButtonEmbedded.Get(), false);
  // With embedded true and mainScene false, the line above hides the online button and this one
  // hides the embedded button, which leaves their shared place to the back button.
  SetActive(HomeButton(), mainScene);
  // The bar's own timer: a later delayed action of the root object cannot take it away.
  StartRoutine(BindHomeLater(embedded));
  // Each listener tests this reference at the tap, so a tap after the bar is gone does nothing.
  Engine::Ref<ProfileSettingManager> self(this);
  auto bind = [self](Engine::Button* button, void (ProfileSettingManager::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self, handler] {
      if (self) ((*self.Get()).*handler)();
    });
  };
  bind(hoplarkButton.Get(), &ProfileSettingManager::HoplarkClicked);
  bind(dropDownMenuHomeButton.Get(), &ProfileSettingManager::DropDownHomeMenuButtonClicked);
  bind(backButton.Get(), &ProfileSettingManager::BackButtonClicked);
  SetActive(backButton.Get(), !mainScene);
  // Zero counts as unset, so a level recorded earlier is kept when the bar is built again.
  if (mainScene && static_cast<int>(*mainSceneLevel) == 0)
    if (auto* root = AppNavigator::Instance()) *mainSceneLevel = root->GetCurrentScene();
}

// Home does nothing for the first kHomeDelay seconds, as its listener is added only after the
// wait. homeBound_ turns true even if there was no button to bind.
Engine::Routine ProfileSettingManager::BindHomeLater(bool embedded) {
  co_await Engine::WaitForSeconds(kHomeDelay);
  if (auto* button = HomeButton()) {
    Engine::Ref<ProfileSettingManager> self(this);
    button->onClick.AddListener([self, embedded] {
      if (self) self->GotoHome(embedded);
    });
  }
  homeBound_ = true;
}

void ProfileSettingManager::Start() {
  const auto& app = *CommonGlobalStateData::appIdentificationMid;
  bool disabled =
      CommonGlobalStateData::accountType() == AccountType::KoreaEmbed ||
      OneOf(app, {"Songs", "Books", "Ombrans", "QuickClips", "WeatherReport", "Launcher", "LumenoStories"});
  // The button stays in the bar but takes no tap for this account type or these apps.
  if (hoplarkButton && disabled) hoplarkButton->SetInteractable(false);
}

void ProfileSettingManager::OnDestroy() {
  // Only the bar that holds the shared place clears it, so a duplicate going away leaves the first
  // one reachable.
  if (instance->Get() == this) *instance = nullptr;
  *CommonGlobalStateData::profileSettings_isMainScene = false;
  *backButtonActionInNeVi = nullptr;
}

// Embedded hands the quit question to the host, and nothing happens without one. Otherwise the
// move popup opens with no callbacks, so its Go button leads straight to the kid lock.
void ProfileSettingManager::GotoHome(bool embedded) {
  if (!embedded) return VAZMovePopup::Show(nullptr, nullptr);
  if (auto* host = IProfileBarHost::Current())
    host->ShowMessageToOpenUrl(CommonExtension::ToLocalizedText("Quit"));
}

void ProfileSettingManager::HoplarkClicked() {
  // The network is checked first, so a user who is both offline and signed out sees only the
  // online message.
  if (!CommonDeviceState::CanUseNetwork()) return Box("KIDSAPP_DASHBOARD_ONLINE_REQUIRED");
  if (CommonGlobalStateData::accessToken().empty()) return Box("KIDSAPP_DASHBOARD_LOGIN_REQUIRED");
  bool details = OneOf(*CommonGlobalStateData::appIdentificationMid,
                       {"Songs", "Books", "Ombrans", "QuickClips", "WeatherReport", "Launcher"});
  if (auto* host = IProfileBarHost::Current()) host->OpenPartnerDashboard(details);
}

void ProfileSettingManager::DropDownHomeMenuButtonClicked() {
  // A home callback takes over the whole tap. Without one, the main scene just closes the menu,
  // and other scenes change to IntroScene.
  if (auto home = *homeButtonActionInNaVi) return home();
  if (*CommonGlobalStateData::profileSettings_isMainScene) {
    if (openDropDownMenu) openDropDownMenu->SetActive(false);
    return;
  }
  auto* root = AppNavigator::Instance();
  if (!root) return;
  root->NextSceneChange(SceneLevel::IntroScene, [] {
    // The navigator is looked up again when the change calls back, instead of keeping a pointer
    // that may be stale by then.
    if (auto* r = AppNavigator::Instance()) r->ClearScene();
  });
}

void ProfileSettingManager::BackButtonClicked() {
  // Copied into a local before the call, so the function stays alive even if it closes the bar and
  // OnDestroy empties the stored one.
  if (auto back = *backButtonActionInNeVi) return back();
  if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange();
}

void ProfileSettingManager::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  // Ten below the popup order, so canvases at that order are drawn over the bar.
  auto* root = MakeCanvas("ProfileSettings", kPopupSortingOrder - 10);
  if (auto* dim = root->Find("Dim")) dim->gameObject()->SetActive(false);
  // Kept off while it is wired: on an active object Awake would run as soon as the manager is
  // added, with its fields still null, and the buttons would get no listeners.
  root->gameObject()->SetActive(false);
  // Along the bottom edge of the layout, under the home scenes' lists and towns.
  auto* bar = MakePanel("Bar", root, {0, -495}, {1000, 80});
  auto* b = bar->transform();
  auto* manager = root->gameObject()->AddComponent<ProfileSettingManager>();
  auto* profile = MakeButton("ProfileButton", b, {-330, 0}, {300, 64});
  manager->mainCharacterImage = MakeImage("MainCharacter", profile->transform(), {-110, 0}, {56, 56});
  manager->mainCharacterImage->raycastTarget = false;
  manager->profileNameText = profile->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
  // Home and the pen each get a holder because ProfileSettingONOFF switches their parent; placed
  // directly under the bar, they would take the whole bar with them.
  auto* homeEmbedded = MakeRect("HomeEmbedded", b, {-80, 0}, {140, 64});
  manager->goToHomeButtonEmbedded = MakeButton("GoToHome", homeEmbedded, {}, {140, 64}, "Home");
  manager->goToHomeButtonOnline = MakeButton("GoToHomeOnline", b, {-80, 0}, {140, 64}, "Home");
  manager->backButton = MakeBackButton("BackButton", b, {-80, 0}, {140, 64});
  manager->dropDownMenuHomeButton = MakeButton("DropDownHome", b, {80, 0}, {140, 64}, "Menu");
  manager->hoplarkButton = MakeButton("HoplarkButton", b, {250, 0}, {180, 64}, "Parents");
  auto* penParent = MakeRect("PenParent", b, {420, 0}, {80, 64});
  manager->kivoPen = MakeText("Pen", penParent, {}, {80, 64}, 24, "Pen")->gameObject();
  manager->batteryIndicator = MakeText("Battery", b, {470, 0}, {40, 64}, 20, "")->gameObject();
  auto* menu = MakePanel("DropDownMenu", root, {80, -375}, {260, 140});
  menu->gameObject()->SetActive(false);
  manager->openDropDownMenu = menu->gameObject();
  root->gameObject()->SetActive(true);
}

void ProfileSettingManager::RegisterScene() {
  Engine::SceneManager::RegisterScene(sceneName, BuildScene);
  // Lets code that knows only ProfileBar show this bar.
  ProfileBar::Install([](bool isMainScene) { Show(isMainScene); });
  VAZMovePopup::RegisterScene();
}

// ---- the move popup ----

void VAZMovePopup::Show(std::function<void()> move, std::function<void()> close) {
  *moveAction = std::move(move);
  *closeAction = std::move(close);
  Engine::SceneManager::LoadScene(SceneName, Engine::LoadSceneMode::Additive);
}

void VAZMovePopup::Hide() {
  // Hidden at once because the unload finishes later, and the buttons could otherwise be tapped
  // again in between.
  if (canvas) canvas->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(SceneName);
}

void VAZMovePopup::OnClickMove() {
  Hide();
  // The action is taken out of its slot before it runs, so it runs once and may store a new one.
  // The kid lock follows in either case, and the launcher opens only if it reports an unlock.
  if (auto action = std::exchange(*moveAction, nullptr)) action();
  KidLockPopup::ShowKidsLockPopup([](bool unlocked) {
    if (!unlocked) return;
    if (auto* host = IProfileBarHost::Current()) host->OpenLauncher();
  });
}

void VAZMovePopup::OnClickClose() {
  Hide();
  if (auto action = std::exchange(*closeAction, nullptr)) action();
}

void VAZMovePopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("VAZMovePopup");
  // Hidden until the popup's canvas and both buttons are in place, as with the bar.
  root->gameObject()->SetActive(false);
  auto* panel = MakePanel("Panel", root, {}, {640, 320});
  auto* p = panel->transform();
  MakeText("Title", p, {0, 60}, {560, 100}, 30, CommonExtension::ToLocalizedText("Quit"));
  auto* popup = root->gameObject()->AddComponent<VAZMovePopup>();
  popup->canvas = root->gameObject();
  Engine::Ref<VAZMovePopup> self(popup);
  MakeButton("MoveButton", p, {130, -90}, {220, 70}, "Go")->onClick.AddListener([self] {
    if (self) self->OnClickMove();
  });
  MakeButton("CloseButton", p, {-130, -90}, {220, 70}, "Close")->onClick.AddListener([self] {
    if (self) self->OnClickClose();
  });
  root->gameObject()->SetActive(true);
}

void VAZMovePopup::RegisterScene() { Engine::SceneManager::RegisterScene(SceneName, BuildScene); }

}  // namespace ProfilesUi
