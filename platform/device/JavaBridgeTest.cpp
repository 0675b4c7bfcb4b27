#include "platform/device/JavaBridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/device/AndroidStandIn.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Toast.h"
#include "platform/device/WifiInfo.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class JavaBridgeTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    AndroidStandIn::Install();
  }
};

TEST_F(JavaBridgeTest, UrlSchemePluginAnswersForInstalledAppsOnly) {
  AndroidJavaClass plugin("com.veskid.urlschemeplugin.UrlSchemePluginActivity");
  EXPECT_FALSE(plugin.CallStatic<bool>("IsInstalled", std::string("vesk://books")));
  AndroidStandIn::SetInstalledApps({"vesk://books"});
  EXPECT_TRUE(plugin.CallStatic<bool>("IsInstalled", std::string("vesk://books")));
  EXPECT_TRUE(
      plugin.CallStatic<bool>("OpenLauncher", std::string("vesk://books"), std::string("launch&a=1")));
  EXPECT_FALSE(plugin.CallStatic<bool>("OpenLauncher", std::string("vesk://songs"), std::string("")));
  EXPECT_EQ(JavaBridge::CallsOf("com.veskid.urlschemeplugin.UrlSchemePluginActivity", "OpenLauncher").size(),
            2u);
  AndroidStandIn::SetInstalledApps({});
}

TEST_F(JavaBridgeTest, RoutesCallsByClassAndMethodAndRecordsThem) {
  {
    AndroidJavaClass plugin("com.veskid.veskdeviceaudio.VeskDeviceAudioActivity");
    AndroidStandIn::SetDeviceAudio(true, 0.25f);
    EXPECT_TRUE(plugin.CallStatic<bool>("IsMute"));
    EXPECT_FLOAT_EQ(plugin.CallStatic<float>("Volume"), 0.25f);
    EXPECT_EQ(JavaBridge::LiveHandles(), 1);
  }
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);
  auto calls = JavaBridge::CallsOf("com.veskid.veskdeviceaudio.VeskDeviceAudioActivity", "Volume");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, JavaCall::Kind::Static);

  JavaBridge::DefineClass("com.veskid.test.Echo").Static("twice", [](const JavaArgs& a) -> JavaValue {
    return a.at(0).AsString() + a.at(0).AsString();
  });
  AndroidJavaClass echo("com.veskid.test.Echo");
  EXPECT_EQ(echo.CallStatic<std::string>("twice", "ab"), "abab");
  EXPECT_EQ(JavaBridge::Calls().back().args[0].ToString(), "\"ab\"");
}

TEST_F(JavaBridgeTest, UnknownClassesMethodsAndWrongTypesFailAsTheBridgeDoes) {
  struct Case {
    std::function<void()> call;
    std::string text;
  };
  AndroidJavaClass toast("android.widget.Toast");
  for (const auto& c : {
           Case{[] { AndroidJavaClass("com.veskid.nothing.Here"); },
                "java.lang.ClassNotFoundException: com.veskid.nothing.Here"},
           Case{[&] { toast.CallStatic("nope"); },
                "no static method with name='nope' in class Landroid/widget/Toast;"},
           Case{[&] { toast.GetStatic<int>("LENGTH_NONE"); }, "NoSuchFieldError"},
           Case{[&] { toast.GetStatic<std::string>("LENGTH_SHORT"); }, "ClassCastException"},
       }) {
    try {
      c.call();
      ADD_FAILURE() << c.text;
    } catch (const AndroidJavaException& e) {
      EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
    }
  }
  // A handle is released also when the call throws.
  EXPECT_EQ(JavaBridge::LiveHandles(), 1);
}

