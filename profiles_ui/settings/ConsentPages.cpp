/*
 * Walks the user through the consent pages one at a time and fills in the agreement texts they
 * show. The first two toggles each move on a page by themselves through Advance; the data
 * collection toggle only unlocks a button, whose press sends the choices and moves on once the
 * server has accepted them. popupState is the index shared by the pages and their toggles, and
 * Close ends the flow by running the completion callback. The text blocks work apart from this:
 * they copy a template for each matching table row, then switch the layout off and on again around
 * a frame.
 */
#include "profiles_ui/settings/ConsentPages.h"

#include <utility>

#include "accounts/hooks/PushAuthorization.h"
#include "accounts/terms/TermsPopup.h"
#include "engine/debug/Debug.h"
#include "engine/device/AndroidToast.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/UiTables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/SettingsScenes.h"
#include "records/log/LogManager.h"
#include "web/WebServerManager.h"

namespace ProfilesUi {

namespace {

// Value of the agreements' Language column that BlockLanguage falls back to.
constexpr int kEnglish = 10;

void SetInteractable(Engine::Selectable* s, bool on) {
  if (s) s->SetInteractable(on);
}

}  // namespace

// Wires the widgets to the methods. The listeners hold a Ref and test it before each call, so an
// event that comes after the popup is gone does nothing.
void PrivacyPolicyPopup::Awake() {
  if (pushAndroid) pushAndroid->SetActive(true);
  if (pushIOS) pushIOS->SetActive(false);
  Engine::Ref<PrivacyPolicyPopup> self(this);
  using Handler = void (PrivacyPolicyPopup::*)(Engine::Toggle*);
  // The order must match toggleArray, since the handler is picked by the toggle's index:
  // toggleArray[2] calls ToggleDataCollection. The loop below stops at four for the same reason.
  const Handler handlers[] = {
      &PrivacyPolicyPopup::ToggleTermsOfService, &PrivacyPolicyPopup::TogglePrivacyPolicy,
      &PrivacyPolicyPopup::ToggleDataCollection, &PrivacyPolicyPopup::TogglePushNotification};
  for (size_t i = 0; i < toggleArray.size() && i < 4; ++i) {
    auto& toggle = toggleArray[i];
    if (!toggle) continue;
    Engine::Ref<Engine::Toggle> t(toggle.Get());
    Handler handler = handlers[i];
    toggle->onValueChanged.AddListener([self, t, handler](bool) {
      if (self && t) ((*self.Get()).*handler)(t.Get());
    });
  }
  if (dataCollectionContinueButton)
    dataCollectionContinueButton->onClick.AddListener([self] {
      if (self) self->OnClickPrivacyStart();
    });
  if (pushNotificationAcceptButton)
    pushNotificationAcceptButton->onClick.AddListener([self] {
      if (self) self->OnClickPushNotificaion(true);
    });
}

// Both buttons start locked and are opened only by their toggles. All pages are hidden before
// ShowPage brings up the one to start on.
void PrivacyPolicyPopup::Start() {
  SetInteractable(dataCollectionContinueButton.Get(), false);
  SetInteractable(pushNotificationAcceptButton.Get(), false);
  for (auto& page : popup_obj)
    if (page) page->SetActive(false);
  // The key is written once the server has accepted the terms, so a user who has it skips to the
  // last page. With four pages popupState becomes 3.
  if (ConfigPlayerPrefs::hasKey(CONFIGIDX::PRIVACY_POLICY) && !popup_obj.empty())
    popupState = static_cast<int>(popup_obj.size()) - 1;
  ShowPage(popupState);
}

// An index outside the page list is ignored, which also covers an empty list. There may be fewer
// toggles than pages, so the toggle has its own bound check.
void PrivacyPolicyPopup::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(popup_obj.size())) return;
  if (popup_obj[index]) popup_obj[index]->SetActive(true);
  if (index < static_cast<int>(toggleArray.size())) SetInteractable(toggleArray[index].Get(), true);
}

