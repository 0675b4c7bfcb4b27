#include "profiles_ui/settings/WifiPages.h"

#include "appbase/navigation/AppNavigator.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/resources/Resources.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

namespace {

void Box(const char* key) {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
}

std::string Unquoted(std::string name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
  return name;
}

std::string Trimmed(const std::string& text) {
  auto from = text.find_first_not_of(" \t\r\n");
  if (from == std::string::npos) return {};
  auto to = text.find_last_not_of(" \t\r\n");
  return text.substr(from, to - from + 1);
}

}  // namespace

namespace WifiList {

int Bars(int dBm) {
  if (dBm > 0 || dBm < -88) return 0;
  if (dBm >= -55) return 4;
  if (dBm >= -66) return 3;
  if (dBm >= -77) return 2;
  return 1;
}

std::optional<std::string> JoinedName() {
  auto joined = CommonDeviceState::GetWifiConfiguration();
  if (!joined) return std::nullopt;
  return Unquoted(joined->SSID);
}

std::vector<Engine::WifiScanResult> Deduplicate(std::vector<Engine::WifiScanResult>& working,
                                                const std::vector<Engine::WifiScanResult>& latest) {
  working.insert(working.end(), latest.begin(), latest.end());
  std::vector<Engine::WifiScanResult> unique;
  for (const auto& result : latest) {
    if (result.SSID.empty()) continue;
    std::optional<Engine::WifiScanResult> chosen;
    for (size_t i = working.size(); i-- > 0;) {
      if (working[i].SSID != result.SSID) continue;
      if (!chosen || working[i].level >= chosen->level) chosen = working[i];
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (chosen) unique.push_back(*chosen);
  }
  return unique;
}

std::vector<ScanWifiData> Entries(const std::vector<Engine::WifiScanResult>& unique,
                                  const std::optional<std::string>& joined) {
  std::vector<ScanWifiData> entries;
  for (const auto& result : unique) {
    ScanWifiData data;
    data.SSID = CommonExtension::RemoveSpecialChars(result.SSID);
    data.ownSSID = result.SSID;
    data.wifi_level = Bars(result.level);
    data.securityType = static_cast<int>(result.security);
    // The joined network and the join itself use the network's own name: the cleaned one may
    // name no network (a name with a space) or two.
    data.current_wifi = joined && *joined == result.SSID;
    if (data.current_wifi)
      entries.insert(entries.begin(), data);
    else
      entries.push_back(data);
  }
  return entries;
}

}  // namespace WifiList

// ---- list item ----

void WifiListItem::SetWifiItem(const ScanWifiData& data, std::function<void(const ScanWifiData&)> press) {
  wifi_data = data;
  onClick = std::move(press);
  if (wifi_name) wifi_name->SetText(data.SSID);
  if (wifi_connected) wifi_connected->SetActive(data.current_wifi);
  iconIndex = data.wifi_level + (data.securityType == 0 ? 0 : 5);
  const auto& icons = *CommonGlobalStateData::wifiSprite;
  if (wifi_icon && iconIndex >= 0 && iconIndex < static_cast<int>(icons.size()))
    wifi_icon->SetSprite(icons[static_cast<size_t>(iconIndex)]);
}

void WifiListItem::Start() { transform()->SetLocalScale({1, 1, 1}); }

void WifiListItem::OnClickEvent() {
  if (!Engine::WifiControl::isWifiEnabled()) {
    if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
    return;
  }
  if (wifi_data.current_wifi) return;
  if (onClick) onClick(wifi_data);
}

// ---- page ----

void Settings_WifiManager::Awake() {
  *CommonGlobalStateData::wifiSprite =
      ::Resources::LoadAll<Engine::Sprite>(Engine::Format(kIconPath, kIconName));
}

void Settings_WifiManager::Start() {
  m_currentState = Engine::WifiControl::state();
  if (info_text) info_text->SetActive(true);
  if (wifi_item) wifi_item->SetActive(false);
  Engine::Ref<Settings_WifiManager> self(this);
  if (input_password) {
    input_password->contentType = Engine::InputField::ContentType::Password;
    input_password->onValueChanged.AddListener([self](const std::string& text) {
      if (self) self->OnPasswordValueChange(text);
    });
  }
  if (show_pw)
    show_pw->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnClickPasswordToggle(on);
    });
  if (ok_button)
    ok_button->onClick.AddListener([self] {
      if (self) self->OnClickPasswordOk();
    });
  StartScan();
}

