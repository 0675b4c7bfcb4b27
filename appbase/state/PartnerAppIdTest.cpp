/*
 * Checks the partner ids when the settings come from a text asset and the rows from an installed
 * look-up function, then checks that function by itself. Each region sets the world up again and
 * supplies the table, identification, asset and row source before the first read.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/AppTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/WorldTest.h"

namespace {

class PartnerAppIdTest : public Engine::TestWorld {};

// The app id reads the master data's `app_id` rows through the app layer's look-up.
TEST_F(PartnerAppIdTest, PartnerDashboardIdIsTheFirstThreePartsOfTheAppId) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(
      "CREATE TABLE app_id (app_id_mid TEXT, app_id TEXT);"
      "INSERT INTO app_id VALUES ('Launcher_android_kr', 'com.partner.dash'), ('Launcher_android_us', "
      "'short');");
  struct Case {
    std::string region;
    std::string appId, dashboard;
  };
  // "kr" gives four parts and a dashboard id, "us" gives two parts and none, and "xx" has no row,
  // so both ids are empty.
  for (const auto& c : {Case{"kr", "com.partner.dash.2024", "com.partner.dash"}, Case{"us", "short.2024", ""},
                        Case{"xx", "", ""}}) {
    SetUp();
    Orvane::MasterTableAppID::Load(db);
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
    // The release year is written as text here and still has to appear as 2024 in the id.
    Engine::Resources::Register(
        "AssetbundleSettings",
        std::make_shared<Engine::TextAsset>(
            "AssetbundleSettings", R"({"marketRegion":")" + c.region + R"(","releaseYear":"2024"})"));
    CommonGlobalStateData::SetAppIdRowSource(Orvane::AppIdOfRow);
    EXPECT_EQ(CommonGlobalStateData::HoplarkAppID(), c.appId) << c.region;
    EXPECT_EQ(CommonGlobalStateData::HoplarkDashboardAppID(), c.dashboard) << c.region;
  }
}

TEST_F(PartnerAppIdTest, RowLookUpAnswersNoneWithoutTheTableOrTheRow) {
  // Asked before any table is loaded, where the look-up has to answer none.
  EXPECT_EQ(Orvane::AppIdOfRow("Launcher_android_kr"), std::nullopt);
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(
      "CREATE TABLE app_id (app_id_mid TEXT, app_id TEXT); INSERT INTO app_id VALUES ('a_ios_kr', 'x.y');");
  Orvane::MasterTableAppID::Load(db);
  EXPECT_EQ(Orvane::AppIdOfRow("a_ios_kr"), std::optional<std::string>("x.y"));
  // The table has only the "ios" key, so another platform finds no row.
  EXPECT_EQ(Orvane::AppIdOfRow("a_android_kr"), std::nullopt);
}

}  // namespace
