/*
 * Checks the app id and the dashboard id cut from it against an in-memory table, for a long id, a
 * short id and a region without a row.
 */
#include "appbase/state/AppEdition.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/AppTables.h"
#include "platform/scene/WorldTest.h"

namespace {

class AppEditionTest : public Engine::TestWorld {};

TEST_F(AppEditionTest, PartnerDashboardIdIsTheFirstThreePartsOfTheAppId) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // The keys contain "android", so the expected ids need a test world that reports Android.
  db.exec(
      "CREATE TABLE app_id (app_id_mid TEXT, app_id TEXT);"
      "INSERT INTO app_id VALUES ('Launcher_android_kr', 'com.partner.dash'), ('Launcher_android_us', "
      "'short');");
  Orvane::MasterTableAppID::Load(db);
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  struct Case {
    std::string region;
    std::string appId, dashboard;
  };
  for (const auto& c : {Case{"kr", "com.partner.dash.2024", "com.partner.dash"}, Case{"us", "short.2024", ""},
                        Case{"xx", "", ""}}) {
    // Set up again for each case, since an id cached for one region would answer for the next. The
    // table and identification are then filled in again.
    SetUp();
    Orvane::MasterTableAppID::Load(db);
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
    AppEdition::SetHoplarkSettingsSource([region = c.region] {
      return std::optional<AppEdition::HoplarkSettings>({region, 2024});
    });
    EXPECT_EQ(AppEdition::HoplarkAppID(), c.appId) << c.region;
    EXPECT_EQ(AppEdition::HoplarkDashboardAppID(), c.dashboard) << c.region;
  }
}

}  // namespace
