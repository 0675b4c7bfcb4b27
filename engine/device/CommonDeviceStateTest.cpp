#include "engine/device/CommonDeviceState.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidToast.h"
#include "engine/device/DefineUtil.h"
#include "engine/device/UrlScheme.h"
#include "engine/device/VeskCamera.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "platform/device/Battery.h"
#include "platform/device/Reachability.h"
#include "platform/device/Toast.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"

using Engine::JavaArgs;
using Engine::JavaBridge;
using Engine::JavaCall;
using Engine::JavaValue;

namespace {

class DeviceBridgeTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Engine::AndroidStandIn::Install();
  }
  // The last recorded call of `member`, checked for its class.
  static JavaCall Last(std::string_view className, std::string_view member) {
    auto calls = JavaBridge::CallsOf(className, member);
    EXPECT_FALSE(calls.empty()) << className << "." << member;
    return calls.empty() ? JavaCall{} : calls.back();
  }
  static std::vector<std::string> Args(const JavaCall& call) {
    std::vector<std::string> out;
    for (const auto& a : call.args) out.push_back(a.ToString());
    return out;
  }
};

TEST_F(DeviceBridgeTest, ReachabilityCodesMapToTheThreeQuestions) {
  struct Case {
    Engine::NetworkReachability code;
    bool network, carrier, wifi;
  };
  for (auto c : {Case{Engine::NetworkReachability::NotReachable, false, false, false},
                 Case{Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, true, false},
                 Case{Engine::NetworkReachability::ReachableViaLocalAreaNetwork, true, false, true}}) {
    Engine::Reachability::Inject(c.code);
    Engine::Reachability::Poll();
    EXPECT_EQ(VeskInternetManager::IsNetwork(), c.network);
    EXPECT_EQ(VeskInternetManager::IsCarrierNetwork(), c.carrier);
    EXPECT_EQ(VeskInternetManager::IsWifiNetwork(), c.wifi);
    EXPECT_EQ(CommonDeviceState::CanUseNetwork(), c.network);
    EXPECT_EQ(CommonDeviceState::CanUseWifi(), c.wifi);
  }
}

TEST_F(DeviceBridgeTest, WifiLevelGoesThroughTheWifiManagerAndReleasesItsHandles) {
  CommonDeviceState::GetWifiLevel();  // makes the two kept handles
  int kept = JavaBridge::LiveHandles();
  Engine::WifiInfo::Set(Engine::WifiState::Enabled, -70, {});
  JavaBridge::ClearCalls();
  EXPECT_EQ(CommonDeviceState::GetWifiLevel(), Engine::WifiInfo::CalculateSignalLevel(-70, 5));
  EXPECT_EQ(JavaBridge::LiveHandles(), kept);
  auto service = Last(Engine::kJavaPlayerActivityClass, "getSystemService");
  EXPECT_EQ(service.kind, JavaCall::Kind::Instance);
  EXPECT_EQ(Args(service), std::vector<std::string>{"\"wifi\""});
  auto level = Last("android.net.wifi.WifiManager", "calculateSignalLevel");
  EXPECT_EQ(level.kind, JavaCall::Kind::Static);
  EXPECT_EQ(Args(level), (std::vector<std::string>{"-70", "5"}));
}

TEST_F(DeviceBridgeTest, SdCardIsTheAnswerForTheLastFolderWithAFreshHandleEach) {
  struct Case {
    std::vector<bool> removable;
    bool expected;
  };
  CommonDeviceState::GetUseSDCard();
  int kept = JavaBridge::LiveHandles();
  for (const auto& c : {Case{{false, true}, true}, Case{{true, false}, false}, Case{{}, false}}) {
    std::vector<Engine::ExternalFilesDir> dirs;
    for (size_t i = 0; i < c.removable.size(); ++i)
      dirs.push_back({::testing::TempDir() + "/ext" + std::to_string(i), !c.removable[i], c.removable[i]});
    Engine::ApplicationOptions options;
    options.dataFolder = ::testing::TempDir() + "/device-state";
    options.externalFilesDirs = dirs;
    Engine::Application::Configure(options);
    JavaBridge::ClearCalls();
    EXPECT_EQ(CommonDeviceState::GetUseSDCard(), c.expected);
    EXPECT_EQ(JavaBridge::CallsOf("android.os.Environment", "isExternalStorageRemovable").size(),
              dirs.size());
    EXPECT_EQ(JavaBridge::LiveHandles(), kept);
  }
  Engine::ApplicationOptions options;
  options.dataFolder = ::testing::TempDir() + "/device-state";
  Engine::Application::Configure(options);
}