void Settings_WifiManager::StartScan() {
  if (scanRoutine_) StopRoutine(scanRoutine_);
  scanRoutine_ = StartRoutine(Scan());
}

Engine::Routine Settings_WifiManager::Scan() {
  if (search_popup) search_popup->SetActive(true);
  if (!Engine::WifiControl::isWifiEnabled()) {
    Engine::WifiControl::SetWifiEnabled(true);
    co_await Engine::WaitForSeconds(1);
  }
  if (Engine::WifiControl::StartScan()) co_await Engine::WaitForSeconds(5);
  GetWifiScanResult();
}

void Settings_WifiManager::StopSearch() {
  if (scanRoutine_) StopRoutine(scanRoutine_);
  if (search_popup) search_popup->SetActive(false);
  GetWifiScanResult();
}

void Settings_WifiManager::GetWifiScanResult() {
  for (auto& item : l_wifiPrefabsList)
    if (item) Engine::Destroy(item->gameObject());
  l_wifiPrefabsList.clear();
  auto latest = Engine::WifiControl::GetScanResults();
  if (search_popup) search_popup->SetActive(false);
  if (info_text) info_text->SetActive(latest.empty());
  auto unique = WifiList::Deduplicate(working_, latest);
  auto entries = WifiList::Entries(unique, WifiList::JoinedName());
  if (!wifi_item || !scroll_content) return;
  Engine::Ref<Settings_WifiManager> self(this);
  for (const auto& entry : entries) {
    auto* copy = Engine::Instantiate(wifi_item.Get(), scroll_content.Get());
    copy->SetActive(true);
    auto* item = copy->GetComponent<WifiListItem>();
    if (!item) continue;
    item->SetWifiItem(entry, [self](const ScanWifiData& data) {
      if (self) self->OnClickWifi(data);
    });
    // A copy keeps none of the listeners added in code: the row's tap is hooked on the copy.
    if (auto* button = copy->GetComponent<Engine::Button>())
      button->onClick.AddListener([row = Engine::Ref<WifiListItem>(item)] {
        if (row) row->OnClickEvent();
      });
    l_wifiPrefabsList.emplace_back(item);
  }
}

void Settings_WifiManager::OnClickWifi(const ScanWifiData& entry) {
  connect_pw.clear();
  connect_ssid = entry.ownSSID;
  if (entry.securityType != 0) {
    if (password_popup) password_popup->SetActive(true);
    if (ok_button) ok_button->SetInteractable(false);
    if (input_password) input_password->SetTextWithoutNotify("");
    if (wifi_name) wifi_name->SetText(entry.SSID);
    return;
  }
  StartConnect();
}

void Settings_WifiManager::OnPasswordValueChange(const std::string& text) {
  if (ok_button) ok_button->SetInteractable(Engine::Utf8::Length(text) > 7);
}

void Settings_WifiManager::OnClickPasswordToggle(bool on) {
  if (!input_password) return;
  input_password->contentType =
      on ? Engine::InputField::ContentType::Standard : Engine::InputField::ContentType::Password;
  input_password->SetTextWithoutNotify(input_password->text());
}

void Settings_WifiManager::OnClickPasswordOk() {
  if (password_popup) password_popup->SetActive(false);
  connect_pw = input_password ? Trimmed(input_password->text()) : std::string();
  StartConnect();
}

void Settings_WifiManager::OnClickPasswordCancel() {
  if (password_popup) password_popup->SetActive(false);
  if (input_password) input_password->SetTextWithoutNotify("");
}

void Settings_WifiManager::StartConnect() {
  if (connectRoutine_) StopRoutine(connectRoutine_);
  connectRoutine_ = StartRoutine(WifiConnect());
}

