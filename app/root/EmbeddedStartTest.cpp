#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "app/root/SharedAccountFiles.h"
#include "appbase/state/SessionState.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RecordCodec.h"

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
  EXPECT_EQ(SessionState::sessionSet->session, "sess-1");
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
