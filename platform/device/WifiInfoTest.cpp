/*
 * Checks the Wi-Fi signal scale, and that readings injected with Set come back from the getters,
 * with Reset returning the Wi-Fi state to Enabled.
 */
#include "platform/device/WifiInfo.h"

#include <gtest/gtest.h>

#include "platform/device/Battery.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class WifiInfoTest : public TestWorld {};

TEST_F(WifiInfoTest, SignalLevelsFollowThePlatformScale) {
  struct Case {
    int rssi, levels, level;
  };
  // The expected levels fit (rssi + 100) * (levels - 1) / 45, truncated and clamped: -77 gives 92
  // / 45 = 2, and -56 gives 176 / 45 = 3.
  for (auto c : {Case{-120, 5, 0}, Case{-100, 5, 0}, Case{-90, 5, 0}, Case{-77, 5, 2}, Case{-56, 5, 3},
                 Case{-55, 5, 4}, Case{-30, 5, 4}, Case{-70, 1, 0}})
    EXPECT_EQ(WifiInfo::CalculateSignalLevel(c.rssi, c.levels), c.level) << c.rssi;
}

TEST_F(WifiInfoTest, InjectedReadings) {
  WifiInfo::Set(WifiState::Disabled, -90, {{"\"Home\"", 3, 1}});
  EXPECT_EQ(WifiInfo::state(), WifiState::Disabled);
  EXPECT_EQ(WifiInfo::configuredNetworks()[0].SSID, "\"Home\"");
  WifiInfo::Reset();
  EXPECT_EQ(WifiInfo::state(), WifiState::Enabled);
  Battery::Set(0.05f, BatteryStatus::Charging);
  EXPECT_FLOAT_EQ(Battery::level(), 0.05f);
  EXPECT_EQ(Battery::status(), BatteryStatus::Charging);
  Battery::Set(-1.0f, BatteryStatus::Unknown);
  EXPECT_EQ(Battery::level(), -1.0f);
}

}  // namespace
}  // namespace Engine
