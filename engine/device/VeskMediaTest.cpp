/*
 * Runs the Android photo plugin against a scripted gallery and a recorded Java bridge, so that a
 * pick can be followed from the call that attaches a fragment to the completed task. A pick's
 * outcome is queued first, the plugin call starts the pick, and Step() delivers the outcome. One
 * test bypasses the Java side and drives the shared pick logic through a hand-made result source,
 * to control when results and cancellations arrive. The rest cover the argument rules of the
 * records, the permission mapping and the settings page.
 */
#include "engine/device/VeskMedia.h"

#include <gtest/gtest.h>

#include "engine/device/MediaPlugin.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/Application.h"
#include "platform/device/PhotoGallery.h"
#include "platform/scene/WorldTest.h"

namespace VeskMedia {
namespace {

using Engine::GalleryPick;
using Engine::JavaBridge;

// gtest builds a new fixture object for each test, so a pick left active in one test can't make
// the plugin refuse a pick in the next.
class VeskMediaTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    // This override hides the base version, so the world must be set up by an explicit call.
    TestWorld::SetUp();
    Engine::AndroidStandIn::Install();
    Engine::ApplicationOptions options;
    options.dataFolder = ::testing::TempDir() + "/vesk-media";
    Engine::Application::Configure(options);
  }
  Android::MediaPlugin plugin;
};

TEST_F(VeskMediaTest, PickAndTakeAttachTheirFragmentWithTheOptionsAndComplete) {
  struct Case {
    GalleryPick pick;
    bool take;
    std::optional<std::string> path;
    std::string error;
  };
  // Both values differ from the defaults of 1024 and 90, so the argument checks below can tell
  // passed options from defaults. The first row passes null and expects the defaults.
  PickMediaOptions custom;
  custom.MaxWidthHeight = 512;
  custom.SetCompressionQuality(70);
  for (const auto& c : {
           Case{{GalleryPick::Outcome::Picked, "/g/a.jpg", {}}, false, "/g/a.jpg", {}},
           Case{{GalleryPick::Outcome::Canceled, {}, {}}, true, std::nullopt, {}},
           Case{{GalleryPick::Outcome::Failed, {}, "camera broke"}, true, std::nullopt, "camera broke"},
       }) {
    Engine::PhotoGallery::QueuePick(c.pick);
    // The record is cleared in each round, because the size check below expects exactly one attach
    // call for this pick.
    JavaBridge::ClearCalls();
    auto task = c.take ? plugin.TakePhotoAsync(&custom) : plugin.PickPhotoAsync(nullptr);
    // The pick is still pending here, yet no Java handle may be left: everything the call created
    // has to be released by the time it returns, not when the result arrives.
    EXPECT_EQ(JavaBridge::LiveHandles(), 0);
    const char* fragment = c.take ? Android::MediaPlugin::TakerClass : Android::MediaPlugin::PickerClass;
    auto calls = JavaBridge::CallsOf(fragment, "attachToActivity");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 4u);
    EXPECT_EQ(calls[0].args[0].ToString(), "<" + std::string(Engine::kJavaPlayerActivityClass) + ">");
    EXPECT_EQ(calls[0].args[1].AsProxy()->javaInterface(), "com.veskid.androidmedia.IPluginCallback");
    EXPECT_EQ(calls[0].args[2].AsInt(), c.take ? 512 : 1024);
    EXPECT_EQ(calls[0].args[3].AsInt(), c.take ? 70 : 90);
    // Attaching must not complete the task; the queued outcome arrives with the Step() below.
    EXPECT_FALSE(task.IsCompleted());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    // Only the failed row carries an error text. The cancelled row takes the other branch: its
    // task completes normally with an empty optional, so cancelling is not a fault.
    if (!c.error.empty()) {
      ASSERT_TRUE(task.IsFaulted());
      try {
        // rethrow_exception never returns, so no failure line is needed after it. An exception of
        // another type leaves the test body, and gtest reports that as a failure.
        std::rethrow_exception(task.Exception());
      } catch (const VeskMediaException& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
        EXPECT_EQ(e.Error(), VeskMediaError::Unknown);
      }
    } else {
      auto file = task.Result();
      EXPECT_EQ(file.has_value(), c.path.has_value());
      if (file) {
        EXPECT_EQ(file->Path(), *c.path);
      }
    }
    EXPECT_FALSE(plugin.IsPicking());
    // The finished pick's proxy keeps no handler.
    auto* proxy = dynamic_cast<Android::PluginCallback*>(calls[0].args[1].AsProxy().get());
    // The cast gives null when the proxy is of another class, so the assertion has to stop the
    // test before the pointer is used.
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->handlerCount(), 0);
  }
}

