#include "platform/device/WifiControl.h"

#include <gtest/gtest.h>

#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class WifiControlTest : public TestWorld {};

TEST_F(WifiControlTest, SwitchingIsAcceptedOrRefusedAndTakesItsDelay) {
  WifiInfo::Set(WifiState::Enabled, -50, {{"\"Home\"", 0, 0}});
  WifiControl::Script({.switchAnswers = {false, true}, .switchDelay = 0.5f});
  EXPECT_TRUE(WifiControl::isWifiEnabled());
  EXPECT_FALSE(WifiControl::SetWifiEnabled(false));
  EXPECT_EQ(WifiControl::state(), WifiState::Enabled);
  EXPECT_TRUE(WifiControl::SetWifiEnabled(false));
  EXPECT_EQ(WifiControl::state(), WifiState::Disabling);
  EXPECT_FALSE(WifiControl::isWifiEnabled());
  // Off, the network is no longer current.
  EXPECT_EQ(WifiInfo::configuredNetworks().at(0).status, 2);
  StepSeconds(0.4f);
  EXPECT_EQ(WifiControl::state(), WifiState::Disabling);
  StepSeconds(0.2f);
  EXPECT_EQ(WifiControl::state(), WifiState::Disabled);
  // Answers used up: accepted.
  EXPECT_TRUE(WifiControl::SetWifiEnabled(true));
  EXPECT_EQ(WifiInfo::state(), WifiState::Enabling);
  StepSeconds(0.6f);
  EXPECT_TRUE(WifiControl::isWifiEnabled());
  EXPECT_EQ(WifiControl::Calls(), (std::vector<std::string>{"SetWifiEnabled(false)", "SetWifiEnabled(false)",
                                                            "SetWifiEnabled(true)"}));
}

TEST_F(WifiControlTest, ScansFindTheScriptedNetworksOnlyWhileOn) {
  WifiControl::Script({.networks = {{"Home", -60, WifiSecurity::WPA2}, {"Cafe", -80, WifiSecurity::Open}}});
  EXPECT_TRUE(WifiControl::GetScanResults().empty());
  EXPECT_TRUE(WifiControl::StartScan());
  auto results = WifiControl::GetScanResults();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].SSID, "Cafe");
  EXPECT_EQ(results[1].level, -80);
  EXPECT_EQ(static_cast<int>(results[1].security), 0);
  EXPECT_EQ(static_cast<int>(WifiSecurity::WPA2), 3);
  WifiControl::SetWifiEnabled(false);
  StepSeconds(1);
  EXPECT_FALSE(WifiControl::StartScan());
  // The last results stay.
  EXPECT_EQ(WifiControl::GetScanResults().size(), 2u);
  WifiControl::Script({.scanStarts = false});
  WifiControl::SetWifiEnabled(true);
  StepSeconds(1);
  EXPECT_FALSE(WifiControl::StartScan());
}

TEST_F(WifiControlTest, ConnectJoinsTheNetworkAndNeverKeepsThePassPhrase) {
  WifiInfo::Set(WifiState::Enabled, -50, {{"\"Home\"", 4, 0}});
  WifiControl::Script({.joinDelay = 1});
  EXPECT_EQ(WifiControl::Connect("Cafe", "secret-phrase"), 0);
  EXPECT_EQ(WifiInfo::configuredNetworks().at(0).status, 0);  // still on Home
  StepSeconds(1.1f);
  auto networks = WifiInfo::configuredNetworks();
  ASSERT_EQ(networks.size(), 2u);
  EXPECT_EQ(networks[0].status, 2);
  EXPECT_EQ(networks[1].SSID, "\"Cafe\"");
  EXPECT_EQ(networks[1].networkId, 5);
  EXPECT_EQ(networks[1].status, 0);
  // Rejoining a known network makes it current again.
  WifiControl::Connect("Home", "another-phrase");
  StepSeconds(1.1f);
  EXPECT_EQ(WifiInfo::configuredNetworks().size(), 2u);
  EXPECT_EQ(WifiInfo::configuredNetworks()[0].status, 0);

  // A wrong pass phrase: accepted, never joined. A refusal: its code.
  WifiControl::Script({.joins = false});
  EXPECT_EQ(WifiControl::Connect("Cafe", "wrong-phrase"), 0);
  StepSeconds(3);
  EXPECT_EQ(WifiInfo::configuredNetworks()[0].status, 0);
  WifiControl::Script({.connectResult = -1});
  EXPECT_EQ(WifiControl::Connect("Cafe", "x"), -1);
  for (const auto& call : WifiControl::Calls()) EXPECT_EQ(call.find("phrase"), std::string::npos) << call;
  EXPECT_EQ(WifiControl::Calls().back(), "Connect(Cafe)");
}

}  // namespace
}  // namespace Engine
