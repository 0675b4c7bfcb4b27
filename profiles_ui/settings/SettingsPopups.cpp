/*
 * Shows three popups, each built in code as an additive scene. A static show call puts the texts
 * and callbacks into per-world statics and then loads the scene; the new component reads them in
 * Start, since it does not exist yet when the call is made. Button handlers hold a Ref to their
 * popup and test it before use. The registration calls tie each scene name to its builder and also
 * install the Wi-Fi box and the server picker behind the interfaces through which other modules
 * open them.
 */
#include "profiles_ui/settings/SettingsPopups.h"

#include <algorithm>
#include <memory>

#include "appbase/services/WifiPopup.h"
#include "content/video/VideoController.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "web/ContentServerPicker.h"

namespace ProfilesUi {

namespace {

// Deduces the type, so a handler can capture a Ref instead of a bare pointer and test it when the
// press comes.
template <class T>
Engine::Ref<T> RefOf(T* t) {
  return Engine::Ref<T>(t);
}

// Adapter that lets callers holding just the IWifiPopup interface reach the static Show functions
// without knowing this popup.
class WifiQuestion : public IWifiPopup {
 public:
  void Show(std::function<void()> onOptions, std::function<void()> onClose) override {
    WifiMessageBoxPopup::Show(std::move(onOptions), std::move(onClose));
  }
  void ShowText(const std::string& text, std::function<void()> onOptions,
                std::function<void()> onClose) override {
    WifiMessageBoxPopup::Show(text, std::move(onOptions), std::move(onClose));
  }
};

class ServerPicker : public IContentServerPicker {
 public:
  void ShowCdnPopup(std::vector<std::string> names, std::function<void()> onConfirm,
                    std::function<void()> onCancel) override {
    CdnPopup::ShowMessageBox(std::move(names), std::move(onConfirm), std::move(onCancel));
  }
};

}  // namespace

// ---- Wi-Fi message box ----

void WifiMessageBoxPopup::Show(std::function<void()> option, std::function<void()> close) {
  *onClickOption = std::move(option);
  *onClickClose = std::move(close);
  // An empty message makes Start fall back on titleMessageKey. Without this, the text of an
  // earlier call with its own text would show again.
  message->clear();
  Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

void WifiMessageBoxPopup::Show(std::string text, std::function<void()> option, std::function<void()> close) {
  // The two-argument form clears the message, so the text has to be stored after it. This relies
  // on Start running later than this call.
  Show(std::move(option), std::move(close));
  *message = std::move(text);
}

// An empty text counts as no text, so passing an empty string also gives the localized default.
void WifiMessageBoxPopup::Start() {
  if (message->empty()) *message = CommonExtension::ToLocalizedText(titleMessageKey);
  if (title) title->SetText(*message);
}

void WifiMessageBoxPopup::Hide() {
  gameObject()->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(sceneName);
}

// The box is hidden before the action runs, so the action never sees it active. The action is
// copied first, because it may call Show again and so replace the stored function while it is
// still running.
void WifiMessageBoxPopup::OnClickOptionButton() {
  Hide();
  if (auto action = *onClickOption) action();
}

void WifiMessageBoxPopup::OnClickCloseButton() {
  Hide();
  if (auto action = *onClickClose) action();
}

void WifiMessageBoxPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("WifiMessageBoxPopup");
  // The root stays inactive until title and both buttons are in place, so the component does not
  // start half wired.
  root->gameObject()->SetActive(false);
  auto* panel = MakePanel("Panel", root, {}, {720, 380});
  auto* p = panel->transform();
  auto* popup = root->gameObject()->AddComponent<WifiMessageBoxPopup>();
  popup->title = MakeText("Title", p, {0, 60}, {640, 180}, 30);
  auto self = RefOf(popup);
  MakeButton("OptionButton", p, {-130, -120}, {240, 70}, "Options")->onClick.AddListener([self] {
    if (self) self->OnClickOptionButton();
  });
  MakeButton("CloseButton", p, {130, -120}, {240, 70}, "Close")->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
  root->gameObject()->SetActive(true);
}

// Besides registering the scene, this opens two ways in: the IWifiPopup interface, and the video
// player's hook, which brings its own text.
void WifiMessageBoxPopup::RegisterScene() {
  Engine::SceneManager::RegisterScene(sceneName, BuildScene);
  IWifiPopup::Install(std::make_shared<WifiQuestion>());
  VeskMedia::VideoController::ShowWifiPopup() = [](const std::string& text, std::function<void()> option,
                                                   std::function<void()> close) {
    WifiMessageBoxPopup::Show(text, std::move(option), std::move(close));
  };
}

// ---- content-server picker ----

std::vector<std::string> CdnPopup::Ordered(std::vector<std::string> names) {
  // A name equal to "s3" goes before the rest, which follow in plain string order: {"b", "s3",
  // "a"} becomes {"s3", "a", "b"}. The match is exact, so a longer name that merely starts with s3
  // is sorted like the others.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    if ((a == "s3") != (b == "s3")) return a == "s3";
    return a < b;
  });
  return names;
}