// Leaves the current page after kPageDelay and shows the next one, or closes the popup after the
// last. With four pages, leaving page 3 makes popupState 4, which ends the flow.
Engine::Routine PrivacyPolicyPopup::Advance() {
  int page = popupState;
  // Locked before the wait: another tap within the half second would start a second Advance and
  // skip a page.
  if (page < static_cast<int>(toggleArray.size())) SetInteractable(toggleArray[page].Get(), false);
  co_await Engine::WaitForSeconds(kPageDelay);
  if (page < static_cast<int>(popup_obj.size()) && popup_obj[page]) popup_obj[page]->SetActive(false);
  popupState = page + 1;
  if (popupState >= static_cast<int>(popup_obj.size())) {
    Close();
    co_return;
  }
  ShowPage(popupState);
}

// The callback is copied to a local first, so it can be run after the popup is switched off
// without relying on the member. It may unload the scene this popup lives in, so nothing may touch
// the object after it.
void PrivacyPolicyPopup::Close() {
  auto done = onComplete;
  gameObject()->SetActive(false);
  if (done) done();
}

// Any change of the toggle moves on, whichever way it was switched; the value is kept for
// SendAcceptTermsSave.
void PrivacyPolicyPopup::ToggleTermsOfService(Engine::Toggle* toggle) {
  termsOfService = toggle->isOn();
  StartRoutine(Advance());
}

void PrivacyPolicyPopup::TogglePrivacyPolicy(Engine::Toggle* toggle) {
  privacyPolicy = toggle->isOn();
  StartRoutine(Advance());
}

// Does not move on by itself, unlike the two before it. The user can switch back and forth, and
// the continue button follows.
void PrivacyPolicyPopup::ToggleDataCollection(Engine::Toggle* toggle) {
  dataCollection = toggle->isOn();
  ChangeStartButton();
}

// No value is kept here: the toggle only opens the accept button, and the page ends through
// OnClickPushNotificaion.
void PrivacyPolicyPopup::TogglePushNotification(Engine::Toggle* toggle) {
  SetInteractable(pushNotificationAcceptButton.Get(), toggle->isOn());
}

void PrivacyPolicyPopup::ChangeStartButton() {
  SetInteractable(dataCollectionContinueButton.Get(), dataCollection);
}

void PrivacyPolicyPopup::OnClickPrivacyStart() {
  // Only while the toggle is on; locked from here so the choice sent is the one shown.
  if (!dataCollection || sending_) return;
  // Stays set for the life of the popup, so the acceptance is sent at most once from it.
  sending_ = true;
  if (popupState < static_cast<int>(toggleArray.size()))
    SetInteractable(toggleArray[popupState].Get(), false);
  SetInteractable(dataCollectionContinueButton.Get(), false);
  StartRoutine(SendLater());
}

Engine::Routine PrivacyPolicyPopup::SendLater() {
  co_await Engine::WaitForSeconds(kPageDelay);
  SendAcceptTermsSave();
}

// Sends the three choices and moves on only when they are accepted. The data choice is copied, so
// the answer can be handled even if the popup has gone by then.
void PrivacyPolicyPopup::SendAcceptTermsSave() {
  Engine::Ref<PrivacyPolicyPopup> self(this);
  bool data = dataCollection;
  // A failure shows the client's own box, whose OK restarts the app; nothing is stored.
  WebServerManager::Instance().AcceptTermsSave(privacyPolicy, termsOfService, data,
                                               [self, data](bool accepted) {
                                                 if (!accepted) return;
                                                 // Stored before moving on, so that a user who leaves
                                                 // at the notification page comes back to that page
                                                 // and not to the first.
                                                 ConfigPlayerPrefs::setInt(CONFIGIDX::PRIVACY_POLICY, 1);
                                                 if (auto* log = LogManager::Instance())
                                                   log->SetLogEnabled(data);
                                                 // Only the page change needs the popup; the stored
                                                 // key and the log setting above apply without it.
                                                 if (self) self->StartRoutine(self->Advance());
                                               });
}

// Refusing opens the system settings and closes at once. Agreeing closes only when the permission
// request answers, and either answer will do.
void PrivacyPolicyPopup::OnClickPushNotificaion(bool agree) {
  if (!agree) {
    Common::AndroidSetting::OpenAndroidSetting();
    return Close();
  }
  auto& ask = *OnRequestPushAuthorization;
  if (!ask) return;
  Engine::Ref<PrivacyPolicyPopup> self(this);
  ask([self](bool) {
    if (self) self->Close();
  });
}

