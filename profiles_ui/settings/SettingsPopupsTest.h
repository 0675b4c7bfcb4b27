/*
 * Builds the world for the popup tests and helps them wait for a popup, press its buttons and swap
 * master data tables. SetUp registers the scenes after the base fixture is ready, which also
 * installs the popups behind their interfaces. Table helpers write SQL into a file in the test's
 * install folder and load the table from there, the same way for any table type that has a Load
 * taking a database.
 */
#pragma once
// Test fixture of the settings popups: the accounts' world with the settings scenes, the sound
// service, the sample master data and a root object, and tables loaded from SQL.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "accounts/AccountsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/services/WifiPopup.h"
#include "content/video/VideoController.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/UiTables.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/ConsentPages.h"
#include "profiles_ui/settings/InformationPages.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsPopups.h"
#include "profiles_ui/settings/SettingsScenes.h"
#include "profiles_ui/settings/UITextFont.h"
#include "records/log/LogManager.h"
#include "web/ContentServerPicker.h"

namespace ProfilesUi {

class SettingsPopupsTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    // Kept across scene loads, so nav remains valid when a test replaces the scene.
    auto* rootObject = Engine::GameObject::Create("RootStandIn");
    Engine::DontDestroyOnLoad(rootObject);
    nav = rootObject->AddComponent<FakeAppNavigator>();
    *CommonGlobalStateData::appIdentificationMid = "Launcher";
  }
  static void Press(Engine::Component* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject())); }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }
  // Steps at most 20 times and returns null if the component never appears, so callers must check
  // the result. It returns on the first step that finds the object; the tests step once more
  // before reading what Start fills in.
  template <class T>
  static T* WaitFor() {
    T* found = nullptr;
    for (int i = 0; i < 20 && !found; ++i) {
      Step();
      found = Engine::FindObjectOfType<T>();
    }
    return found;
  }
  Setting_Options* OpenOptions() {
    Engine::SceneManager::LoadScene("Settings_Options");
    Step();
    Step();
    return Engine::FindObjectOfType<Setting_Options>();
  }
  // A table loaded from an SQLite file made of `sql`.
  template <class Table>
  void LoadTable(const std::string& name, const std::string& sql) {
    // The name becomes the file name, so it has to be new for each call: creating the same table
    // twice in one file throws.
    auto path = install.Folder().Path() + "/" + name + ".sqlite";
    {
      // The inner scope closes the writing connection before the file is opened again for reading.
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(sql);
    }
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    ASSERT_TRUE(Table::Load(db));
  }
  // The agreements table replaced by these rows (type, language, article).
  void SetAgreements(const std::vector<std::tuple<int, int, std::string>>& rows) {
    // The columns must match what the table's loader reads; version and essential are 1 in each
    // row made here.
    std::string sql =
        "CREATE TABLE ui_agreements (ui_agreements_mid INTEGER, version INTEGER, type INTEGER, language "
        "INTEGER, "
        "title_text TEXT, title_text_key TEXT, article TEXT, essential INTEGER);";
    // Row ids count from 1 in the order given. The article is pasted between single quotes, so it
    // must not contain one itself.
    int id = 1;
    for (const auto& [type, language, article] : rows)
      sql += "INSERT INTO ui_agreements VALUES (" + std::to_string(id++) + ", 1, " + std::to_string(type) +
             ", " + std::to_string(language) + ", 'TERMS_OF_SERVICE', 'terms', '" + article + "', 1);";
    // Counting up gives agreements1, agreements2 and so on, which lets one test replace the table
    // several times.
    LoadTable<Orvane::MasterTableUIAgreements>("agreements" + std::to_string(++tables), sql);
  }

  int tables = 0;
  FakeAppNavigator* nav = nullptr;
};

// ---- content-server picker ----

}  // namespace ProfilesUi