void CdnPopup::ShowMessageBox(std::vector<std::string> names, std::function<void()> confirm,
                              std::function<void()> cancel) {
  // A picker still on screen is closed with no completion, so neither of its actions runs. Its
  // unload is asked for before the new load, as both use the same scene name.
  if (auto shown = *instance) shown->Hide(nullptr);
  *OnConfirm = std::move(confirm);
  *OnCancel = std::move(cancel);
  *dropdownItemList = Ordered(std::move(names));
  Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

// The list is filled without notifying and before the listeners are added, so OnValueChanged does
// not run for the initial entry. The shared name is set to the first entry at once, or emptied for
// an empty list; the picker therefore has a valid result before anything is chosen.
void CdnPopup::Start() {
  const auto& names = *dropdownItemList;
  if (dropdown) {
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
  }
  CommonGlobalStateData::cdnName() = names.empty() ? std::string() : names.front();
  auto self = RefOf(this);
  if (ConfirmButton)
    ConfirmButton->onClick.AddListener([self] {
      if (self) self->OnClickConfirm();
    });
  if (CancelButton)
    CancelButton->onClick.AddListener([self] {
      if (self) self->OnClickCancel();
    });
  if (dropdown)
    dropdown->onValueChanged.AddListener([self](int index) {
      if (self) self->OnValueChanged(index);
    });
  *instance = self;
}

// A replaced picker may be destroyed after its successor has started. The comparison keeps it from
// wiping the successor's reference.
void CdnPopup::OnDestroy() {
  if (instance->Get() == this) *instance = nullptr;
}

// Choosing an entry changes just the text on the popup; the shared server name is written when the
// choice is confirmed.
void CdnPopup::OnValueChanged(int index) {
  const auto& names = *dropdownItemList;
  if (index < 0 || index >= static_cast<int>(names.size())) return;
  selectItem = names[index];
  if (Textbox) Textbox->SetText(selectItem);
}

// The dropdown's index is looked up in the ordered list: with {"s3", "a", "b"}, index 2 stores
// "b". With an empty list no index fits, and the name keeps the empty value Start gave it.
void CdnPopup::OnClickConfirm() {
  const auto& names = *dropdownItemList;
  int index = dropdown ? dropdown->value() : 0;
  if (index >= 0 && index < static_cast<int>(names.size())) CommonGlobalStateData::cdnName() = names[index];
  Hide(*OnConfirm);
}

void CdnPopup::OnClickCancel() {
  CommonGlobalStateData::cdnName().clear();
  // Start-up goes on either way.
  Hide(*OnCancel ? *OnCancel : *OnConfirm);
}

// The instance is reset first, so IsShowing is already false while the completion runs. The
// completion is taken by value and may be null, which closes the popup silently.
void CdnPopup::Hide(std::function<void()> completion) {
  *instance = nullptr;
  gameObject()->SetActive(false);
  if (completion) completion();
  Engine::SceneManager::UnloadSceneAsync(sceneName);
}

void CdnPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("CdnPopup");
  root->gameObject()->SetActive(false);
  auto* panel = MakePanel("Panel", root, {}, {720, 420});
  auto* p = panel->transform();
  MakeText("Title", p, {0, 150}, {640, 50}, 32, "Content server");
  auto* popup = root->gameObject()->AddComponent<CdnPopup>();
  auto* box = MakeButton("Dropdown", p, {0, 50}, {460, 64});
  auto* list = box->gameObject()->AddComponent<Engine::Dropdown>();
  // The dropdown sits on a button and uses that button's own label as its caption, so the child
  // must be called "Text".
  list->captionText = box->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
  popup->dropdown = list;
  popup->Textbox = MakeText("Textbox", p, {0, -40}, {640, 50}, 28);
  popup->ConfirmButton = MakeButton("ConfirmButton", p, {130, -150}, {220, 70}, "OK");
  popup->CancelButton = MakeButton("CancelButton", p, {-130, -150}, {220, 70}, "Cancel");
  root->gameObject()->SetActive(true);
}

