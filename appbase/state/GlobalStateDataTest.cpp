#include "appbase/state/GlobalStateData.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "appbase/services/AppHooks.h"
#include "appbase/services/AppServices.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/AppTables.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TestWorld.h"
#include "tests/peers/TestInstall.h"

namespace {

class GlobalStateDataTest : public Engine::TestWorld {
 protected:
  Peers::TestInstall install;
};

TEST_F(GlobalStateDataTest, WifiOptionReadsFalseAndStoresItOnFirstRead) {
  EXPECT_FALSE(GlobalStateData::option_useWifi->has_value());
  EXPECT_FALSE(GlobalStateData::Option_useWifi());
  EXPECT_EQ(*GlobalStateData::option_useWifi, std::optional<bool>(false));
}

TEST_F(GlobalStateDataTest, PartnerDashboardIdIsTheFirstThreePartsOfTheAppId) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(
      "CREATE TABLE app_id (app_id_mid TEXT, app_id TEXT);"
      "INSERT INTO app_id VALUES ('Launcher_android_kr', 'com.partner.dash'), ('Launcher_android_us', "
      "'short');");
  Orvane::MasterTableAppID::Load(db);
  *GlobalStateData::appIdentificationMid = "Launcher";
  struct Case {
    std::string region;
    std::string appId, dashboard;
  };
  for (const auto& c : {Case{"kr", "com.partner.dash.2024", "com.partner.dash"}, Case{"us", "short.2024", ""},
                        Case{"xx", "", ""}}) {
    SetUp();
    Orvane::MasterTableAppID::Load(db);
    *GlobalStateData::appIdentificationMid = "Launcher";
    GlobalStateData::SetHoplarkSettingsSource([region = c.region] {
      return std::optional<GlobalStateData::HoplarkSettings>({region, 2024});
    });
    EXPECT_EQ(GlobalStateData::HoplarkAppID(), c.appId) << c.region;
    EXPECT_EQ(GlobalStateData::HoplarkDashboardAppID(), c.dashboard) << c.region;
  }
}

TEST_F(GlobalStateDataTest, DataRootFolderWithoutSettingsStaysVesk) {
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
}

TEST_F(GlobalStateDataTest, BestScoreKeyNamesOwnerAndContent) {
  ExerciseInfo info;
  info.strContentID = "r1_p1";
  *GlobalStateData::exerciseInfo = info;
  AppHooks::Current().profileStoreExists = [] { return true; };
  AppHooks::Current().currentProfile = [] {
    return std::optional<AppProfile>(AppProfile{"kid-9", 0, 0, {}});
  };
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "kid-9r1_p1");
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_PROFILEID, "offline-1");
  *GlobalStateData::IsOfflineMode = true;
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "offline-1r1_p1");
  *GlobalStateData::exerciseInfo = ExerciseInfo(42, 0, 0, 1);
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "offline-142");
  *GlobalStateData::exerciseInfo = ExerciseInfo();
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "");
  *GlobalStateData::IsOfflineMode = false;
  AppHooks::Current().profileStoreExists = nullptr;
  EXPECT_EQ(GlobalStateData::BestScoreKey(), "EXERCISESCORETESTKEY");
}

TEST_F(GlobalStateDataTest, PopupSceneIsSeenByItsName) {
  Engine::SceneManager::RegisterScene("MainScene", [](Engine::Scene) {});
  Engine::SceneManager::RegisterScene("RewardPopupScene", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("MainScene");
  Step();
  EXPECT_FALSE(GlobalStateData::IsPopupScene());
  Engine::SceneManager::LoadScene("RewardPopupScene", Engine::LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(GlobalStateData::IsPopupScene());
}

TEST_F(GlobalStateDataTest, TutorialHookRunsBeforeTheAnswer) {
  EXPECT_TRUE(GlobalStateData::IsTutorial());
  *GlobalStateData::OnCallTutorialAble = [] { *GlobalStateData::isTutorial = false; };
  EXPECT_FALSE(GlobalStateData::IsTutorial());
}

}  // namespace