TEST_F(DeviceBridgeTest, BatteryStorageAndWifiPackageReadings) {
  Engine::Battery::Set(0.42f, Engine::BatteryStatus::Charging);
  EXPECT_FLOAT_EQ(CommonDeviceState::GetBatteryLevel(), 42.0f);
  EXPECT_EQ(CommonDeviceState::GetBatteryStatus(), 1);
  Engine::Battery::Set(-1.0f, Engine::BatteryStatus::Unknown);
  EXPECT_FLOAT_EQ(CommonDeviceState::GetBatteryLevel(), -100.0f);

  float available = CommonDeviceState::GetAvailableSpace();
  float busy = CommonDeviceState::GetBusySpace();
  EXPECT_GT(available, 0.0f);
  EXPECT_GE(busy, 0.0f);
  EXPECT_NEAR(CommonDeviceState::GetUseSpace(), available / (available + busy) * 100.0f, 0.01f);

  Engine::WifiInfo::Set(Engine::WifiState::Enabling, -60, {{"\"a\"", 1, 2}, {"\"b\"", 2, 1}});
  EXPECT_EQ(CommonDeviceState::GetWifiState(), 2);
  EXPECT_FALSE(CommonDeviceState::GetWifiConfiguration());
  Engine::WifiInfo::Set(Engine::WifiState::Enabled, -60,
                        {{"\"a\"", 1, 2}, {"\"home\"", 2, 0}, {"\"c\"", 3, 0}});
  ASSERT_TRUE(CommonDeviceState::GetWifiConfiguration());
  EXPECT_EQ(CommonDeviceState::GetWifiConfiguration()->SSID, "\"home\"");
  Engine::WifiInfo::Set(Engine::WifiState::Enabled, -60, {});
  EXPECT_FALSE(CommonDeviceState::GetWifiConfiguration());
}

TEST_F(DeviceBridgeTest, PlugInCallsReleaseTheirHandleAlsoWhenTheyFail) {
  Engine::AndroidStandIn::SetDeviceAudio(true, 0.3f);
  EXPECT_TRUE(VeskDeviceAudio::IsMute());
  EXPECT_FLOAT_EQ(VeskDeviceAudio::Volume(), 0.3f);
  VeskGalleryManager::OpenGallery();
  EXPECT_EQ(Last(VeskGalleryManager::JavaClass, "OpenGallery").kind, JavaCall::Kind::Static);
  EXPECT_TRUE(Last(VeskGalleryManager::JavaClass, "OpenGallery").args.empty());
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);

  JavaBridge::DefineClass(VeskDeviceAudio::JavaClass).Static("IsMute", [](const JavaArgs&) -> JavaValue {
    throw Engine::AndroidJavaException("java.lang.IllegalStateException: no audio");
  });
  JavaBridge::DefineClass(VeskGalleryManager::JavaClass)
      .Static("OpenGallery", [](const JavaArgs&) -> JavaValue {
        throw Engine::AndroidJavaException("java.lang.IllegalStateException: no gallery");
      });
  EXPECT_THROW(VeskDeviceAudio::IsMute(), Engine::AndroidJavaException);
  EXPECT_THROW(VeskGalleryManager::OpenGallery(), Engine::AndroidJavaException);
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);

  Engine::LogCapture log;
  VeskGalleryManager::OpenSettings();
  EXPECT_EQ(log.Count(Engine::LogType::Log, "open settings for ios."), 1);
}

TEST_F(DeviceBridgeTest, ToastsReplaceEachOtherOnTheUiThread) {
  AndroidToast::Show("first");
  AndroidToast::Show("second");
  EXPECT_EQ(Engine::Toast::Current(), "second");
  EXPECT_EQ(Engine::Toast::History(), (std::vector<std::string>{"first", "second"}));
  auto make = Last("android.widget.Toast", "makeText");
  ASSERT_EQ(make.args.size(), 3u);
  EXPECT_EQ(make.args[1].AsString(), "second");
  EXPECT_EQ(make.args[2].AsInt(), 0);
  EXPECT_EQ(JavaBridge::CallsOf("android.widget.Toast", "cancel").size(), 1u);
  AndroidToast::Cancel();
  EXPECT_FALSE(Engine::Toast::Current());
}

TEST_F(DeviceBridgeTest, AppSettingsPageIsOpenedWithTheDetailsIntentAndFailuresAreLogged) {
  Common::AndroidSetting::OpenAndroidSetting();
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);
  auto uri = Last("android.net.Uri", "fromParts");
  EXPECT_EQ(Args(uri), (std::vector<std::string>{"\"package\"",
                                                 "\"" + Engine::Application::Identifier() + "\"", "null"}));
  auto intent = Last("android.content.Intent", "<init>");
  EXPECT_EQ(intent.args.at(0).AsString(), "android.settings.APPLICATION_DETAILS_SETTINGS");
  EXPECT_EQ(Args(Last("android.content.Intent", "addCategory")),
            std::vector<std::string>{"\"android.intent.category.DEFAULT\""});
  EXPECT_EQ(Last("android.content.Intent", "setFlags").args.at(0).AsInt(), 0x10000000);
  EXPECT_EQ(Last(Engine::kJavaPlayerActivityClass, "startActivity").args.size(), 1u);

  JavaBridge::DefineClass("android.net.Uri").Static("fromParts", [](const JavaArgs&) -> JavaValue {
    throw Engine::AndroidJavaException("java.lang.RuntimeException: bad uri");
  });
  Engine::LogCapture log;
  EXPECT_NO_THROW(Common::AndroidSetting::OpenAndroidSetting());
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "bad uri"), 1);
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);
}

