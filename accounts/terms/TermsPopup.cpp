/*
 * Builds the consent popup, collects the ticks and sends them to the service. Start loads the
 * agreements, creates one row for each and then computes the button states; after that, row
 * changes come back through RefreshState. An agreement has the same position in termsInfo and
 * termsTitles, and the TermsType values are used as such positions, so the order of the loaded
 * agreements matters. Submitting sends the consent first and then decides from the notification
 * agreement how the popup closes.
 */
#include "accounts/terms/TermsPopup.h"

#include "accounts/hooks/AppSettingsPage.h"
#include "accounts/hooks/PushAuthorization.h"
#include "accounts/terms/TermsContent.h"
#include "accounts/terms/TermsTitle.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/UiTables.h"
#include "platform/scene/GameObject.h"
#include "records/log/LogManager.h"
#include "web/WebServerManager.h"

namespace Common {

TermsInfo::TermsInfo(std::string t, std::string h, std::string content, bool e)
    : title(std::move(t)), headline(std::move(h)), contents{std::move(content)}, essential(e) {}

bool TermsInfo::TryAddContent(const std::string& key, const std::string& content) {
  if (key != title) return false;
  SetContent(content);
  return true;
}

// Rows of the current language with the same title key merge into one entry. Keys A, B, A with
// articles a, p, b give A {a, b} and B {p}; the headline and the essential flag come from the
// first row of a key. Without a table the list is empty.
std::vector<TermsInfo> TermsInfo::LoadData() {
  std::vector<TermsInfo> list;
  auto dic = Orvane::MasterTableUIAgreements::GetDic();
  if (!dic) return list;
  int language = static_cast<int>(LocalizedTextManager::Language());
  for (const auto& [mid, row] : *dic) {
    if (row.Language != language) continue;
    // Rows without a title key share the empty key, so they merge with each other too.
    auto key = row.TitleTextKey.value_or("");
    auto article = row.Article.value_or("");
    bool added = false;
    for (auto& info : list)
      if ((added = info.TryAddContent(key, article))) break;
    if (!added) list.emplace_back(key, row.TitleText.value_or(""), article, row.Essential != 0);
  }
  return list;
}

void TermsPopup::Start() {
  // Create has already filled these references; the search by name serves a popup set up without
  // them.
  if (!confirmChild && confirmButton)
    if (auto* child = confirmButton->transform()->FindDescendant("Submit_s"))
      confirmChild = child->gameObject();
  if (!agreeChild && agreeButton)
    if (auto* child = agreeButton->transform()->FindDescendant("confirm")) agreeChild = child->gameObject();
  if (!termsContent)
    if (auto* child = transform()->FindDescendant("Terms_ContentView"))
      termsContent = child->gameObject()->GetComponent<TermsContent>();
  LoadData();
  Initialize();
  if (agreeButton) agreeButton->onClick.AddListener([this] { OnClickAgree(); });
  if (confirmButton) confirmButton->onClick.AddListener([this] { OnClickSubmit(); });
  RefreshState();
}

void TermsPopup::Initialize() {
  termsTitles.clear();
  auto* parent = contentParent ? contentParent.Get() : static_cast<Engine::RectTransform*>(transform());
  for (int i = 0; i < static_cast<int>(termsInfo.size()); ++i) {
    // Rows are 100 high and 110 apart: y is 0, -110, -220 and so on.
    auto* row = TermsTitle::Create(parent, {0, -110.0f * i});
    row->SetTermsTitle(i, termsInfo[i]);
    row->SetUiEvent([this](int index) { ShowContentView(index); }, [this] { RefreshState(); });
    termsTitles.emplace_back(row);
  }
}

void TermsPopup::ShowContentView(int index) {
  if (!termsContent || index < 0 || index >= static_cast<int>(termsInfo.size())) return;
  termsContent->SetContentView(termsInfo[index].headline, termsInfo[index].contents);
}

void TermsPopup::RefreshState() {
  bool all = true;
  for (const auto& row : termsTitles)
    if (row && !row->Passable()) all = false;
  if (confirmButton) confirmButton->SetInteractable(all);
  if (confirmChild) confirmChild->SetActive(all);
  if (agreeChild) agreeChild->SetActive(all);
}

void TermsPopup::OnClickAgree() {
  // Read once before the loop: each CheckOn runs RefreshState, which can switch agreeChild and
  // would turn the decision round halfway. With two essential rows ticked the mark is on;
  // unticking the first hides it, yet the second must still be unticked.
  bool uncheck = agreeChild && agreeChild->activeSelf();
  for (const auto& row : termsTitles)
    if (row) row->CheckOn(!uncheck);
}

// Callers must pass zero or more; a position past the last row counts as not ticked.
bool TermsPopup::CheckedAt(int index) const {
  return index < static_cast<int>(termsTitles.size()) && termsTitles[index] && termsTitles[index]->IsOn();
}

void TermsPopup::SendAcceptTermsSave() {
  // The consent as the user ticked it, not a blanket yes.
  bool terms = CheckedAt(static_cast<int>(TermsType::TermsOfUse));
  bool privacy = CheckedAt(static_cast<int>(TermsType::PrivacyPolicy));
  bool data = CheckedAt(static_cast<int>(TermsType::DataCollection));
  // The callback captures the tick and not the popup, which may be closed by the time the answer
  // comes. A refusal leaves the stored consent and the log switch as they were.
  WebServerManager::Instance().AcceptTermsSave(privacy, terms, data, [data](bool accepted) {
    if (!accepted) return;
    ConfigPlayerPrefs::setInt(CONFIGIDX::PRIVACY_POLICY, 1);
    ConfigPlayerPrefs::setString(kDataCollectionConsentKey, data ? "1" : "0");
    // Records are uploaded only with the data-collection consent the service has confirmed.
    if (auto* log = LogManager::Instance()) log->SetLogEnabled(data);
  });
}

bool TermsPopup::HasNotification() const {
  for (const auto& info : termsInfo)
    if (info.title == NotificationOption) return true;
  return false;
}

// False both for an unticked and for an absent agreement, so OnClickSubmit asks HasNotification
// first.
bool TermsPopup::IsCheckedkNotification() const {
  for (size_t i = 0; i < termsInfo.size(); ++i)
    if (termsInfo[i].title == NotificationOption) return CheckedAt(static_cast<int>(i));
  return false;
}

void TermsPopup::OnClickSubmit() {
  SendAcceptTermsSave();
  Debug::Log("Terms aos submit");
  if (!HasNotification()) {
    Debug::Log("Terms !HasNotification()");
    return HidePopup();
  }
  if (IsCheckedkNotification()) {
    Debug::Log("Terms IsCheckedkNotification()");
    auto* permission = IPushAuthorization::Current();
    // The permission answer may come after the popup is destroyed; the Ref then tests false, where
    // a bare this would dangle.
    Engine::Ref<TermsPopup> self(this);
    // Without a notification registerer nothing asks for the permission: the popup stays open.
    if (!permission) return;
    // Either answer closes the popup; the value itself is not used.
    permission->RequestPushAuthorization([self](bool) {
      Debug::Log("Terms IsCheckedkNotification() OnRequestPushAuthorization");
      if (self) self->HidePopup();
    });
    return;
  }
  Debug::Log("Terms IsCheckedkNotification() else");
  if (auto* page = IAppSettingsPage::Current()) page->OpenAppSettings();
  HidePopup();
}

// Hides the popup before onComplete runs, and does not destroy it.
void TermsPopup::HidePopup() {
  gameObject()->SetActive(false);
  if (onComplete) onComplete();
}

TermsPopup* TermsPopup::Create(std::function<void()> complete) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas("TermsPopup");
  auto* popup = root->gameObject()->AddComponent<TermsPopup>();
  popup->onComplete = std::move(complete);
  popup->contentParent = MakeRect("Content", root, {0, 200}, {1300, 700});
  popup->confirmButton = MakeButton("Submit", root, {300, -450}, {300, 100}, "OK");
  popup->confirmChild =
      MakeImage("Submit_s", popup->confirmButton->transform(), {0, 0}, {300, 100})->gameObject();
  popup->agreeButton = MakeButton("AgreeAll", root, {-300, -450}, {300, 100}, "All");
  popup->agreeChild = MakeImage("confirm", popup->agreeButton->transform(), {0, 0}, {60, 60})->gameObject();
  // The content view starts hidden, until a row asks for its text.
  popup->termsContent = TermsContent::Create(root, false);
  // Being inactive also holds back the view's Start until ShowContentView activates it.
  popup->termsContent->gameObject()->SetActive(false);
  return popup;
}

}  // namespace Common
