#include "platform/device/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/Runtime.h"
#include "tests/peers/TempFolder.h"

namespace {

using Engine::Application;
using Engine::ApplicationOptions;
using Engine::Permission;
using Engine::PermissionState;

ApplicationOptions InFolder(const Peers::TempFolder& folder) {
  ApplicationOptions options;
  options.dataFolder = folder.Path();
  options.systemLanguage = Engine::SystemLanguage::English;
  return options;
}

TEST(ApplicationTest, FoldersComeFromTheOptionsAndExist) {
  Peers::TempFolder root;
  Application::Configure(InFolder(root));
  EXPECT_EQ(Application::PersistentDataPath(), root / "files");
  EXPECT_EQ(Application::TemporaryCachePath(), root / "cache");
  EXPECT_EQ(Application::KeyStorePath(), root / "keystore");
  auto external = Application::ExternalFilesDirs();
  ASSERT_EQ(external.size(), 1u);
  EXPECT_EQ(external[0].path, root / "external");
  EXPECT_TRUE(external[0].emulated);
  EXPECT_FALSE(external[0].removable);
  for (const auto& dir : {root / "files", root / "cache", root / "external"})
    EXPECT_TRUE(Engine::Files::DirectoryExists(dir)) << dir;
  for (const auto& dir : {root / "files", root / "cache", root / "external", root / "keystore"}) {
    struct stat info {};
    ASSERT_EQ(stat(dir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << dir;
  }

  ApplicationOptions explicitPaths = InFolder(root);
  explicitPaths.persistentDataPath = root / "p";
  explicitPaths.externalFilesDirs = {{root / "card", false, true}, {root / "main", true, false}};
  Application::Configure(explicitPaths);
  EXPECT_EQ(Application::PersistentDataPath(), root / "p");
  EXPECT_EQ(Application::TemporaryCachePath(), root / "cache");
  ASSERT_EQ(Application::ExternalFilesDirs().size(), 2u);
  EXPECT_TRUE(Application::ExternalFilesDirs()[0].removable);
  EXPECT_TRUE(Engine::Files::DirectoryExists(root / "card"));
}

TEST(ApplicationTest, DefaultsLiveUnderTheUsersDataFolder) {
  Peers::TempFolder home;
  std::optional<std::string> saved;
  if (const char* v = std::getenv("XDG_DATA_HOME")) saved = v;
  setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
  Application::Configure(ApplicationOptions{});
  EXPECT_EQ(Application::PersistentDataPath(), home / "share/lumeno/files");
  struct stat info {};
  ASSERT_EQ(stat((home / "share/lumeno").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  if (saved)
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST(ApplicationTest, ProductAndPlatform) {
  Peers::TempFolder root;
  Application::Configure(InFolder(root));
  EXPECT_EQ(Application::ProductName(), "Lumeno");
  EXPECT_EQ(Application::Version(), LUMENO_VERSION);
  EXPECT_EQ(Application::Platform(), Engine::RuntimePlatform::Android);
  EXPECT_EQ(static_cast<int>(Engine::RuntimePlatform::Android), 11);
  EXPECT_EQ(static_cast<int>(Engine::RuntimePlatform::IPhonePlayer), 8);
  EXPECT_TRUE(Application::IsMobilePlatform());
  EXPECT_FALSE(Application::DeviceName().empty());
  EXPECT_FALSE(Application::DeviceModel().empty());

  ApplicationOptions desktop = InFolder(root);
  desktop.platform = Engine::RuntimePlatform::LinuxPlayer;
  desktop.productName = "Sample App";
  desktop.deviceName = "Kid's tablet";
  desktop.deviceModel = "Tab 8";
  Application::Configure(desktop);
  EXPECT_FALSE(Application::IsMobilePlatform());
  EXPECT_EQ(Application::ProductName(), "Sample App");
  EXPECT_EQ(Application::DeviceName(), "Kid's tablet");
  EXPECT_EQ(Application::DeviceModel(), "Tab 8");
}

TEST(ApplicationTest, SystemLanguageFromTheLocale) {
  Peers::TempFolder root;
  struct Case {
    const char* lang;
    Engine::SystemLanguage expected;
  };
  const Case cases[] = {
      {"ko_KR.UTF-8", Engine::SystemLanguage::Korean},
      {"vi_VN", Engine::SystemLanguage::Vietnamese},
      {"id_ID.UTF-8", Engine::SystemLanguage::Indonesian},
      {"en_US.UTF-8", Engine::SystemLanguage::English},
      {"zh_CN.UTF-8", Engine::SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", Engine::SystemLanguage::ChineseTraditional},
      {"es", Engine::SystemLanguage::Spanish},
      {"C.UTF-8", Engine::SystemLanguage::English},
      {"POSIX", Engine::SystemLanguage::English},
      {"xx_YY", Engine::SystemLanguage::Unknown},
  };
  std::optional<std::string> saved[3];
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const auto& c : cases) {
    setenv("LANG", c.lang, 1);
    ApplicationOptions options = InFolder(root);
    options.systemLanguage.reset();
    Application::Configure(options);
    EXPECT_EQ(Application::GetSystemLanguage(), c.expected) << c.lang;
  }
  setenv("LC_ALL", "ko_KR", 1);  // wins over LANG
  ApplicationOptions options = InFolder(root);
  options.systemLanguage.reset();
  Application::Configure(options);
  EXPECT_EQ(Application::GetSystemLanguage(), Engine::SystemLanguage::Korean);
  options.systemLanguage = Engine::SystemLanguage::Vietnamese;  // injected
  Application::Configure(options);
  EXPECT_EQ(Application::GetSystemLanguage(), Engine::SystemLanguage::Vietnamese);
  EXPECT_EQ(static_cast<int>(Engine::SystemLanguage::Vietnamese), 39);
  for (int i = 0; i < 3; ++i) {
    if (saved[i])
      setenv(names[i], saved[i]->c_str(), 1);
    else
      unsetenv(names[i]);
  }
}

TEST(ApplicationTest, DeviceIdIsMadeOnceAndKept) {
  Peers::TempFolder root, other;
  Application::Configure(InFolder(root));
  std::string id = Application::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);

  Application::Configure(InFolder(root));  // a new run over the same folders
  EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
  Application::Configure(InFolder(other));  // another install
  EXPECT_NE(Application::DeviceUniqueIdentifier(), id);
}

TEST(ApplicationTest, DamagedDeviceIdFileIsReplacedAndKeptAside) {
  Peers::TempFolder root;
  Application::Configure(InFolder(root));
  std::string file = Application::PersistentDataPath() + "/.device-id";
  Engine::Files::WriteAllText(file, "not an id");
  Engine::LogCapture log;
  std::string id = Application::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(log.Count(Engine::LogType::Error, ".device-id"), 1);
  EXPECT_EQ(Engine::Files::ReadAllText(file + ".corrupt-1"), "not an id");
  EXPECT_EQ(Engine::Files::ReadAllText(file), id);
}

TEST(ApplicationTest, OpenedUrlsAndQuitAreRecorded) {
  Peers::TempFolder root;
  Application::Configure(InFolder(root));
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::OpenURL("https://example.invalid/help");
  Application::OpenURL("market://details?id=com.lumeno.app");
  EXPECT_EQ(Application::OpenedURLs(),
            (std::vector<std::string>{"https://example.invalid/help", "market://details?id=com.lumeno.app"}));
  Application::Quit(3);
  Application::Quit(0);  // the first request stands
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(Application::ExitCode(), 3);
  EXPECT_TRUE(Engine::AppLifecycle::quitRequested());  // the frame loop ends
  Engine::Runtime::Reset();
  Application::Configure(InFolder(root));
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST(ApplicationTest, ScriptedPermissions) {
  Peers::TempFolder root;
  struct Case {
    PermissionState state;
    bool grantWhenAsked;
    bool hasBefore;
    int dialogs;
    bool hasAfter;
  };
  const Case cases[] = {
      {PermissionState::Granted, false, true, 0, true}, {PermissionState::Ask, true, false, 1, true},
      {PermissionState::Ask, false, false, 1, false},   {PermissionState::Denied, false, false, 1, false},
      {PermissionState::Denied, true, false, 1, true},  // refused before, granted this time
  };
  for (const auto& c : cases) {
    Application::Configure(InFolder(root));
    Permission::Script(Permission::Microphone, c.state, c.grantWhenAsked);
    EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::Microphone), c.hasBefore);
    Permission::RequestUserPermission(Permission::Microphone);
    EXPECT_EQ(Permission::DialogCount(Permission::Microphone), c.dialogs);
    EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::Microphone), c.hasAfter);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite));  // unscripted
  }
  ApplicationOptions phone = InFolder(root);
  phone.defaultPermission = PermissionState::Ask;
  Application::Configure(phone);
  EXPECT_EQ(Permission::State(Permission::ExternalStorageWrite), PermissionState::Ask);
  Permission::RequestUserPermission(Permission::ExternalStorageWrite);
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite));
}

TEST(ApplicationTest, ConfigureFailsClearlyWhenAFolderCannotBeMade) {
  Peers::TempFolder root;
  Engine::Files::WriteAllText(root / "file", "x");
  ApplicationOptions options;
  options.dataFolder = root / "file";
  EXPECT_THROW(Application::Configure(options), Engine::IOException);
}

TEST(ApplicationTest, EditorAndPlayFlagsAreSettableUnderTest) {
  Engine::Runtime::Reset();
  EXPECT_FALSE(Application::isEditor());
  EXPECT_TRUE(Application::isPlaying());
  Application::SetIsEditor(true);
  Application::SetIsPlaying(false);
  Application::RequestEditorPause();
  Application::RequestEditorPause();
  EXPECT_TRUE(Application::isEditor());
  EXPECT_FALSE(Application::isPlaying());
  EXPECT_EQ(Application::EditorPauseRequests(), 2);
  // Nothing pauses: frames still run.
  Engine::Runtime::Step(0.1f);
  EXPECT_EQ(Engine::Time::frameCount(), 1);
  Engine::Runtime::Reset();
  EXPECT_FALSE(Application::isEditor());
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_EQ(Application::EditorPauseRequests(), 0);
}

}  // namespace
