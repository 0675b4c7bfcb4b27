#pragma once
// The data sync's test fixture and helpers, shared by its test files.
#include "engine/state/CommonGlobalStateData.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "accounts/AccountsTest.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/sync/SyncLogFiles.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/state/SettingsEditionTest.h"
#include "masterdata/tables/AppTables.h"
#include "platform/runtime/RecordCodec.h"
#include "web/WebServiceSettings.h"

using Common::DataSync;
using Common::SyncLogFiles;
using SyncProfile = DataSync::SyncProfile;
using Type = DataSync::eSyncedType;
using Json = Peers::MessageServerPeer::Json;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

inline std::string DeviceLine(const std::string& id, const std::string& name, int64_t updated = 0) {
  // As the server's profile would be written by this app: avatar 4, girl, 2018.
  return id + ";vaz_su_img_all_4;GIRL;" + name + ";2018;100;" + std::to_string(updated) + "\n";
}

inline std::vector<std::string> Names(const std::vector<SyncProfile>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p.name + (p.isLocal ? "@device" : "@server"));
  return out;
}

class DataSyncTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    *Common::EmbeddedChecker::isEmbeded = true;
    UseSettingsEdition(AccountType::KoreaEmbed);
    OpenEmbeddedSession();
    folder = SharedProfileFolder("Vesk_KoreaEmbed", "Account/acc-1/");
    ProfileManager::Install(std::make_unique<PM_Korea_Embed>());
  }
  // The device store loaded from the shared folder (no network for the store, so the files count).
  void LoadDevice() {
    Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
    Step();
    ProfileManager::Instance()->OnInitialize(nullptr, nullptr);
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
  }
  // Runs a flow to its end, answering each box (yes, or per `answers`), and records the box texts.
  template <class Start>
  void Run(Start start, std::vector<bool> answers = {}) {
    bool done = false;
    start([&] { done = true; });
    size_t asked = 0;
    while (!done) {
      ASSERT_TRUE(StepUntil([&] { return done || MessageBoxPopup::IsShowing(); })) << "flow hangs";
      if (done) break;
      boxes.push_back(BoxText());
      bool yes = asked < answers.size() ? answers[asked] : true;
      ++asked;
      if (yes || !MessageBoxPopup::IsNoButtonExist())
        MessageBoxPopup::ClickYesButton();
      else
        MessageBoxPopup::ClickNoButton();
      Step();
    }
    Settle();
  }
  void RunInit() {
    Run([](auto done) { DataSync::Init(done); });
  }
  std::string LogFolder(const std::string& id) { return SyncLogFiles::LogRoot() + id + "/"; }
  void SetConstant(const std::string& key, const std::string& text) {
    auto path = install.Folder().Path() + "/constants.sqlite";
    {
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(
          "DROP TABLE IF EXISTS constant_value; CREATE TABLE constant_value (constant_value_mid TEXT, "
          "version INTEGER, constant_text TEXT, constant_number INTEGER);");
      db.exec("INSERT INTO constant_value VALUES ('" + key + "', 1, '" + text + "', 0);");
    }
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    ASSERT_TRUE(Orvane::MasterTableConstantValue::Load(db));
  }
  // The record lines of each data-collection batch the peer received; in DataSyncBatchesTest.cpp.
  std::vector<std::vector<std::string>> Batches();

  std::string folder;
  std::vector<std::string> boxes;
};
