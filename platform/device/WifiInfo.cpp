#include "platform/device/WifiInfo.h"

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct WifiReading {
  WifiState state = WifiState::Enabled;
  int rssi = -50;
  std::vector<WifiConfiguration> networks{{"\"Lumeno\"", 0, 0}};
};
// Any thread reads it.
LockedPerWorld<WifiReading> wifi;
}  // namespace

WifiState WifiInfo::state() {
  return wifi.With([](WifiReading& r) { return r.state; });
}

int WifiInfo::rssi() {
  return wifi.With([](WifiReading& r) { return r.rssi; });
}

std::vector<WifiConfiguration> WifiInfo::configuredNetworks() {
  return wifi.With([](WifiReading& r) { return r.networks; });
}

void WifiInfo::Set(WifiState state, int rssi, std::vector<WifiConfiguration> networks) {
  wifi.With([&](WifiReading& r) { r = {state, rssi, std::move(networks)}; });
}

void WifiInfo::Reset() {
  wifi.With([](WifiReading& r) { r = {}; });
}

int WifiInfo::CalculateSignalLevel(int rssi, int numLevels) {
  constexpr int kMin = -100, kMax = -55;
  if (numLevels <= 1) return 0;
  if (rssi <= kMin) return 0;
  if (rssi >= kMax) return numLevels - 1;
  return (rssi - kMin) * (numLevels - 1) / (kMax - kMin);
}

}  // namespace Engine
