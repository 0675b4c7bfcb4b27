#pragma once
// Battery level (0..1, or -1 when the device does not report it) and state, as the engine gives
// them. Read from the machine's power supply by default; set by tests.
namespace Engine {

// Same numbers as the engine's battery status.
enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

class Battery {
 public:
  static float level();
  static BatteryStatus status();
  // Fixed readings until Reset.
  static void Set(float level, BatteryStatus status);
  static void Reset();
};

}  // namespace Engine
