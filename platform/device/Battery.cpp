#include "platform/device/Battery.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

struct Reading {
  float level;
  BatteryStatus status;
};

// A reading set by a test, else the machine's; any thread reads it.
LockedPerWorld<std::optional<Reading>> fixed;

// The first battery of the machine's power supplies; none on most servers.
Reading ReadDevice() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/sys/class/power_supply", ec)) {
    std::ifstream type(entry.path() / "type");
    std::string t;
    if (!(type >> t) || t != "Battery") continue;
    int capacity = -1;
    std::ifstream(entry.path() / "capacity") >> capacity;
    std::string s;
    std::ifstream(entry.path() / "status") >> s;
    BatteryStatus status = s == "Charging"      ? BatteryStatus::Charging
                           : s == "Discharging" ? BatteryStatus::Discharging
                           : s == "Full"        ? BatteryStatus::Full
                           : s == "Not"         ? BatteryStatus::NotCharging
                                                : BatteryStatus::Unknown;
    return {capacity < 0 ? -1.0f : capacity / 100.0f, status};
  }
  return {-1.0f, BatteryStatus::Unknown};
}

Reading Current() {
  return fixed.With([](std::optional<Reading>& f) { return f ? *f : ReadDevice(); });
}

}  // namespace

float Battery::level() { return Current().level; }
BatteryStatus Battery::status() { return Current().status; }

void Battery::Set(float level, BatteryStatus status) {
  fixed.With([&](std::optional<Reading>& f) { f = Reading{level, status}; });
}

void Battery::Reset() {
  fixed.With([](std::optional<Reading>& f) { f.reset(); });
}

}  // namespace Engine
