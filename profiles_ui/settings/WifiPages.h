#pragma once
// Wi-Fi: the options page's row (switch and joined network), the Wi-Fi page (scan, a list with
// signal bars and a lock for secured networks, the pass phrase, joining). Names are shown cleaned
// of special characters; joining and matching use the network's own name. The pass phrase stays
// in the page's memory only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/WifiControl.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ProfilesUi {

class ScanWifiData {
 public:
  std::string SSID;     // cleaned, as shown
  std::string ownSSID;  // the network's own name, as joined
  int wifi_level = 0;   // 0 to 4 bars
  bool current_wifi = false;
  int securityType = 0;  // open 0, WEP 1, WPA 2, WPA2 3

  const std::string& ssid() const { return SSID; }
  int level() const { return wifi_level; }
  bool current() const { return current_wifi; }
  int security() const { return securityType; }
};

namespace WifiList {

// Signal bars of a level in dBm: 4 from -55 to 0, then 3, 2, 1 per 11 dBm; 0 below -88 or above 0.
int Bars(int dBm);
// The joined network's own name (the configured name without its quotes), or none.
std::optional<std::string> JoinedName();
// Adds `latest` to `working` and takes one entry per name out of it, the strongest (the earliest
// listed among equals), in the order the names first appear.
std::vector<Engine::WifiScanResult> Deduplicate(std::vector<Engine::WifiScanResult>& working,
                                                const std::vector<Engine::WifiScanResult>& latest);
// The entries to show: the joined network first.
std::vector<ScanWifiData> Entries(const std::vector<Engine::WifiScanResult>& unique,
                                  const std::optional<std::string>& joined);

}  // namespace WifiList

class Settings_WifiManager;

class WifiListItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> wifi_icon;
  Engine::Ref<Engine::Text> wifi_name;
  Engine::Ref<Engine::GameObject> wifi_connected;
  ScanWifiData wifi_data;
  int iconIndex = 0;  // bars for an open network, bars + 5 for a secured one
  std::function<void(const ScanWifiData&)> onClick;

  void SetWifiItem(const ScanWifiData& data, std::function<void(const ScanWifiData&)> press);
  void OnClickEvent();

 protected:
  void Start() override;
};

class Settings_WifiManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kIconPath = "Wifi/{0}";
  static constexpr const char* kIconName = "g_img_wifi";

  Engine::WifiState m_currentState = Engine::WifiState::Unknown;
  Engine::Ref<Engine::GameObject> info_text, search_popup, password_popup, connect_popup, wifi_item;
  Engine::Ref<Engine::Transform> scroll_content;
  Engine::Ref<Engine::Text> wifi_name;
  Engine::Ref<Engine::InputField> input_password;
  Engine::Ref<Engine::Toggle> show_pw;
  Engine::Ref<Engine::Button> ok_button;
  std::vector<Engine::Ref<WifiListItem>> l_wifiPrefabsList;

  void StartScan();
  void StopSearch();
  void GetWifiScanResult();
  void OnClickWifi(const ScanWifiData& entry);
  void WifiConnectCancel();
  void OnPasswordValueChange(const std::string& text);
  void OnClickPasswordToggle(bool on);
  void OnClickPasswordOk();
  void OnClickPasswordCancel();
  const std::string& Target() const { return connect_ssid; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Scan();
  Engine::Routine WifiConnect();
  void StartConnect();

  std::vector<Engine::WifiScanResult> working_;
  std::string connect_ssid, connect_pw;
  Engine::RoutineHandle scanRoutine_, connectRoutine_;
};

// The options page's Wi-Fi row.
class Options_Wifi : public Engine::MonoBehaviour {
 public:
  static constexpr float kEnableLimit = 10;

  Engine::Ref<Engine::Toggle> wifi_toggle;
  Engine::Ref<Engine::Text> wifi_connected;
  Engine::Ref<Engine::GameObject> wifi_disconnected;
  bool wifi_change = true;

  void SetWifiState();
  void ChangeWifiState(bool on);
  // Switches Wi-Fi; gives up after kEnableLimit seconds with "WIFI_FAILURE_RECONNECT".
  Engine::Routine WifiEnable(bool on);
  void OnClickWifi();
  bool IsSwitching() const { return switching_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void GiveUp();
  bool switching_ = false;
};

}  // namespace ProfilesUi
