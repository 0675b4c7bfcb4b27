#include <gtest/gtest.h>

#include "accounts/hooks/FakeContentEditionTest.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/LegacyAccount.h"
#include "app/root/AppTest.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/SessionSet.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RecordCodec.h"
#include "web/WebServiceSettings.h"

namespace {

class EmbeddedStartTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The shared folder lies three levels above the persistent folder: keep it inside this test's
    // own folder.
    auto options = install.Options();
    options.persistentDataPath = install.Folder().Path() + "/a/b/c/files";
    Engine::Application::Configure(options);
  }
  std::string Shared(const char* below) {
    auto folder = Engine::Format("{0}/../../../Vesk/{1}", Engine::Application::PersistentDataPath(), below);
    Engine::Files::CreateDirectory(folder);
    return folder;
  }
};

TEST_F(EmbeddedStartTest, WithoutASessionTheLoggedOutProfileIsStored) {
  Engine::Files::WriteAllText(Shared("Profile/NotAccount/") + "CurrentProfileLogOut.data",
                              "kid-out\nsecond line");
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION), "");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED), "kid-out");
}

TEST_F(EmbeddedStartTest, WithASessionTheSignedInProfileIsStored) {
  auto account = Shared("Profile/Account/");
  Session_Serializable session{"sess-1", "acc-1"};
  Engine::Files::WriteAllBytes(account + "Session_Serializable.data", Engine::RecordCodec::Encode(session));
  Engine::Files::WriteAllText(account + "CurrentProfileLogin.data", "kid-in");
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION), "sess-1");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "acc-1");
  // One record: what the start read is the session the accounts' profile stores go by.
  EXPECT_EQ(CommonGlobalStateData::sessionSet->session, "sess-1");
  EXPECT_EQ(CommonGlobalStateData::sessionSet->accId, "acc-1");
  EXPECT_TRUE(EmbeddedProfilePaths::IsSignedIn());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED_EMAIL), "kid-in");
}

TEST_F(EmbeddedStartTest, DamagedSharedFilesLeaveEverythingEmpty) {
  auto account = Shared("Profile/Account/");
  Engine::Files::WriteAllBytes(account + "Session_Serializable.data",
                               std::vector<uint8_t>{0xff, 0xff, 0xff, 0x7f, 1});
  Engine::Files::WriteAllBytes(account + "AccountInfo_Serializable.data", std::vector<uint8_t>{1, 2, 3});
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION), "");
  EXPECT_TRUE(ConfigPlayerPrefs::hasKey(CONFIGIDX::ACCOUNT_INFO));
}

TEST_F(EmbeddedStartTest, TheAccountInformationASessionSaveWroteIsInstalledAtTheNextStart) {
  *Common::EmbeddedChecker::isEmbeded = true;
  *CommonGlobalStateData::sessionSet = SessionSet{};
  Account account;
  account.email = "dad@example.com";
  account.profLimit = 4;
  Common::LegacyAccount::SetAccountInfo(account);
  CommonGlobalStateData::sessionSet->SaveSession("sess-1", "acc-1");
  // The next run starts with nothing but the shared files.
  Common::LegacyAccount::Clear();
  ConfigPlayerPrefs::DeleteKey(Engine::EnumName(CONFIGIDX::ACCOUNT_INFO));
  *CommonGlobalStateData::sessionSet = SessionSet{};
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  EXPECT_EQ(CommonGlobalStateData::sessionSet->session, "sess-1");
  auto stored = ConfigPlayerPrefs::Load<AccountInfoRecord>(CONFIGIDX::ACCOUNT_INFO);
  EXPECT_EQ(stored.account.email, "dad@example.com");
  ASSERT_TRUE(Common::LegacyAccount::Info());
  EXPECT_EQ(Common::LegacyAccount::Info()->account.profLimit, 4);
}

TEST(StorageRootTest, TheRootIsThePartBeforeTheSeparatorOfAndroid) {
  struct Case {
    const char* path;
    const char* root;
  };
  for (auto [path, root] : {Case{"/storage/emulated/0/Android/data/app/files", "/storage/emulated/0"},
                            Case{"/mnt/card", "/mnt/card"}, Case{"Android/data", "Android/data"}})
    EXPECT_EQ(Common::CommonAppManager::StorageRootOf(path), root) << path;
}

}  // namespace

namespace {

// The Korean embedded store whose start fails.
class FailingKoreaStore : public PM_Korea_Embed {
 public:
  void OnInitialize(ProfileAction, ProfileAction onFailed) override {
    if (onFailed) onFailed();
  }
};

TEST_F(EmbeddedStartTest, AKoreanStoreThatCannotStartClearsTheSessionAndItsSharedFiles) {
  CommonGlobalStateData::accountType() = AccountType::KoreaEmbed;
  FakeContentEdition::Install(3);
  *Common::EmbeddedChecker::isEmbeded = true;
  AppScenes::Root().useProfileStore = true;
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  ProfileManager::Install(std::make_unique<FailingKoreaStore>());
  CommonGlobalStateData::sessionSet->SaveSession("sess-1", "acc-1");
  std::string sessionFile = SessionSet::SharedAccountFolder() + SessionSet::kSessionFile;
  ASSERT_TRUE(Engine::Files::FileExists(sessionFile));
  auto* first = App();
  first->StartRoutine(first->InitProfileManager(false, nullptr, nullptr, nullptr));
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("EMBED_KR_NO_PROFILE"));
  MessageBoxPopup::ClickYesButton();
  EXPECT_FALSE(Engine::Files::FileExists(sessionFile));
  EXPECT_TRUE(CommonGlobalStateData::sessionSet->IsNullOrEmpty());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION), "");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID), "");
  EXPECT_NE(App(), first);  // restarted
}

}  // namespace
