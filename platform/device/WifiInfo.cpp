#include "platform/device/WifiInfo.h"

#include <mutex>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct WifiReading {
  WifiState state = WifiState::Enabled;
  int rssi = -50;
  std::vector<WifiConfiguration> networks{{"\"Lumeno\"", 0, 0}};
};
// Any thread reads it.
struct Wifi {
  std::mutex mutex;
  WifiReading reading;
};
PerWorld<Wifi> wifi;

template <class F>
auto Locked(F&& f) {
  auto held = wifi.Share();
  std::lock_guard lock(held->mutex);
  return f(held->reading);
}
}  // namespace

WifiState WifiInfo::state() {
  return Locked([](WifiReading& r) { return r.state; });
}

int WifiInfo::rssi() {
  return Locked([](WifiReading& r) { return r.rssi; });
}

std::vector<WifiConfiguration> WifiInfo::configuredNetworks() {
  return Locked([](WifiReading& r) { return r.networks; });
}

void WifiInfo::Set(WifiState state, int rssi, std::vector<WifiConfiguration> networks) {
  Locked([&](WifiReading& r) { r = {state, rssi, std::move(networks)}; });
}

void WifiInfo::Reset() {
  Locked([](WifiReading& r) { r = {}; });
}

int WifiInfo::CalculateSignalLevel(int rssi, int numLevels) {
  constexpr int kMin = -100, kMax = -55;
  if (numLevels <= 1) return 0;
  if (rssi <= kMin) return 0;
  if (rssi >= kMax) return numLevels - 1;
  return (rssi - kMin) * (numLevels - 1) / (kMax - kMin);
}

}  // namespace Engine
