#include "engine/state/CommonGlobalStateData.h"
#include "web/region/RegionChoice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/device/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "tests/peers/LoopbackHttpServer.h"
#include "web/MessageServerTest.h"
#include "web/WebServerManager.h"
#include "web/region/RegionSelectionPopup.h"

namespace {

class RegionChoiceTest : public MessageServerTest {
 protected:
  regionURL Region(const std::string& name) {
    return regionURL{name, peer.RegionUri(name), peer.DataCollectionUri(name)};
  }
  // Hands the answer to the region choice and records the region it finishes with.
  void Handle(const std::string& code, std::vector<regionURL> regions, const std::string& phase = "stage") {
    RegionChoice::HandleVersionAnswer(code, phase, regions,
                                      [this](const regionURL& region, const std::string& p) {
                                        chosen = region;
                                        chosenPhase = p;
                                      });
    Settle();
  }
  static std::string Stored() { return Engine::Preferences::GetString(RegionChoice::kStoredRegionKey); }
  static bool PopupLoaded() { return Engine::SceneManager::IsSceneLoaded(RegionSelectionPopup::kSceneName); }

  std::optional<regionURL> chosen;
  std::string chosenPhase;
};

TEST_F(RegionChoiceTest, FailedAnswersShowTheirBoxAndRecoverOnOk) {
  struct Case {
    std::string code;
    std::string box;
    int restarts, market;
  };
  for (const auto& c :
       {Case{"Error", "DNS_FAILURE_RECONNECT", 1, 0},
        Case{"SYS_VERSION_UPGRADE_REQUIRED", "NEW_VERSION", 0, 1}, Case{"SYS_DB_ERROR", "SYS_DB_ERROR", 1, 0},
        Case{"TVPS_TOO_MANY_REQUESTS", "TVPS_TOO_MANY_REQUESTS", 1, 0}}) {
    restarts = marketOpened = 0;
    Handle(c.code, {Region("Asia")});
    ASSERT_TRUE(MessageBoxPopup::IsShowing()) << c.code;
    EXPECT_EQ(BoxText(), c.box);
    PressOk();
    EXPECT_EQ(restarts, c.restarts) << c.code;
    EXPECT_EQ(marketOpened, c.market) << c.code;
    EXPECT_FALSE(chosen) << c.code;
    EXPECT_FALSE(PopupLoaded()) << c.code;
  }
}

TEST_F(RegionChoiceTest, TheStoredOrTheOnlyRegionIsTakenWithoutThePopup) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> offered;
    std::string taken;
  };
  for (const auto& c : {Case{"stored and offered", "Europe", {"Asia", "Europe", "America"}, "Europe"},
                        Case{"nothing stored, one region", "", {"Asia"}, "Asia"},
                        Case{"stored region gone, one region", "Mars", {"Asia"}, "Asia"}}) {
    chosen.reset();
    if (c.stored.empty())
      Engine::Preferences::DeleteKey(RegionChoice::kStoredRegionKey);
    else
      Engine::Preferences::SetString(RegionChoice::kStoredRegionKey, c.stored);
    std::vector<regionURL> offered;
    for (const auto& name : c.offered) offered.push_back(Region(name));
    Handle("NONE", offered, "stage");
    ASSERT_TRUE(chosen) << c.name;
    EXPECT_EQ(chosen->regionName, c.taken) << c.name;
    EXPECT_EQ(chosenPhase, "stage");
    EXPECT_EQ(Stored(), c.taken) << c.name;
    EXPECT_FALSE(PopupLoaded()) << c.name;
    EXPECT_FALSE(MessageBoxPopup::IsShowing()) << c.name;
    // The message client now talks to the region.
    EXPECT_EQ(client->Uri(), peer.RegionUri(c.taken));
    EXPECT_EQ(client->DataCollectionUri(), peer.DataCollectionUri(c.taken));
    EXPECT_EQ(client->phase, "stage");
    EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SERVER_PHASE), "stage");
  }
  EXPECT_EQ(peer.Server().RequestCount(), 0u);  // no pings
}

TEST_F(RegionChoiceTest, OtherwiseThePopupOpens) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> offered;
    std::string storedAfter;
  };
  for (const auto& c : {Case{"nothing stored, several", "", {"Asia", "Europe"}, ""},
                        Case{"stored region gone, several", "Mars", {"Asia", "Europe"}, ""},
                        Case{"empty list keeps the stored name", "Mars", {}, "Mars"}}) {
    Engine::SceneManager::UnloadSceneAsync(RegionSelectionPopup::kSceneName);
    Settle();
    Engine::Preferences::SetString(RegionChoice::kStoredRegionKey, c.stored);
    std::vector<regionURL> offered;
    for (const auto& name : c.offered) offered.push_back(Region(name));
    Handle("NONE", offered);
    EXPECT_TRUE(PopupLoaded()) << c.name;
    EXPECT_FALSE(chosen) << c.name;
    EXPECT_EQ(Stored(), c.storedAfter) << c.name;
    EXPECT_EQ(RegionSelectionPopup::regionURLsList().size(), offered.size()) << c.name;
  }
}

TEST_F(RegionChoiceTest, RegionsWithPlainHttpAddressesAreLeftOutUnlessAllowed) {
  WebServiceSettings::Current().allowPlainHttp = false;
  auto secure = regionURL{"Secure", "https://secure.example/", "https://secure.example/collect"};
  auto halfSecure = regionURL{"Half", "https://half.example/", "http://half.example/collect"};
  Handle("NONE", {Region("Asia"), secure, halfSecure});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->regionName, "Secure");
  EXPECT_EQ(client->Uri(), "https://secure.example/");
}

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
  EXPECT_EQ(sent[0]["phase"], "prod");

  // Later messages go to the region, with its phase.
  manager.VersionCheck();
  // The peer records a message before it answers: wait for the answer itself, so that the
  // version required below cannot reach this check.
  ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
  ASSERT_EQ(peer.MessagesOf(1105).size(), 2u);
  EXPECT_EQ(peer.PathsOf(1105).back(), "/region/Asia/");
  EXPECT_EQ(peer.MessagesOf(1105).back()["phase"], "stage");
  manager.versionCheckEnd.Disconnect(subscription);

  // A version the service no longer accepts: the new-version box.
  peer.RequireVersion("v3.0.0");
  chosen.reset();
  manager.versionCheckEnd.Connect(
      [this](const std::string& code, const std::string& phase, const std::vector<regionURL>& regions) {
        RegionChoice::HandleVersionAnswer(code, phase, regions, nullptr);
      });
  manager.VersionCheck();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "NEW_VERSION");
  PressOk();
  EXPECT_EQ(marketOpened, 1);

  // An unreachable service: the reconnect box.
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Status, .value = 503, .times = -1});
  client->reTryCount = 1;
  manager.VersionCheck();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "DNS_FAILURE_RECONNECT");
}

}  // namespace