TEST_F(DeviceBridgeTest, CameraSizeFollowsTheScreenRatio) {
  struct Case {
    int width, height;
    float size;
  };
  auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
  auto* vesk = camera->gameObject()->AddComponent<VeskCamera>();
  for (auto c : {Case{2340, 1080, 5.0f}, Case{1024, 768, 6.0f}, Case{1080, 1080, 6.8666663f}}) {
    Engine::Screen::SetResolution(c.width, c.height);
    vesk->CalculateAndApplySize(5, 6);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
  }
  EXPECT_FLOAT_EQ(VeskCamera::SizeSetter::Calculate(4, 4), 4.0f);
  try {
    VeskCamera::SizeSetter::Calculate(7, 6.5f);
    ADD_FAILURE();
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    // The formatted text is the parameter's name; the message is the usual out-of-range one.
    EXPECT_EQ(e.ParamName(), "min 7 is greater than max 6.5");
    EXPECT_EQ(e.Message(), "Specified argument was out of the range of valid values.");
  }
  EXPECT_THROW(vesk->CalculateAndApplySize(std::any(5), std::any(6)), Engine::NotImplementedException);
}

class UrlSchemeTest : public DeviceBridgeTest {
 protected:
  void SetUp() override {
    DeviceBridgeTest::SetUp();
    JavaBridge::DefineClass(UrlScheme::JavaClass)
        .Static("IsInstalled",
                [this](const JavaArgs& a) -> JavaValue { return a.at(0).AsString() == installed; })
        .Static("OpenLauncher", [](const JavaArgs&) -> JavaValue { return true; });
  }
  std::string installed = "com.veskid.dashboard";
};

TEST_F(UrlSchemeTest, OpenApplicationOpensTheInstalledAppOrTheStorePage) {
  EXPECT_FALSE(DefineUtil::HasInstalled(""));
  EXPECT_FALSE(DefineUtil::OpenApplication("", "hello", "market://x"));
  EXPECT_TRUE(JavaBridge::Calls().empty());
  EXPECT_TRUE(Engine::Application::OpenedURLs().empty());

  EXPECT_TRUE(DefineUtil::HasInstalled("com.veskid.dashboard"));
  EXPECT_TRUE(DefineUtil::OpenApplication("com.veskid.dashboard", "hello", "market://x"));
  EXPECT_EQ(Args(Last(UrlScheme::JavaClass, "OpenLauncher")),
            (std::vector<std::string>{"\"com.veskid.dashboard\"", "\"hello\""}));

  EXPECT_FALSE(DefineUtil::OpenApplication("com.veskid.other", "hello", "market://other", "itms://other"));
  EXPECT_EQ(Engine::Application::OpenedURLs().back(), "market://other");
  EXPECT_EQ(Args(Last(UrlScheme::JavaClass, "IsInstalled")),
            std::vector<std::string>{"\"com.veskid.other\""});
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);

  JavaBridge::DefineClass(UrlScheme::JavaClass).Static("IsInstalled", [](const JavaArgs&) -> JavaValue {
    throw Engine::AndroidJavaException("java.lang.SecurityException: denied");
  });
  EXPECT_THROW(DefineUtil::OpenApplication("com.veskid.dashboard", "m"), Engine::AndroidJavaException);
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);
}

TEST(DefineUtilTest, SpritesByExactNameAndTheClock) {
  auto named = [](std::string name) {
    auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(2, 2));
    sprite->SetName(std::move(name));
    return sprite;
  };
  auto a = named("icon"), b = named("icon"), c = named("Other");
  EXPECT_EQ(DefineUtil::GetSprite({c, a, b}, "icon"), a);
  EXPECT_EQ(DefineUtil::GetSprite({a, c}, "other"), nullptr);
  EXPECT_EQ(DefineUtil::GetSprite({}, "icon"), nullptr);
  int64_t before = Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
  int64_t now = DefineUtil::GetCurrUnixTimeMilliseconds();
  EXPECT_GE(now, before);
  EXPECT_LE(now, Engine::DateTime::UtcNow().ToUnixTimeMilliseconds());
}

}  // namespace