TEST_F(JavaBridgeTest, ActivityServicesToastsAndIntents) {
  WifiInfo::Set(WifiState::Enabled, -70, {});
  AndroidJavaClass player(Engine::kJavaPlayerClass);
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  auto wifi = activity.Call<AndroidJavaObject>("getSystemService", "wifi");
  auto info = wifi.Call<AndroidJavaObject>("getConnectionInfo");
  int rssi = info.Call<int>("getRssi");
  // A static method of the object's class: there is no instance method of that name.
  EXPECT_EQ(wifi.CallStatic<int>("calculateSignalLevel", rssi, 5), 2);
  EXPECT_EQ(JavaBridge::CallsOf("android.net.wifi.WifiManager", "calculateSignalLevel").back().kind,
            JavaCall::Kind::Static);
  EXPECT_THROW(wifi.Call<int>("calculateSignalLevel", rssi, 5), AndroidJavaException);
  auto dirs = activity.Call<std::vector<AndroidJavaObject>>("getExternalFilesDirs", "");
  AndroidJavaClass environment("android.os.Environment");
  for (auto& d : dirs) EXPECT_FALSE(environment.CallStatic<bool>("isExternalStorageRemovable", d));

  auto context = activity.Call<AndroidJavaObject>("getApplicationContext");
  AndroidJavaClass toastClass("android.widget.Toast");
  for (const char* text : {"first", "second"}) {
    activity.Call("runOnUiThread", AndroidJavaRunnable([&, text] {
                    AndroidJavaObject message("java.lang.String", text);
                    auto toast = toastClass.CallStatic<AndroidJavaObject>(
                        "makeText", context, message, toastClass.GetStatic<int>("LENGTH_SHORT"));
                    toast.Call("show");
                  }));
  }
  EXPECT_EQ(Toast::Current(), "second");
  EXPECT_EQ(Toast::History().size(), 2u);

  AndroidJavaClass uriClass("android.net.Uri");
  auto uri = uriClass.CallStatic<AndroidJavaObject>("fromParts", "package",
                                                    activity.Call<std::string>("getPackageName"), nullptr);
  AndroidJavaObject intent("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
  intent.Call("addCategory", "android.intent.category.DEFAULT");
  intent.Call("setFlags", 0x10000000);
  activity.Call("startActivity", intent);
  EXPECT_EQ(intent.instance()->fields["flags"].AsInt(), 0x10000000);
  EXPECT_EQ(JavaBridge::CallsOf(Engine::kJavaPlayerActivityClass, "startActivity").size(), 1u);
}

TEST_F(JavaBridgeTest, MediaPluginCallsBackOnALaterFrame) {
  std::vector<std::string> events;
  auto callback = std::make_shared<AndroidJavaProxy>("com.veskid.androidmedia.IPluginCallback");
  callback->On("onMediaPicked", [&](const JavaArgs& a) -> JavaValue {
    events.push_back("picked " + a.at(0).AsString());
    return nullptr;
  });
  callback->On("onMediaCanceled", [&](const JavaArgs&) -> JavaValue {
    events.push_back("canceled");
    return nullptr;
  });
  PhotoGallery::QueuePick({GalleryPick::Outcome::Picked, "/tmp/photo.jpg", ""});
  AndroidJavaClass picker("com.veskid.androidmedia.PhotoPickerFragment");
  AndroidJavaClass player(Engine::kJavaPlayerClass);
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  picker.CallStatic("attachToActivity", activity, callback, 1024, 90);
  picker.CallStatic("attachToActivity", activity, callback, 1024, 90);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(AndroidStandIn::DeliverPending(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"picked /tmp/photo.jpg", "canceled"}));
  EXPECT_THROW(callback->Invoke("onMediaException", {"x"}), AndroidJavaException);
}

// Without a queued pick, the installed source answers, told which fragment asked and with which
// options; its answer, from another thread, reaches the callback on the frame after it came.
TEST_F(JavaBridgeTest, MediaPluginAsksTheInstalledSourceWhenNothingIsQueued) {
  class Source : public PhotoSource {
   public:
    void Start(const PhotoRequest& request, std::function<void(GalleryPick)> done) override {
      asked.push_back(request);
      worker = std::thread([done = std::move(done), n = asked.size()] {
        done(n == 1 ? GalleryPick{GalleryPick::Outcome::Picked, "/tmp/chosen.jpg", ""}
                    : GalleryPick{GalleryPick::Outcome::Failed, "", "No camera was found."});
      });
      worker.join();
    }
    std::vector<PhotoRequest> asked;
    std::thread worker;
  };
  auto source = std::make_shared<Source>();
  PhotoGallery::SetSource(source);
  std::vector<std::string> events;
  auto callback = std::make_shared<AndroidJavaProxy>("com.veskid.androidmedia.IPluginCallback");
  callback->On("onMediaPicked", [&](const JavaArgs& a) -> JavaValue {
    events.push_back("picked " + a.at(0).AsString());
    return nullptr;
  });
  callback->On("onMediaException", [&](const JavaArgs& a) -> JavaValue {
    events.push_back("failed " + a.at(0).AsString());
    return nullptr;
  });
  AndroidJavaClass player(Engine::kJavaPlayerClass);
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  PhotoGallery::QueuePick({GalleryPick::Outcome::Picked, "/tmp/queued.jpg", ""});
  AndroidJavaClass("com.veskid.androidmedia.PhotoPickerFragment")
      .CallStatic("attachToActivity", activity, callback, 1024, 90);
  AndroidJavaClass("com.veskid.androidmedia.PhotoPickerFragment")
      .CallStatic("attachToActivity", activity, callback, 800, 70);
  AndroidJavaClass("com.veskid.androidmedia.PhotoTakerFragment")
      .CallStatic("attachToActivity", activity, callback, 1024, 90);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(AndroidStandIn::DeliverPending(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"picked /tmp/queued.jpg", "picked /tmp/chosen.jpg",
                                              "failed No camera was found."}));
  ASSERT_EQ(source->asked.size(), 2u);
  EXPECT_EQ(source->asked[0].kind, PhotoRequest::Kind::Pick);
  EXPECT_EQ(std::pair(source->asked[0].maxWidthHeight, source->asked[0].quality), std::pair(800, 70));
  EXPECT_EQ(source->asked[1].kind, PhotoRequest::Kind::Take);
}

}  // namespace
}  // namespace Engine
