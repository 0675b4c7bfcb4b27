/*
 * Feeds made-up version answers to HandleVersionAnswer and checks which way each one ends: a
 * message box, a region finished at once, or the region popup. The tests read the outcome from the
 * fixture's `chosen`, the stored preference, the counters behind the box buttons and the addresses
 * left in the message client. Since one test runs several cases on the same fixture, whatever an
 * earlier case leaves behind is reset before the next.
 */
#include "engine/state/CommonGlobalStateData.h"
#include "web/region/RegionChoice.h"

#include <gtest/gtest.h>

#include <optional>

#include "services/servers/LoopbackHttpServer.h"
#include "web/WebServerManager.h"
#include "web/region/RegionChoiceTest.h"

RegionChoiceTest::RegionChoiceTest() = default;
RegionChoiceTest::~RegionChoiceTest() = default;
void RegionChoiceTest::SetUp() { MessageServerTest::SetUp(); }

namespace {

// The last two codes have no text of their own, so the box shows the code name itself.
TEST_F(RegionChoiceTest, FailedAnswersShowTheirBoxAndRecoverOnOk) {
  struct Case {
    std::string code;
    std::string box;
    int restarts, market;
  };
  for (const auto& c :
       {Case{"Error", "Cannot connect to the network.\nPlease try again.", 1, 0},
        Case{"SYS_VERSION_UPGRADE_REQUIRED", "A new version is available. Please update.", 0, 1},
        Case{"SYS_DB_ERROR", "SYS_DB_ERROR", 1, 0},
        Case{"TVPS_TOO_MANY_REQUESTS", "TVPS_TOO_MANY_REQUESTS", 1, 0}}) {
    // Each OK press adds to a counter, so without the reset the later cases would see the sums of
    // the earlier ones.
    restarts = marketOpened = 0;
    // One usable region is offered on purpose: with "NONE" it would be taken at once, so an empty
    // `chosen` shows that the code stopped the choice.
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
                        Case{"nothing stored, one region", "", {"Asia"}, "Asia"}}) {
    chosen.reset();
    // The first case leaves "Europe" stored. If it stayed, the second case, which offers only
    // "Asia", would end in the region issue box.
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
    // In the second case nothing was stored beforehand, so this shows that taking the only region
    // also writes its name.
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
  // The second case passes the region issue box because that box needs at least one usable region.
  // With an empty list the popup opens and "Mars" stays stored.
  for (const auto& c : {Case{"nothing stored, several", "", {"Asia", "Europe"}, ""},
                        Case{"empty list keeps the stored name", "Mars", {}, "Mars"}}) {
    // Show returns early while the scene is loaded, so a popup left from the first case would keep
    // its list of two where the second case expects none.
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

// A region chosen before that the service no longer offers is not replaced by another: the box
// tells so, OK restarts, and the stored name stays for the next start.
TEST_F(RegionChoiceTest, AStoredRegionThatIsNoLongerOfferedShowsTheRegionIssueBox) {
  // The list with "Asia" alone matters most: a single region is taken without asking only when
  // nothing is stored.
  for (const auto& offered : {std::vector<std::string>{"Asia"}, std::vector<std::string>{"Asia", "Europe"}}) {
    restarts = 0;
    chosen.reset();
    Engine::Preferences::SetString(RegionChoice::kStoredRegionKey, "Mars");
    std::vector<regionURL> regions;
    for (const auto& name : offered) regions.push_back(Region(name));
    Handle("NONE", regions);
    ASSERT_TRUE(MessageBoxPopup::IsShowing()) << offered.size();
    EXPECT_EQ(BoxText(), "The service is not available in this region.");
    EXPECT_FALSE(PopupLoaded());
    PressOk();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(Stored(), "Mars");
  }
  EXPECT_EQ(peer.Server().RequestCount(), 0u);
}

// "Half" fails on its data-collection address alone. With "Asia" dropped as well, "Secure" is the
// single region left and is taken at once; had two remained, the popup would have opened and
// `chosen` would be empty.
TEST_F(RegionChoiceTest, RegionsWithPlainHttpAddressesAreLeftOutUnlessAllowed) {
  WebServiceSettings::Current().allowPlainHttp = false;
  auto secure = regionURL{"Secure", "https://secure.example/", "https://secure.example/collect"};
  auto halfSecure = regionURL{"Half", "https://half.example/", "http://half.example/collect"};
  Handle("NONE", {Region("Asia"), secure, halfSecure});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->regionName, "Secure");
  EXPECT_EQ(client->Uri(), "https://secure.example/");
}

}  // namespace