// Start-up code reaches the picker through IContentServerPicker, so this has to run before a
// server can be asked for.
void CdnPopup::RegisterScene() {
  Engine::SceneManager::RegisterScene(sceneName, BuildScene);
  IContentServerPicker::Install(std::make_shared<ServerPicker>());
}

// ---- synchronisation checking popup ----

void ProfileSyncCheckingPopup::Show(std::function<void()> onLoaded) {
  *onLoadedAction = std::move(onLoaded);
  // A loaded popup will not go through Start again, so the new callback is run directly; otherwise
  // its caller would wait for ever.
  if (Engine::SceneManager::IsSceneLoaded(sceneName)) return CallOnLoadedAction();
  Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

void ProfileSyncCheckingPopup::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(sceneName)) Engine::SceneManager::UnloadSceneAsync(sceneName);
}

void ProfileSyncCheckingPopup::CallOnLoadedAction() {
  if (auto action = *onLoadedAction) action();
}

// Cancel is hidden from the beginning and comes back through ShowCancelLater. A popup without the
// button skips all of this.
void ProfileSyncCheckingPopup::Awake() {
  if (!cancelButton) return;
  cancelButton->gameObject()->SetActive(false);
  auto self = RefOf(this);
  cancelButton->onClick.AddListener([self] {
    if (self) self->OnClickCancel();
  });
}

void ProfileSyncCheckingPopup::Start() {
  // The timer is started before the callback, which may already hide the popup again.
  StartRoutine(ShowCancelLater());
  CallOnLoadedAction();
}

// Waits kCancelDelay, 5 seconds, so a short check ends without ever offering Cancel. The button is
// tested after the wait, not before it.
Engine::Routine ProfileSyncCheckingPopup::ShowCancelLater() {
  co_await Engine::WaitForSeconds(kCancelDelay);
  if (cancelButton) cancelButton->gameObject()->SetActive(true);
}

void ProfileSyncCheckingPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  // Above the loading overlay the synchronisation shows while it compares: its Cancel stays in reach.
  auto* root = MakeCanvas("ProfileSyncCheckingPopup", kMessageSortingOrder);
  // Awake hides cancelButton and hooks it up, so the object must not become active before that
  // field is set.
  root->gameObject()->SetActive(false);
  auto* panel = MakePanel("Panel", root, {}, {640, 320});
  auto* p = panel->transform();
  MakeText("Title", p, {0, 60}, {560, 80}, 32, "Checking profiles...");
  auto* popup = root->gameObject()->AddComponent<ProfileSyncCheckingPopup>();
  popup->cancelButton = MakeButton("CancelButton", p, {0, -90}, {220, 70}, "Cancel");
  root->gameObject()->SetActive(true);
}

void ProfileSyncCheckingPopup::RegisterScene() { Engine::SceneManager::RegisterScene(sceneName, BuildScene); }

}  // namespace ProfilesUi
