/*
 * Runs the version check through the real manager and a peer server: the message goes out,
 * versionCheckEnd delivers the answer, and HandleVersionAnswer settles the region. The steps build
 * on each other, since the region settled by the first check decides the address and phase of the
 * second. The later checks then lead to the new-version box and the reconnect box.
 */
#include "engine/state/CommonGlobalStateData.h"
#include "web/region/RegionChoice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "web/WebServerManager.h"
#include "web/region/RegionChoiceTest.h"

namespace {

TEST_F(RegionChoiceTest, TheVersionCheckSettlesTheRegionThroughThePeer) {
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  *CommonGlobalStateData::identification = "com.lumeno.app";
  CommonGlobalStateData::version() = "v2.0.0";
  peer.SetPhase("stage");
  peer.SetRegions(std::vector<std::string>{"Asia"});
  auto& manager = WebServerManager::Instance();
  int answers = 0;
  int subscription =
      manager.versionCheckEnd.Connect([this, &answers](const std::string& code, const std::string& phase,
                                                       const std::vector<regionURL>& regions) {
        // Counted on arrival because `chosen` is already set after the first answer and could not
        // show that a second one came.
        ++answers;
        RegionChoice::HandleVersionAnswer(code, phase, regions,
                                          [this](const regionURL& region, const std::string& p) {
                                            chosen = region;
                                            chosenPhase = p;
                                          });
      });
  manager.VersionCheck();
  ASSERT_TRUE(StepUntil([&] { return chosen.has_value(); }));
  EXPECT_EQ(chosen->regionName, "Asia");
  EXPECT_EQ(chosenPhase, "stage");
  auto sent = peer.MessagesOf(1105);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["appIdentificationMid"], "Launcher");
  EXPECT_EQ(sent[0]["identification"], "com.lumeno.app");
  EXPECT_EQ(sent[0]["version"], "v2.0.0");
  EXPECT_EQ(sent[0]["osType"], 2);
  EXPECT_EQ(sent[0]["deviceId"], Engine::Application::DeviceUniqueIdentifier());
  // The first message leaves before a region is settled, so it still carries the client's starting
  // phase; the second one below carries "stage".
  EXPECT_EQ(sent[0]["phase"], "prod");

  // Later messages go to the region, with its phase.
  manager.VersionCheck();
  // The peer records a message before it answers: wait for the answer itself, so that the
  // version required below cannot reach this check.
  ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
  ASSERT_EQ(peer.MessagesOf(1105).size(), 2u);
  EXPECT_EQ(peer.PathsOf(1105).back(), "/region/Asia/");
  EXPECT_EQ(peer.MessagesOf(1105).back()["phase"], "stage");
  // Without this both handlers would run for the next answer, and the first would handle it a
  // second time with its own continuation.
  manager.versionCheckEnd.Disconnect(subscription);

  // A version the service no longer accepts: the new-version box.
  peer.RequireVersion("v3.0.0");
  chosen.reset();
  // A null continuation is enough: both answers that follow end in a box before FinishWithRegion,
  // which would skip an empty one anyway.
  manager.versionCheckEnd.Connect(
      [this](const std::string& code, const std::string& phase, const std::vector<regionURL>& regions) {
        RegionChoice::HandleVersionAnswer(code, phase, regions, nullptr);
      });
  manager.VersionCheck();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "A new version is available. Please update.");
  PressOk();
  EXPECT_EQ(marketOpened, 1);

  // An unreachable service: the reconnect box.
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Status, .value = 503, .times = -1});
  // The count includes the first post, so with 1 a single failed answer ends the exchange and
  // brings the box without further tries.
  client->reTryCount = 1;
  manager.VersionCheck();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "Cannot connect to the network.\nPlease try again.");
}

}  // namespace
