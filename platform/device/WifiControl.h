#pragma once
// Switching Wi-Fi, scanning and joining a network, as the phone's Wi-Fi plug-in offers them: a
// scripted stand-in for tests and the binary. The state it changes is WifiInfo's. Requests to
// switch are accepted or refused as scripted and take effect a scripted delay (unscaled
// seconds, applied by the frame loop) later; until then the state is Enabling or Disabling.
// Calls are recorded by name and network; a pass phrase is neither recorded, logged nor kept.
#include <string>
#include <vector>

#include "platform/device/WifiInfo.h"

namespace Engine {

enum class WifiSecurity { Open = 0, WEP = 1, WPA = 2, WPA2 = 3 };

struct WifiScanResult {
  std::string SSID;
  int level = -50;  // dBm
  WifiSecurity security = WifiSecurity::WPA2;
};

struct WifiScript {
  // Answers to switch requests in order; once used up, requests are accepted.
  std::vector<bool> switchAnswers{};
  float switchDelay = 0.5f;
  // Whether a scan starts (it never does while Wi-Fi is off) and what it finds.
  bool scanStarts = true;
  std::vector<WifiScanResult> networks{};
  // The code Connect returns (0 success) and whether the network is then joined, `joinDelay`
  // seconds later (a wrong pass phrase: code 0, never joined). Joining needs Wi-Fi on.
  int connectResult = 0;
  bool joins = true;
  float joinDelay = 1;
};

class WifiControl {
 public:
  static bool isWifiEnabled() { return state() == WifiState::Enabled; }
  static WifiState state() { return WifiInfo::state(); }
  // True when the request was accepted.
  static bool SetWifiEnabled(bool enabled);
  // True when a scan started; its results replace the last ones at once.
  static bool StartScan();
  static std::vector<WifiScanResult> GetScanResults();
  // A result code, 0 for success. On success (and when the script joins) the network becomes the
  // configured, current one.
  static int Connect(const std::string& ssid, const std::string& passPhrase);

  // Test script and record; Reset goes back to the defaults (every request accepted).
  static void Script(WifiScript script);
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace Engine