TEST_F(VeskMediaTest, SecondPickIsRefusedBeforeAnythingIsAttached) {
  // One outcome is queued for the first pick only; the refused call must not use it up, as the
  // path check below shows.
  Engine::PhotoGallery::QueuePick({GalleryPick::Outcome::Picked, "/g/first.jpg", {}});
  auto first = plugin.PickPhotoAsync(nullptr);
  try {
    (void)plugin.TakePhotoAsync(nullptr);
    // Reached only if the second call returns instead of throwing.
    ADD_FAILURE() << "second pick accepted";
  } catch (const Engine::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()), "Only one operation can be active at a time.");
  }
  // The refusal has to come before the Java call: an attached fragment would open a second screen
  // for which no task exists.
  EXPECT_TRUE(JavaBridge::CallsOf(Android::MediaPlugin::TakerClass, "attachToActivity").empty());
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);
  // The refused call must leave the first pick untouched, so that one still completes with its own
  // file.
  Step();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result()->Path(), "/g/first.jpg");
  // The next pick may start once the first ended.
  auto next = plugin.PickPhotoAsync(nullptr);
  Step();
  EXPECT_TRUE(next.IsCompleted());
}

TEST_F(VeskMediaTest, AttachFailureReachesTheCallerLeavesNoPickAndReleasesHandles) {
  JavaBridge::DefineClass(Android::MediaPlugin::PickerClass)
      .Static("attachToActivity", [](const Engine::JavaArgs&) -> Engine::JavaValue {
        throw Engine::AndroidJavaException("java.lang.IllegalStateException: no activity");
      });
  EXPECT_THROW((void)plugin.PickPhotoAsync(nullptr), Engine::AndroidJavaException);
  // If the failed attach left the pick marked as active, every later call would be refused as a
  // second operation.
  EXPECT_FALSE(plugin.IsPicking());
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);
  // No outcome was queued for this call, so the test checks only that it completes, not what it
  // returns.
  auto take = plugin.TakePhotoAsync(nullptr);
  Step();
  EXPECT_TRUE(take.IsCompleted());
}

TEST_F(VeskMediaTest, LateCallbacksAreIgnoredAndCancelTokensEndThePick) {
  // A result source whose results are fired by the test itself. Ids are taken from the current
  // list size, which is enough here because one handler is registered at a time.
  struct Source : IMediaResult {
    std::vector<std::pair<int, Handler>> handlers;
    int AddMediaPicked(Handler h) override {
      handlers.emplace_back(static_cast<int>(handlers.size()), std::move(h));
      return handlers.back().first;
    }
    void RemoveMediaPicked(int id) override {
      std::erase_if(handlers, [id](auto& h) { return h.first == id; });
    }
    void Fire(const MediaPickedEventArgs& e) {
      // A handler may remove itself while it runs. Walking the live vector would then leave the
      // loop with invalid iterators and destroy the function being called, so a copy is walked.
      auto copy = handlers;
      for (auto& h : copy) h.second(this, e);
    }
  };
  // The using declaration makes PickMediaAsync a public member of this local type, so the test can
  // pass in its own source.
  struct Plugin : BaseMediaPlugin {
    using BaseMediaPlugin::PickMediaAsync;
  } base;
  auto source = std::make_shared<Source>();
  auto task = base.PickMediaAsync(source, {});
  source->Fire(MediaPickedEventArgs(false, MediaFile("/a.png")));
  // This result comes after the task has its file. It must not replace /a.png, and no handler may
  // stay registered.
  source->Fire(MediaPickedEventArgs(false, MediaFile("/b.png")));
  EXPECT_EQ(task.Result()->Path(), "/a.png");
  EXPECT_TRUE(source->handlers.empty());

  Engine::CancellationTokenSource cts;
  auto cancelled = base.PickMediaAsync(source, cts.Token());
  // Cancelling completes the task at once, without a Step(), and gives an empty result instead of
  // an exception.
  cts.Cancel();
  ASSERT_TRUE(cancelled.IsCompleted());
  EXPECT_FALSE(cancelled.Result().has_value());
  EXPECT_TRUE(source->handlers.empty());
  EXPECT_FALSE(base.IsPicking());
  // The token is already cancelled when this pick starts, so the pick ends immediately and must
  // not stay marked as active.
  auto already = base.PickMediaAsync(source, cts.Token());
  EXPECT_TRUE(already.IsCompleted());
  EXPECT_FALSE(base.IsPicking());

  // An empty media list completes with no file.
  auto empty = base.PickMediaAsync(source, {});
  std::vector<std::optional<MediaFile>> none;
  // The list exists but has no entries, which is valid for a pick that wasn't cancelled. A null
  // list in the same place throws, as the next test shows.
  source->Fire(MediaPickedEventArgs(false, &none));
  EXPECT_FALSE(empty.Result().has_value());
}