Engine::Routine Settings_WifiManager::WifiConnect() {
  if (connect_popup) connect_popup->SetActive(true);
  int result = Engine::WifiControl::Connect(connect_ssid, connect_pw);
  // The pass phrase is the platform's from here on.
  connect_pw.clear();
  if (result != 0) {
    if (connect_popup) connect_popup->SetActive(false);
    Box("TURNOFF_WIFI");
    co_return;
  }
  co_await Engine::WaitForSeconds(1);
  if (Engine::WifiControl::state() != Engine::WifiState::Enabled) {
    if (connect_popup) connect_popup->SetActive(false);
    Box("WIFI_FAILURE_RECONNECT");
    co_return;
  }
  for (int polls = 1;; ++polls) {
    auto joined = WifiList::JoinedName();
    if (joined && *joined == connect_ssid) {
      if (connect_popup) connect_popup->SetActive(false);
      GetWifiScanResult();
      co_return;
    }
    if (!joined && polls > 20) {
      if (connect_popup) connect_popup->SetActive(false);
      Box("USER_PASSWD_INVALID");
      co_return;
    }
    co_await Engine::WaitForSeconds(1);
  }
}

void Settings_WifiManager::WifiConnectCancel() {
  if (connectRoutine_) StopRoutine(connectRoutine_);
  if (connect_popup) connect_popup->SetActive(false);
}

// ---- options row ----

void Options_Wifi::Awake() {
  wifi_change = true;
  Engine::Ref<Options_Wifi> self(this);
  if (wifi_toggle)
    wifi_toggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->ChangeWifiState(on);
    });
}

void Options_Wifi::OnEnable() { SetWifiState(); }

void Options_Wifi::SetWifiState() {
  auto joined = WifiList::JoinedName();
  bool on =
      Engine::WifiControl::isWifiEnabled() && Engine::WifiControl::state() == Engine::WifiState::Enabled;
  if (on) {
    if (wifi_toggle) wifi_toggle->SetIsOnWithoutNotify(true);
    // The switch was set without an event: the next change is the user's.
    wifi_change = false;
    if (joined) {
      if (wifi_connected) {
        wifi_connected->gameObject()->SetActive(true);
        auto text = CommonExtension::ToLocalizedText("TURNON_WIFI");
        auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, CommonExtension::RemoveSpecialChars(*joined));
        wifi_connected->SetText(text);
      }
      if (wifi_disconnected) wifi_disconnected->SetActive(false);
      return;
    }
  } else {
    wifi_change = false;
    if (wifi_toggle) wifi_toggle->SetIsOnWithoutNotify(false);
  }
  if (wifi_disconnected) wifi_disconnected->SetActive(true);
  if (wifi_connected) wifi_connected->gameObject()->SetActive(false);
}

void Options_Wifi::ChangeWifiState(bool on) {
  if (!wifi_change && !switching_) {
    LoadingPopup::Show(nullptr);
    wifi_change = true;
    switching_ = true;
    StartRoutine(WifiEnable(on));
  }
  wifi_change = false;
}

Engine::Routine Options_Wifi::WifiEnable(bool on) {
  float waited = 0;
  bool accepted = Engine::WifiControl::SetWifiEnabled(on);
  while (!accepted) {
    accepted = Engine::WifiControl::SetWifiEnabled(on);
    co_await Engine::WaitForSecondsRealtime(0.5f);
    waited += 0.5f;
    if (!accepted && waited >= kEnableLimit) {
      GiveUp();
      co_return;
    }
  }
  co_await Engine::NextFrame();
  while (Engine::WifiControl::isWifiEnabled() != on) {
    co_await Engine::WaitForSecondsRealtime(0.5f);
    waited += 0.5f;
    if (Engine::WifiControl::isWifiEnabled() != on && waited >= kEnableLimit) {
      GiveUp();
      co_return;
    }
  }
  co_await Engine::WaitForSecondsRealtime(3);
  switching_ = false;
  SetWifiState();
  LoadingPopup::Hide();
  if (Engine::WifiControl::isWifiEnabled() && !WifiList::JoinedName()) OnClickWifi();
}

void Options_Wifi::GiveUp() {
  switching_ = false;
  SetWifiState();
  LoadingPopup::Hide();
  Box("WIFI_FAILURE_RECONNECT");
}

void Options_Wifi::OnClickWifi() {
  if (!wifi_toggle || !wifi_toggle->isOn()) return;
  if (auto* root = AppNavigator::Instance()) root->NextSceneChange(SceneLevel::Settings_Wifi, nullptr);
}

}  // namespace ProfilesUi
