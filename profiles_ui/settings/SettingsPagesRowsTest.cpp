// The options page's rows by edition, its downloads and the language choice.
#include <gtest/gtest.h>

#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/UtilFileReader.h"
#include "profiles_ui/settings/SettingsPagesTest.h"
#include "web/WebServiceSettings.h"

namespace ProfilesUi {

namespace {

using Peers::MessageServerPeer;

TEST_F(SettingsPagesTest, RowsFollowTheEditionsFlagsAndTheListFitsThem) {
  struct Case {
    const char* app;
    bool offline;
    std::vector<std::string> shown;
  };
  // The Launcher with the offline flag shows six rows. Songs without it shows four, lacking the
  // offline mode and push notification rows. The names are compared in the order of the children,
  // so a moved row fails too.
  for (const auto& c :
       {Case{"Launcher",
             true,
             {"option_language", "option_cellular", "option_cleardownload", "option_download",
              "option_offlineMode", "option_pushnotification"}},
        Case{"Songs",
             false,
             {"option_language", "option_cellular", "option_cleardownload", "option_download"}}}) {
    SCOPED_TRACE(c.app);
    *CommonGlobalStateData::appIdentificationMid = c.app;
    *CommonGlobalStateData::isLumenoVaz = c.offline;
    // Opened anew for each case, after the flags are set, so the rows are laid out for this
    // edition.
    auto* page = OpenOptions();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> shown;
    float sum = 0;
    for (auto* row : page->optionParent->children())
      if (row->gameObject()->activeSelf()) {
        shown.push_back(row->gameObject()->name());
        // Only active rows count towards the height. The list must equal their sum plus 30, so a
        // hidden row leaves no empty space.
        sum += dynamic_cast<Engine::RectTransform*>(row)->sizeDelta().y;
      }
    EXPECT_EQ(shown, c.shown);
    EXPECT_FLOAT_EQ(page->optionParent->sizeDelta().y, sum + 30);
    auto selectable = page->SelectableLanguages();
    if (std::string(c.app) == "Songs") {
      EXPECT_EQ(selectable, (std::vector<Engine::SystemLanguage>{Engine::SystemLanguage::English,
                                                                 Engine::SystemLanguage::Korean}));
    }
  }
}

TEST_F(SettingsPagesTest, DownloadAllGoesByTheNetworkAndOfflineModeAsksTheDownloader) {
  // The hook below only records what was requested and does not call its callback, so no download
  // is simulated.
  std::vector<Setting_Options::DownloadType> asked;
  *Setting_Options::DownloadAllAssets = [&](Setting_Options::DownloadType type, std::function<void(int)>) {
    asked.push_back(type);
  };
  auto* page = OpenOptions();
  struct Case {
    Engine::NetworkReachability network;
    bool cellular;
    const char* box;
  };
  // No network asks for a connection, and a carrier network without permission asks for Wi-Fi. A
  // carrier network with permission downloads, and so does a local network even with the cellular
  // flag off.
  for (const auto& c :
       {Case{Engine::NetworkReachability::NotReachable, false, "KIDSAPP_DASHBOARD_ONLINE_REQUIRED"},
        Case{Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, "NOUSEWIFI"},
        Case{Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, nullptr},
        Case{Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, nullptr}}) {
    Engine::Reachability::Inject(c.network);
    CommonGlobalStateData::usingCellular() = c.cellular;
    // Emptied for each case, so the list holds only what this press requested.
    asked.clear();
    Press(page->downloadButton.Get());
    if (c.box) {
      ASSERT_TRUE(WaitForBox());
      EXPECT_EQ(BoxText(), Text(c.box));
      PressOk();
      // Checked after OK, so closing the box must not start the download either.
      EXPECT_TRUE(asked.empty());
    } else {
      EXPECT_EQ(asked, std::vector<Setting_Options::DownloadType>{Setting_Options::DownloadType::total});
    }
  }
  asked.clear();
  Press(page->offlineButton.Get());
  // The network is still the local one from the last case, so the button reaches the downloader,
  // here with the offline check and not the full download.
  EXPECT_EQ(asked, std::vector<Setting_Options::DownloadType>{Setting_Options::DownloadType::checkoffline});
}

TEST_F(SettingsPagesTest, ChoosingALanguageStoresItAndTicksItsButton) {
  auto* page = OpenOptions();
  // Index 1 is Korean and index 0 English, in the order of the selectable languages.
  auto* korean = page->langButtons[1].Get();
  Press(korean);
  EXPECT_EQ(LocalizedTextManager::Language(), Engine::SystemLanguage::Korean);
  // Stored as the number of the enum value, while the shared file checked below holds the
  // language's name.
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::LANGUAGE), static_cast<int>(Engine::SystemLanguage::Korean));
  EXPECT_TRUE(korean->transform()->Find("CheckText")->gameObject()->activeSelf());
  EXPECT_FALSE(page->langButtons[0]->transform()->Find("CheckText")->gameObject()->activeSelf());
  // Only an embedded build writes the language to the folder the maker's apps share.
  EXPECT_FALSE(UtilFileReader::SDCardHasTextFile("Language", UtilFileReader::SaveType::Language));
  *Common::EmbeddedChecker::isEmbeded = true;
  // The embedded flag is on for this one press only. Choosing English now must write the file that
  // the Korean choice did not.
  Press(page->langButtons[0].Get());
  *Common::EmbeddedChecker::isEmbeded = false;
  EXPECT_EQ(UtilFileReader::SDCardLoadTextFile("Language", UtilFileReader::SaveType::Language), "English");
  // Restores the shared language for the tests that follow.
  LocalizedTextManager::SetLanguage(Engine::SystemLanguage::English);
}

}  // namespace

}  // namespace ProfilesUi
