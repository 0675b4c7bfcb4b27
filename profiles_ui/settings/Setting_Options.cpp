/*
 * Wires the options page when it wakes and carries out what its rows ask for. Waking shows the
 * current language, hides rows by edition and sets the toggles without notifying; the
 * `initialized` flag makes the cellular, pen and definition handlers ignore changes until the
 * buttons are bound. Choices go to the preferences, and mobile data also to the server for a
 * signed-in user. Clearing downloads runs through the shared hooks: a provider fills the offered
 * list, then the page opens the selection panel or, without a provider, wipes everything and
 * restarts.
 */
#include "profiles_ui/settings/Setting_Options.h"

#include <exception>

#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/offline/IntroFirstRun.h"
#include "engine/components/UITextDisplayer.h"
#include "engine/debug/Debug.h"
#include "engine/device/AndroidToast.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/device/UrlScheme.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/SessionSet.h"
#include "engine/storage/UtilFileReader.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/settings/UITextFont.h"
#include "web/AppControl.h"
#include "web/WebServerManager.h"
#include "web/WebServiceSettings.h"

namespace ProfilesUi {

namespace {

// Shows a localized notice whose answer does nothing, so callers can return straight after it.
void Box(const char* key) {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
}

bool SignedIn() { return !CommonGlobalStateData::sessionSet->IsNullOrEmpty(); }

// Opens another installed app with a message; a plug-in failure is logged, not passed on.
void OpenInstalled(const std::string& package, const std::string& message) {
  // The installed check and the launch both sit inside the try, so a throw from either ends here
  // and the page goes on.
  try {
    if (!package.empty() && UrlScheme::HasInstalled(package)) UrlScheme::OpenLauncher(package, message);
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
  }
}

}  // namespace

// Gives null when the page has no list or the list has no such child. Callers then skip that row,
// so a page layout may leave rows out.
Engine::GameObject* Setting_Options::Row(const char* name) const {
  auto* row = optionParent ? optionParent->Find(name) : nullptr;
  return row ? row->gameObject() : nullptr;
}

void Setting_Options::Awake() {
  initialized = false;
  // The listeners below hold this reference and test it before use, because a press can arrive
  // after the page is gone.
  Engine::Ref<Setting_Options> self(this);
  for (auto& button : langButtons) {
    if (!button) continue;
    Engine::Ref<Engine::GameObject> object(button->gameObject());
    button->onClick.AddListener([self, object] {
      if (self && object) self->ClickLanguageButton(object.Get());
    });
  }
  auto current = Engine::EnumName(LocalizedTextManager::Language());
  // Going through the click handler sets the check marks, but it also stores the language again
  // and refreshes the texts on screen.
  for (auto& button : langButtons)
    if (button && button->gameObject()->name() == current) ClickLanguageButton(button->gameObject());
  HideOptionByCase();
  // Locks: every language is locked but the selectable ones.
  if (lockedParent) {
    // A lock is matched by its object name, which must equal the enum name of the language, for
    // example "Korean".
    auto selectable = SelectableLanguages();
    for (auto* lock : lockedParent->transform()->children()) {
      bool open = false;
      for (auto language : selectable)
        open = open || lock->gameObject()->name() == Engine::EnumName(language);
      lock->gameObject()->SetActive(!open);
    }
  }
  if (celluarToggle) {
    // On first use the choice is written as off, so mobile data stays unused until the user agrees
    // to it.
    if (!Engine::Preferences::HasKey("USE_CELLULAR")) {
      Engine::Preferences::SetInt("USE_CELLULAR", 0);
      CommonGlobalStateData::usingCellular() = false;
    }
    // The state is set before the listener is added and without notifying, so showing the stored
    // choice doesn't open the mobile data question.
    celluarToggle->SetIsOnWithoutNotify(CommonGlobalStateData::usingCellular());
    celluarToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->ChangeCellularState(on);
    });
  }
  if (penToggle) {
    penToggle->SetIsOnWithoutNotify(ConfigPlayerPrefs::getInt(CONFIGIDX::USE_KIVOPEN) == 1);
    penToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->ChangeBluetoothPenState(on);
    });
  }
  if (*CommonGlobalStateData::option_useDefinition) LoadDefinition();
  // Old listeners are removed first, so one press runs one handler. A button absent from the
  // layout is skipped.
  auto bind = [self](Engine::Button* button, void (Setting_Options::*handler)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, handler] {
      if (self) ((*self.Get()).*handler)();
    });
  };
  bind(downloadButton.Get(), &Setting_Options::OnClickDownloadAllAssets);
  bind(offlineButton.Get(), &Setting_Options::OnClickOfflineMode);
  bind(kidsModeButton.Get(), &Setting_Options::OpenKidsModeWindow);
  bind(updateAppsButton.Get(), &Setting_Options::OnClickUpdateApps);
  bind(profileSyncButton.Get(), &Setting_Options::OpenProfileSyncWindow);
  *OnClearContents = [self] {
    if (self) self->ClearDownloadContents();
  };
  // Not bound like the others, since OpenClearPanel is a routine and has to be started on the
  // page. It calls the hook registered just above, which leads to ClearDownloadContents.
  if (clearButton) {
    clearButton->onClick.RemoveAllListeners();
    clearButton->onClick.AddListener([self] {
      if (self) self->StartRoutine(self->OpenClearPanel());
    });
  }
  // From here on toggle changes count as the user's own.
  initialized = true;
  bind(pushNotiButton.Get(), &Setting_Options::OnClickTogglePushNotification);
}