void PrivacyPolicyPopup::Show(std::function<void()> complete) {
  *onShownComplete = std::move(complete);
  // While the scene is up no second one is loaded; the new callback has already replaced the one
  // that was waiting.
  if (IsShowing()) return;
  Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

bool PrivacyPolicyPopup::IsShowing() { return Engine::SceneManager::IsSceneLoaded(sceneName); }

void PrivacyPolicyPopup::BuildScene(Engine::Scene) {
  auto* root = PopupSceneKit::MakeCanvas("PrivacyPolicyPopupCanvas");
  using Common::TermsType;
  auto* popup = SettingsScenes::MakePrivacyPolicy(
      root, {static_cast<int>(TermsType::TermsOfUse), static_cast<int>(TermsType::PrivacyPolicy),
             static_cast<int>(TermsType::DataCollection)});
  // The callback is taken out of onShownComplete before it runs. It can therefore call Show again
  // without its new callback being cleared afterwards.
  popup->onComplete = [] {
    if (IsShowing()) Engine::SceneManager::UnloadSceneAsync(sceneName);
    if (auto done = std::exchange(*onShownComplete, nullptr)) done();
  };
  if (!*OnRequestPushAuthorization)
    *OnRequestPushAuthorization = [](std::function<void(bool)> answer) {
      // Without the platform's permission service there is nothing to ask: the answer is no.
      if (auto* permission = IPushAuthorization::Current())
        return permission->RequestPushAuthorization(answer);
      if (answer) answer(false);
    };
}

void PrivacyPolicyPopup::RegisterScene() { Engine::SceneManager::RegisterScene(sceneName, BuildScene); }

// One row in the UI language, of whatever type, is enough to choose it. Without a table, or
// without such a row, the result is kEnglish.
int UIPrivacypolicyCreater::BlockLanguage() {
  int language = static_cast<int>(LocalizedTextManager::Language());
  if (auto dic = Orvane::MasterTableUIAgreements::GetDic())
    for (const auto& [id, row] : *dic)
      if (row.Language == language) return language;
  return kEnglish;
}

// Makes one copy of the template for each row of this type and language, in the order the table
// yields them.
void UIPrivacypolicyCreater::Awake() {
  if (!text) {
    Debug::LogWarning("No MasterInfoUIAgreements");
    return;
  }
  // The template itself is never shown, so each copy has to be switched on below.
  text->gameObject()->SetActive(false);
  int language = BlockLanguage();
  if (auto dic = Orvane::MasterTableUIAgreements::GetDic())
    for (const auto& [id, row] : *dic) {
      if (row.Type != type || row.Language != language) continue;
      auto* copy = Engine::Instantiate(text.Get(), transform());
      copy->gameObject()->SetActive(true);
      copy->SetText(row.Article.value_or(""));
      created.emplace_back(copy);
    }
  if (created.empty()) Debug::LogWarning("No MasterInfoUIAgreements");
}

void UIPrivacypolicyCreater::Start() { StartRoutine(Relayout()); }

// Keeps the layout components off until the end of the frame, then enables them again so that they
// arrange the block with its new texts in place.
Engine::Routine UIPrivacypolicyCreater::Relayout() {
  if (fitter) fitter->SetEnabled(false);
  if (layoutGroup) layoutGroup->SetEnabled(false);
  co_await Engine::EndOfFrame();
  if (fitter) fitter->SetEnabled(true);
  if (layoutGroup) layoutGroup->SetEnabled(true);
}

// The first text carries the whole terms, so the others are hidden. The background takes its
// height from that text and must be sized after SetText.
void RenewalTermsOfServiceText::Awake() {
  auto& texts = termsOfServiceTexts;
  if (texts.empty() || !texts[0]) return;
  texts[0]->SetText(CommonExtension::ToLocalizedText("GENERAL_TERMS_CONTENTS"));
  for (size_t i = 1; i < texts.size(); ++i)
    if (texts[i]) texts[i]->gameObject()->SetActive(false);
  if (textBackground) textBackground->SetSizeDelta({1280, texts[0]->preferredHeight()});
}

}  // namespace ProfilesUi
