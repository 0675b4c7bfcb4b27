#include "platform/device/WifiInfo.h"

#include <mutex>

namespace Engine {

namespace {
struct WifiReading {
  WifiState state = WifiState::Enabled;
  int rssi = -50;
  std::vector<WifiConfiguration> networks{{"\"Lumeno\"", 0, 0}};
};
std::mutex mutex;
WifiReading reading;
}  // namespace

WifiState WifiInfo::state() {
  std::lock_guard lock(mutex);
  return reading.state;
}

int WifiInfo::rssi() {
  std::lock_guard lock(mutex);
  return reading.rssi;
}

std::vector<WifiConfiguration> WifiInfo::configuredNetworks() {
  std::lock_guard lock(mutex);
  return reading.networks;
}

void WifiInfo::Set(WifiState state, int rssi, std::vector<WifiConfiguration> networks) {
  std::lock_guard lock(mutex);
  reading = {state, rssi, std::move(networks)};
}

void WifiInfo::Reset() {
  std::lock_guard lock(mutex);
  reading = {};
}

int WifiInfo::CalculateSignalLevel(int rssi, int numLevels) {
  constexpr int kMin = -100, kMax = -55;
  if (numLevels <= 1) return 0;
  if (rssi <= kMin) return 0;
  if (rssi >= kMax) return numLevels - 1;
  return (rssi - kMin) * (numLevels - 1) / (kMax - kMin);
}

}  // namespace Engine