// The edition's fixed list wins over the page's own. With neither, the current language is the
// single choice, so the result is never empty.
std::vector<Engine::SystemLanguage> Setting_Options::SelectableLanguages() const {
  using L = Engine::SystemLanguage;
  const auto& app = *CommonGlobalStateData::appIdentificationMid;
  if (app == "Steam") return {L::English};
  if (app == "Songs" || app == "Ombrans" || app == "LumenoStories") return {L::English, L::Korean};
  if (usingLanguageTypes.empty()) return {LocalizedTextManager::Language()};
  return usingLanguageTypes;
}

void Setting_Options::HideOptionByCase() {
  const auto& app = *CommonGlobalStateData::appIdentificationMid;
  struct Rule {
    const char* row;
    bool shown;
  };
  // Rows are looked up by object name. A row not named here keeps the visibility its layout gave
  // it, but still counts in the height.
  const Rule rules[] = {
      {"option_language", true},
      {"option_cellular", *CommonGlobalStateData::option_useCellular},
      {"option_bluetoothpen", *CommonGlobalStateData::UseBluetoothPen},
      {"option_cleardownload", *CommonGlobalStateData::option_useClearContent},
      {"option_turnoff_kidsmode", false},
      {"option_profilesync", false},
      {"option_updateapps", false},
      {"option_wifi", CommonGlobalStateData::Option_useWifi()},
      {"option_definition", *CommonGlobalStateData::option_useDefinition},
      {"option_capacity", CommonGlobalStateData::Option_capacity()},
      {"option_download", CommonGlobalStateData::Option_download()},
      {"option_offlineMode", *CommonGlobalStateData::isLumenoVaz},
      {"option_pushnotification", app != "Songs" && app != "Ombrans" && app != "LumenoStories"},
  };
  for (const auto& rule : rules)
    if (auto* row = Row(rule.row)) row->SetActive(rule.shown);
  // Has to follow the loop, because the height is summed from the rows left active.
  SetOptionsWindowSize();
}