TEST_F(VeskMediaTest, RecordsCheckTheirArguments) {
  EXPECT_THROW(MediaPickedEventArgs(std::exception_ptr()), Engine::ArgumentNullException);
  // Without the cancelled flag, a missing file or a null list is an error; with the flag set, both
  // are accepted.
  EXPECT_THROW(MediaPickedEventArgs(false, std::optional<MediaFile>()), Engine::ArgumentNullException);
  EXPECT_THROW(
      MediaPickedEventArgs(false, static_cast<const std::vector<std::optional<MediaFile>>*>(nullptr)),
      Engine::ArgumentNullException);
  MediaPickedEventArgs canceled(true, std::optional<MediaFile>());
  // The single-file form stores its optional even when it is empty, so the list has one entry with
  // no file in it. The null list form gives no entries at all. Code reading Media() must therefore
  // check the entry as well as the size.
  EXPECT_EQ(canceled.Media().size(), 1u);
  EXPECT_TRUE(MediaPickedEventArgs(true, static_cast<const std::vector<std::optional<MediaFile>>*>(nullptr))
                  .Media()
                  .empty());
  MediaPickedEventArgs failed(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_FALSE(failed.IsCanceled());
  EXPECT_TRUE(failed.Media().empty());

  PickMediaOptions options;
  EXPECT_EQ(options.MaxWidthHeight, 1024);
  EXPECT_EQ(options.CompressionQuality(), 90);
  // Quality is clamped to 0 to 100: 150 becomes 100, -5 becomes 0, and 55 is kept.
  for (auto [set, got] : {std::pair{150, 100}, {-5, 0}, {55, 55}}) {
    options.SetCompressionQuality(set);
    EXPECT_EQ(options.CompressionQuality(), got) << set;
  }
}

TEST_F(VeskMediaTest, PermissionsAndSettingsPage) {
  auto& permissions = plugin.Permissions();
  Engine::Permission::Script("android.permission.CAMERA", Engine::PermissionState::Denied, false);
  Engine::Permission::Script("android.permission.RECORD_AUDIO", Engine::PermissionState::Granted, true);
  // The camera is scripted as denied, yet reads as NotDetermined.
  EXPECT_EQ(permissions.HavePermission(Permission::Camera), PermissionStatus::NotDetermined);
  EXPECT_EQ(permissions.HavePermission(Permission::Microphone), PermissionStatus::Authorized);
  // An empty request counts as granted. In a longer one, a single missing permission makes the
  // whole answer false.
  EXPECT_TRUE(permissions.HavePermissions({}));
  EXPECT_FALSE(permissions.HavePermissions({Permission::Microphone, Permission::Camera}));
  // Repeated entries are not merged: asking for the camera twice shows two dialogs.
  auto task = permissions.RequestPermissionsAsync({Permission::Camera, Permission::Camera});
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(Engine::Permission::DialogCount("android.permission.CAMERA"), 2);

  struct Case {
    Permission p;
    const char* name;
  };
  for (auto c : {Case{Permission::Camera, "android.permission.CAMERA"},
                 Case{Permission::CoarseLocation, "android.permission.ACCESS_COARSE_LOCATION"},
                 Case{Permission::ExternalStorageRead, "android.permission.READ_EXTERNAL_STORAGE"},
                 Case{Permission::ExternalStorageWrite, "android.permission.WRITE_EXTERNAL_STORAGE"},
                 Case{Permission::FineLocation, "android.permission.ACCESS_FINE_LOCATION"},
                 Case{Permission::Microphone, "android.permission.RECORD_AUDIO"}})
    EXPECT_EQ(Android::MediaPermissions::GetPermissionString(c.p), c.name);
  try {
    // The cast makes a value that has no Android name, and the message must carry its number.
    Android::MediaPermissions::GetPermissionString(static_cast<Permission>(6));
    ADD_FAILURE();
  } catch (const Engine::NotImplementedException& e) {
    EXPECT_EQ(std::string(e.what()), "The requested permission: 6 isn't supported.");
  }

  plugin.OpenAppSettings();
  auto calls = JavaBridge::CallsOf(Android::MediaPlugin::UiUtilClass, "openAppSettings");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args.at(0).ToString(), "<" + std::string(Engine::kJavaPlayerActivityClass) + ">");
  EXPECT_EQ(JavaBridge::LiveHandles(), 0);

  Android::MediaPlugin::RegisterThisImplementation();
  EXPECT_NE(*CrossMedia::Implementation, nullptr);
}

}  // namespace
}  // namespace VeskMedia
