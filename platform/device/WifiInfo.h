#pragma once
// Wi-Fi information as the phone's Wi-Fi manager reports it: state, signal strength and the
// configured networks. Injectable; the default is a connected network with a good signal.
#include <string>
#include <vector>

namespace Engine {

// Same numbers as the platform's Wi-Fi states.
enum class WifiState { Disabling = 0, Disabled = 1, Enabling = 2, Enabled = 3, Unknown = 4 };

struct WifiConfiguration {
  std::string SSID;  // wrapped in double quotes, as the platform gives it
  int networkId = 0;
  int status = 2;  // 0 current, 1 disabled, 2 enabled
};

class WifiInfo {
 public:
  static WifiState state();
  static int rssi();  // dBm
  static std::vector<WifiConfiguration> configuredNetworks();

  static void Set(WifiState state, int rssi, std::vector<WifiConfiguration> networks);
  static void Reset();

  // The platform's level of a signal: 0 at -100 dBm or below, numLevels - 1 at -55 dBm or above.
  static int CalculateSignalLevel(int rssi, int numLevels);
};

}  // namespace Engine