// Adds up the heights of the active rows plus a margin of 30, and gives the same height to the
// list and its parent. Two active rows of 100 and 80 make 210. Call it again whenever a row is
// shown or hidden.
void Setting_Options::SetOptionsWindowSize() {
  if (!optionParent) return;
  float sum = 0;
  for (auto* child : optionParent->children())
    if (child->gameObject()->activeSelf())
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) sum += rect->sizeDelta().y;
  optionParent->SetSizeDelta({optionParent->sizeDelta().x, sum + 30});
  if (auto* parent = dynamic_cast<Engine::RectTransform*>(optionParent->parent()))
    parent->SetSizeDelta({parent->sizeDelta().x, sum + 30});
}

// The pressed object's name is the language, so button names must match the enum names.
void Setting_Options::ClickLanguageButton(Engine::GameObject* pressed) {
  if (!pressed) return;
  for (auto& button : langButtons) {
    if (!button) continue;
    bool on = button->gameObject() == pressed;
    for (const char* mark : {"CheckText", "Background/Checkmark"})
      if (auto* child = button->transform()->Find(mark)) child->gameObject()->SetActive(on);
  }
  auto language = Engine::EnumParse<Engine::SystemLanguage>(pressed->name());
  // A name that is no language has moved the check marks by now, but stores nothing and leaves the
  // texts alone.
  if (!language) return;
  LocalizedTextManager::SetLanguage(*language);
  ConfigPlayerPrefs::setInt(CONFIGIDX::LANGUAGE, static_cast<int>(*language));
  // The maker's other apps on an embedded device read the language from the shared folder.
  if (Common::EmbeddedChecker::IsEmbeded())
    UtilFileReader::SDCardSaveTextFile(pressed->name(), "Language", UtilFileReader::SaveType::Language);
  // Texts already on screen are set again from their own keys, after the language has changed.
  // Fonts follow, for the same reason.
  for (auto* display : Engine::FindObjectsOfType<UITextDisplayer>())
    display->SetTextKey(display->UITextKey(), true);
  for (auto* font : Engine::FindObjectsOfType<UITextFont>()) font->SetFont();
}

// Turning off is saved at once, while turning on asks first. A change to the value already held
// does nothing.
void Setting_Options::ChangeCellularState(bool on) {
  if (!initialized) return;
  auto& flag = CommonGlobalStateData::usingCellular();
  if (flag && !on) return SaveCellular(false);
  // Past this line one case is left: the flag is off and the toggle was turned on.
  if (!on || flag) return;
  Engine::Ref<Setting_Options> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("CELLULAR_DATA_CONTENT"),
      [self] {
        if (self) self->SaveCellular(true);
      },
      [self] {
        // The flag hasn't changed yet, so a No needs to put back just the toggle.
        if (self && self->celluarToggle) self->celluarToggle->SetIsOnWithoutNotify(false);
      });
}

// Called for real changes only, which is why the server's answer can restore the previous choice
// as `!on`.
void Setting_Options::SaveCellular(bool on) {
  auto& flag = CommonGlobalStateData::usingCellular();
  // Takes effect before the server answers, so downloads started meanwhile follow the new choice.
  flag = on;
  // Without a session there is no server copy to wait for, and the choice is stored on the device
  // directly.
  if (!SignedIn()) {
    if (celluarToggle) celluarToggle->SetIsOnWithoutNotify(on);
    Engine::Preferences::SetInt("USE_CELLULAR", on ? 1 : 0);
    return;
  }
  Engine::Ref<Setting_Options> self(this);
  WebServerManager::Instance().SaveOptionData("", [self, on](bool saved) {
    // A refused or undelivered save keeps the previous choice, stored and shown.
    CommonGlobalStateData::usingCellular() = saved ? on : !on;
    if (saved) Engine::Preferences::SetInt("USE_CELLULAR", on ? 1 : 0);
    if (self && self->celluarToggle)
      self->celluarToggle->SetIsOnWithoutNotify(CommonGlobalStateData::usingCellular());
  });
}

void Setting_Options::OnClickTogglePushNotification() { Common::AndroidSetting::OpenAndroidSetting(); }

