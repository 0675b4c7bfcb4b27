// The profile store's edition choice and the online store on the device alone: the guest, the
// create limit and the delete of the current and of the last profile.
#include "accounts/profiles/ProfileStoreTest.h"

#include "accounts/hooks/FakeContentEditionTest.h"

TEST_F(ProfileStoreTest, EditionChoice) {
  struct Case {
    std::optional<int> accountType;
    bool online, korean, merrowby;
  };
  for (auto c : {Case{std::nullopt, true, false, false}, Case{1, true, false, false},
                 Case{2, false, false, true}, Case{3, false, true, false}, Case{101, false, false, false}}) {
    FakeContentEdition::Install(c.accountType);
    auto* go = Engine::GameObject::Create("ProfileManager");
    go->AddComponent<ProfileManager>();
    auto* store = ProfileManager::Instance();
    EXPECT_EQ(dynamic_cast<PM_Common_Online*>(store) != nullptr, c.online) << c.accountType.value_or(-1);
    EXPECT_EQ(dynamic_cast<PM_Korea_Embed*>(store) != nullptr, c.korean);
    EXPECT_EQ(dynamic_cast<PM_Sriranka_Embed*>(store) != nullptr, c.merrowby);
    Engine::DestroyImmediate(go);
    Step();
  }
}

TEST_F(ProfileStoreTest, OnlineDeviceInitializeMakesTheGuestWhenTheFolderHasNoProfile) {
  // Only the deletions file: no profile is loaded.
  WriteFile(OnlineFolder() + "DeleteProfileInfos.profile", "old;img;BOY;Gone;2017;1;2\n");
  auto& store = Make<PM_Common_Online>();
  Outcome o;
  store.OnInitialize(o.Success(), o.Failed());
  ASSERT_EQ(o.success, 1);
  EXPECT_TRUE(store.IsInitialize());
  ASSERT_EQ(store.ProfileCount(), 1);
  auto guest = store.CurrentProfile();
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->gender(), ProfileInfo::Gender::BOY);
  EXPECT_EQ(guest->birthYear(), "2019");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::CURRENT_PROFILE_ID_LOCAL), guest->profile_ID());
  EXPECT_EQ(ReadFile(OnlineFolder() + guest->profile_ID() + ".profile"), guest->ToLine() + "\n");
}

TEST_F(ProfileStoreTest, OnlineDeviceCreateLimitAndDeleteOfTheCurrentProfile) {
  auto& store = Make<PM_Common_Online>();
  store.OnInitialize(nullptr, nullptr);
  auto first = Child("Ann", 5000);
  first->SetProfileId("caller-id");
  Outcome o;
  store.OnCreateProfile(first, o.Success(), o.Failed());
  EXPECT_EQ(o.success, 1);
  EXPECT_NE(first->profile_ID(), "caller-id");
  for (int i = 2; i < 10; ++i)
    store.OnCreateProfile(Child("Kid" + std::to_string(i), 5000 + i), nullptr, nullptr);
  EXPECT_EQ(store.ProfileCount(), 10);
  EXPECT_FALSE(store.IsCreated());
  Outcome full;
  store.OnCreateProfile(Child("Eleven"), full.Success(), full.Failed());
  EXPECT_EQ(full.failed, 1);

  // Deleting the current profile: the newest remaining one becomes current, the event twice.
  auto newest = store.GetProfileUUID("");
  store.SetCurrentProfile(first, nullptr, nullptr);
  changes = 0;
  Outcome del;
  store.OnDeleteProfile(first, del.Success(), del.Failed());
  EXPECT_EQ(del.success, 1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(store.CurrentProfile(), newest);
  EXPECT_FALSE(Engine::Files::FileExists(OnlineFolder() + first->profile_ID() + ".profile"));
  EXPECT_EQ(ReadFile(OnlineFolder() + "DeleteProfileInfos.profile"), first->ToLine() + "\n");
  ASSERT_EQ(store.ReadDeleteProfileFile().size(), 1u);
  EXPECT_EQ(store.ReadDeleteProfileFile()[0].name(), "Ann");
}

TEST_F(ProfileStoreTest, OnlineDeviceLastProfileCannotBeDeleted) {
  auto& store = Make<PM_Common_Online>();
  store.OnInitialize(nullptr, nullptr);
  Outcome o;
  store.OnDeleteProfile(store.CurrentProfile(), o.Success(), o.Failed());
  EXPECT_EQ(o.failed, 1);
  EXPECT_FALSE(store.IsDeleted());
}

TEST_F(ProfileStoreTest, CreateLimitFromMasterData) {
  auto path = install.Folder().Path() + "/constants.sqlite";
  auto load = [&](const std::string& text) {
    {
      SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(
          "DROP TABLE IF EXISTS constant_value; CREATE TABLE constant_value (constant_value_mid TEXT, "
          "version "
          "INTEGER, constant_text TEXT, constant_number INTEGER);");
      if (!text.empty())
        db.exec("INSERT INTO constant_value VALUES ('profile_create_limited_online', 1, '" + text + "', 0);");
    }
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    ASSERT_TRUE(Orvane::MasterTableConstantValue::Load(db));
  };
  auto& store = Make<PM_Common_Online>();
  struct Case {
    std::string text;
    int limit;
  };
  // A missing row keeps the limit the store had; a text that is no number sets 0.
  for (const auto& [text, limit] :
       {Case{"", 10}, Case{"3", 3}, Case{"many", 0}, Case{"12", 12}, Case{"4x", 0}, Case{"7", 7}}) {
    load(text);
    store.OnUpdateProfileCreateLimit();
    EXPECT_EQ(store.MaxCreateLimit(), limit) << text;
  }
}