// Checks in order: any network, then Wi-Fi, or a carrier network the user has allowed. On mobile
// data with the flag off the press ends in the "NOUSEWIFI" box.
void Setting_Options::OnClickDownloadAllAssets() {
  if (!VeskInternetManager::IsNetwork()) return Box("KIDSAPP_DASHBOARD_ONLINE_REQUIRED");
  bool allowed = VeskInternetManager::IsWifiNetwork() ||
                 (VeskInternetManager::IsCarrierNetwork() && CommonGlobalStateData::usingCellular());
  if (!allowed) return Box("NOUSEWIFI");
  if (*DownloadAllAssets) (*DownloadAllAssets)(DownloadType::total, nullptr);
}

void Setting_Options::OnClickOfflineMode() {
  // Uses the same hook as the full download, with a type that asks for the offline check. No
  // network test comes first here.
  if (*DownloadAllAssets) (*DownloadAllAssets)(DownloadType::checkoffline, nullptr);
}

// Shows the loading popup, asks the provider for its items, then runs the clear hook. The items
// must be gathered before the hook, which reads the shared list.
Engine::Routine Setting_Options::OpenClearPanel() {
  LoadingPopup::Show(nullptr);
  // The popup is up for 0.3 seconds before the provider is asked for its items.
  co_await Engine::WaitForSeconds(0.3f);
  SetContentsCached();
  if (*OnClearContents) (*OnClearContents)();
  co_await Engine::EndOfFrame();
  LoadingPopup::Hide();
}

// The same two steps as OpenClearPanel, without the loading popup and the waits.
void Setting_Options::OpenClearContentWindow() {
  SetContentsCached();
  if (*OnClearContents) (*OnClearContents)();
}

void Setting_Options::ClearDownloadContents() {
  // With a provider set, this path never reaches the full wipe below, even when nothing is
  // offered.
  if (*OnUpdateClearContents) {
    if (!clearContents->has_value() || (*clearContents)->empty()) return Box("POPUP_NOTHING_CLEAR_CONTENTS");
    if (clearContentsPanel) {
      // The panel reports a removed bundle through this static function, which keeps the offered
      // list and the stored names in step without needing the page.
      clearContentsPanel->onContentRemoved = &Setting_Options::RemoveContentByBundleName;
      clearContentsPanel->ShowClearPanel(&**clearContents);
    }
    return;
  }
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("POPUP_GENERAL_ASK_CLEAR_CONTENTS"),
      [] {
        // Runs after the user agrees. The store and the history are emptied together, so the
        // history doesn't name bundles that are gone.
        AssetBundleManager::AssetbundleManager::ClearCache();
        auto& history = AssetBundleManager::AssetbundleCapacityManager::Instance();
        history.Clear();
        // Kept on disk too: the restart reads the history again.
        history.Save();
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_CLEAR_ALL_CONTENTS"), [] {
          auto& message = *CommonGlobalStateData::kidsAppMessage;
          // Waiting messages are dropped before the restart, so they aren't carried into it.
          if (message.HasAnyMessage()) message.Reset();
          // The restart runs the intro as on a first launch.
          if (auto* intro = IIntroFirstRun::Current()) intro->SetInitialExecution();
          IAppControl::ReStart();
        });
      },
      [] {});
}

// Asks the provider into a fresh list. An empty answer leaves the shared list as it was; a filled
// one replaces it.
void Setting_Options::SetContentsCached() {
  if (!*OnUpdateClearContents) return;
  std::vector<ItemInfo> items;
  (*OnUpdateClearContents)(items);
  if (!items.empty()) SetClearContents(&items);
}

// A null pointer empties the shared list to "none", which is distinct from a list with no items.
void Setting_Options::SetClearContents(const std::vector<ItemInfo>* items) {
  if (items)
    *clearContents = *items;
  else
    clearContents->reset();
}

// Drops the first offered item with this name and its entry in the stored names. A name that isn't
// offered changes neither.
void Setting_Options::RemoveContentByBundleName(const std::string& bundleName) {
  auto& offered = *clearContents;
  if (!offered) return;
  for (auto it = offered->begin(); it != offered->end(); ++it)
    if (it->bundleName() == bundleName) {
      offered->erase(it);
      RemoveDownloadBundle(bundleName);
      // Erasing invalidates the iterator, so the loop has to stop here.
      break;
    }
  // An emptied list becomes "none", the same state as before a provider offered something.
  if (offered->empty()) offered.reset();
}

// Looks at the offered items, not at the stored names: one of them in the bundle cache is enough.
bool Setting_Options::HasContentDownloaded() {
  const auto& offered = *clearContents;
  if (!offered) return false;
  for (const auto& item : *offered)
    if (AssetBundleManager::AssetbundleManager::IsCached(item.bundleName())) return true;
  return false;
}

// Splits at each "/". The text "/a/b" gives three pieces: an empty one, "a" and "b". Callers have
// to expect that empty first piece.
std::optional<std::vector<std::string>> Setting_Options::DownloadedBundleNames() {
  auto stored = ConfigPlayerPrefs::getString(CONFIGIDX::DOWNLOADED_BUNDLES);
  if (stored.find('/') == std::string::npos) return std::nullopt;
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    auto at = stored.find('/', from);
    pieces.push_back(stored.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return pieces;
}

// Puts a "/" before each name, so "a" and "b" become "/a/b". No names give a text without "/",
// which reads back as none.
void Setting_Options::SetDownloadedBundleNames(const std::optional<std::vector<std::string>>& names) {
  std::string text;
  if (names)
    for (const auto& name : *names) text += "/" + name;
  ConfigPlayerPrefs::setString(CONFIGIDX::DOWNLOADED_BUNDLES, text);
}

// Appends to the text as stored: "/apple" and "bee" give "/apple/bee". Empty and already listed
// names are refused, so this adds no duplicates. A name must not hold a "/", or it would be read
// back as two.
void Setting_Options::AddDownloadedBundle(const std::string& name) {
  if (name.empty() || IsContainBundleName(name)) return;
  ConfigPlayerPrefs::setString(CONFIGIDX::DOWNLOADED_BUNDLES,
                               ConfigPlayerPrefs::getString(CONFIGIDX::DOWNLOADED_BUNDLES) + "/" + name);
}

bool Setting_Options::IsContainBundleName(const std::string& name) {
  auto names = DownloadedBundleNames();
  if (!names) return false;
  for (const auto& piece : *names)
    if (piece == name) return true;
  return false;
}

// When `names` is given it decides alone and `name` is ignored. Names that aren't stored do no
// harm, and the others keep their order.
void Setting_Options::RemoveDownloadBundle(const std::string& name, const std::vector<std::string>* names) {
  auto stored = DownloadedBundleNames().value_or(std::vector<std::string>{});
  std::vector<std::string> kept;
  for (const auto& piece : stored) {
    bool drop = false;
    if (names) {
      for (const auto& n : *names) drop = drop || piece == n;
    } else {
      drop = piece == name;
    }
    if (!drop) kept.push_back(piece);
  }
  SetDownloadedBundleNames(kept);
}

void Setting_Options::ChangeBluetoothPenState(bool on) {
  if (!initialized || !penToggle) return;
  auto& hook = *ConnectStartBluetoothPen;
  // With no pen connection registered the toggle falls back to off, since nothing could connect.
  if (!hook) return penToggle->SetIsOnWithoutNotify(false);
  if (!on) {
    hook(false, nullptr);
    return penToggle->SetIsOnWithoutNotify(false);
  }
  Engine::Ref<Setting_Options> self(this);
  nextPenState = true;
  // The toggle shows the outcome of the connection, so a failed attempt turns it off again.
  hook(true, [self](bool connected) {
    if (self && self->penToggle) self->penToggle->SetIsOnWithoutNotify(connected);
  });
}

// True for every definition but High. LoadDefinition lights the HD toggle on true and the FHD
// toggle on false.
bool Setting_Options::IsSD() { return *CommonGlobalStateData::definitionState != ::DefinitionState::High; }

void Setting_Options::LoadDefinition() {
  auto* row = Row("option_definition");
  if (!row) return;
  Engine::Ref<Setting_Options> self(this);
  // The toggles are looked up and given listeners once. Later calls only refresh their state, so a
  // change isn't handled twice.
  if (!toggle_hd && !toggle_fhd) {
    auto find = [&](const char* name) -> Engine::Toggle* {
      auto* child = row->transform()->Find(std::string("Group/") + name);
      return child ? child->gameObject()->GetComponent<Engine::Toggle>() : nullptr;
    };
    toggle_hd = find("Toggle_HD");
    toggle_fhd = find("Toggle_FHD");
    for (auto* toggle : {toggle_hd.Get(), toggle_fhd.Get()}) {
      if (!toggle) continue;
      Engine::Ref<Engine::Toggle> t(toggle);
      toggle->onValueChanged.AddListener([self, t](bool on) {
        if (self && t) self->ChangeDefinitionState(t.Get(), on);
      });
    }
  }
  bool sd = IsSD();
  if (toggle_hd) toggle_hd->SetIsOnWithoutNotify(sd);
  if (toggle_fhd) toggle_fhd->SetIsOnWithoutNotify(!sd);
}

// Acts on the toggle being turned on; the one going off is ignored, so a switch between the two is
// handled once.
void Setting_Options::ChangeDefinitionState(Engine::Toggle* toggle, bool on) {
  if (!initialized || !toggle || !on) return;
  const auto& name = toggle->gameObject()->name();
  // The part after the last "_" picks the definition: in "Toggle_FHD" it is at position 6, which
  // leaves "FHD". Renaming the toggle objects would break this.
  auto at = name.rfind('_');
  auto kind = at == std::string::npos ? name : name.substr(at + 1);
  int stored = ConfigPlayerPrefs::getInt(CONFIGIDX::KEY_DEFINITION);
  if (kind == "HD") {
    // Choosing the definition already stored ends here, without a box.
    if (stored == 0) return;
    *CommonGlobalStateData::definitionState = ::DefinitionState::Middle;
    ConfigPlayerPrefs::setInt(CONFIGIDX::KEY_DEFINITION, 0);
  } else if (kind == "FHD") {
    if (stored == 1) return;
    *CommonGlobalStateData::definitionState = ::DefinitionState::High;
    ConfigPlayerPrefs::setInt(CONFIGIDX::KEY_DEFINITION, 1);
  } else {
    return;
  }
  Box("CHOOSE_VIDEO_QUALITY");
}

// The kids-mode flag is set before the other app opens, and both wait for the user's answer.
void Setting_Options::OpenKidsModeWindow() {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_TURNOFF_KIDSMODE_INFO2"), [] {
    *CommonGlobalStateData::isOnKidsMode = true;
    OpenInstalled(kKidsModePackage, "unlock");
  });
}

void Setting_Options::OnClickUpdateApps() {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_POPUP_LUMENO_UPDATER"), [] {
    // The package name comes from the master data, so a table without the "Updater" row is logged
    // and nothing opens.
    auto row = Orvane::MasterTableAppIdentification::GetInfo("Updater");
    if (!row) return Debug::LogError("not found MasterTableAppIdentification : Updater");
    OpenInstalled(Orvane::TextOrEmpty(row->IdentificationGoogle), "");
  });
}

void Setting_Options::WaitForSeconds(float seconds, std::function<void()> action) {
  // The delay runs as a routine of this page, so the call returns at once.
  StartRoutine(Delayed(seconds, std::move(action)));
}

Engine::Routine Setting_Options::Delayed(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds(seconds);
  // An empty action is allowed and makes this a plain wait.
  if (action) action();
}

}  // namespace ProfilesUi
