/*
 * Registers Java classes with the bridge and answers their methods from lambdas, most of which
 * lead to WifiInfo, Application, Toast and PhotoGallery. Install defines the classes and hooks
 * delivery into PreUpdate; objects made on the way, such as the activity or a toast, carry their
 * own fields and methods. What tests set and what waits for delivery lives in one state per world.
 * Gallery answers don't reach the app directly: they are queued under the mutex, and
 * DeliverPending runs them from the hook with the mutex released.
 */
#include "platform/device/AndroidStandIn.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/device/Application.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Toast.h"
#include "platform/device/WifiInfo.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

struct StandInState {
  std::mutex mutex;
  std::deque<std::function<void()>> pending;
  bool mute = false;
  float volume = 1.0f;
  // Part of the per-world state, so a new world starts without a hook and its Install call makes
  // one.
  std::optional<ScopedHook> delivery;  // once installed
  std::vector<std::string> installedApps;
  std::string launcherMessage;
};

PerWorld<StandInState> standIn;

// Looks up the world's state at each call. The registered lambdas use it instead of capturing a
// state, so they don't hold on to the one that was current at registration.
StandInState& St() { return *standIn; }

std::shared_ptr<JavaInstance> Make(const std::string& className) {
  return std::make_shared<JavaInstance>(className);
}

// Each call builds a new manager, but its methods query WifiInfo when they are invoked, so an
// object the app has kept still reports current values.
std::shared_ptr<JavaInstance> WifiManager() {
  auto manager = Make("android.net.wifi.WifiManager");
  manager->methods["getConnectionInfo"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
    auto info = Make("android.net.wifi.WifiInfo");
    info->methods["getRssi"] = [](JavaInstance&, const JavaArgs&) -> JavaValue { return WifiInfo::rssi(); };
    return info;
  };
  manager->methods["getWifiState"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
    // Java's getWifiState answers an int, so the enum goes out as its number.
    return static_cast<int32_t>(WifiInfo::state());
  };
  manager->methods["getConfiguredNetworks"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
    JavaValue::Array list;
    for (const auto& n : WifiInfo::configuredNetworks()) {
      auto config = Make("android.net.wifi.WifiConfiguration");
      // Unlike the signal strength, these are copies: a configuration already handed out doesn't
      // follow later changes.
      config->fields["SSID"] = n.SSID;
      config->fields["networkId"] = n.networkId;
      config->fields["status"] = n.status;
      list.push_back(config);
    }
    return list;
  };
  return manager;
}

std::shared_ptr<JavaInstance> Activity() {
  auto activity = Make(kJavaPlayerActivityClass);
  // Made once per activity and captured, so repeated getApplicationContext calls return the same
  // object.
  auto context = Make("android.app.Application");
  activity->methods["getApplicationContext"] = [context](JavaInstance&, const JavaArgs&) -> JavaValue {
    return context;
  };
  activity->methods["getPackageName"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
    return Application::Identifier();
  };
  activity->methods["getSystemService"] = [](JavaInstance&, const JavaArgs& a) -> JavaValue {
    if (a.at(0).AsString() == "wifi") return WifiManager();
    // Null is also what Android answers for a service name it doesn't know.
    return nullptr;
  };
  activity->methods["getExternalFilesDirs"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
    JavaValue::Array dirs;
    for (const auto& d : Application::ExternalFilesDirs()) {
      auto file = Make("java.io.File");
      file->fields["path"] = d.path;
      // Read back by Environment.isExternalStorageRemovable, which gets this object as its
      // argument; the field name must match there.
      file->fields["removable"] = d.removable;
      // Reads the path through `self`. Capturing `file` would make the object own itself through
      // its method table, and it would never be freed.
      file->methods["getAbsolutePath"] = [](JavaInstance& self, const JavaArgs&) {
        return self.fields["path"];
      };
      dirs.push_back(file);
    }
    return dirs;
  };
  activity->methods["runOnUiThread"] = [](JavaInstance&, const JavaArgs& a) -> JavaValue {
    // Runs the runnable on the calling thread and returns only when it is done; nothing is queued
    // or moved to another thread.
    a.at(0).AsRunnable()();
    return nullptr;
  };
  activity->methods["startActivity"] = [](JavaInstance&, const JavaArgs&) -> JavaValue { return nullptr; };
  return activity;
}

// The media plug-in: attaching a fragment asks the gallery for a picture (the picker's from the
// albums, the taker's from the camera) and calls back on the frame after the answer came.
JavaValue AttachMediaFragment(PhotoRequest::Kind kind, const JavaArgs& a) {
  // Argument 0, the activity, isn't used. Then follow the callback proxy, the largest side and the
  // quality, in that order.
  auto callback = a.at(1).AsProxy();
  PhotoRequest request;
  request.kind = kind;
  request.maxWidthHeight = a.at(2).AsInt();
  request.quality = a.at(3).AsInt();
  // The answer may come from another thread, and after this world ended: it goes to the world
  // that asked.
  std::shared_ptr<StandInState> state = standIn.Share();
  PhotoGallery::Request(request, [state, callback](GalleryPick pick) {
    std::lock_guard lock(state->mutex);
    // The closure owns the pick and the callback until a later frame runs it. std::function copies
    // its target, so GalleryPick has to stay copyable.
    state->pending.push_back([callback, pick = std::move(pick)] {
      switch (pick.outcome) {
        case GalleryPick::Outcome::Picked:
          callback->Invoke("onMediaPicked", {pick.path});
          break;
        case GalleryPick::Outcome::Failed:
          callback->Invoke("onMediaException", {pick.message});
          break;
        case GalleryPick::Outcome::Canceled:
          callback->Invoke("onMediaCanceled", {});
          break;
      }
    });
  });
  // The result comes only through the callback. Even if the gallery answers inside Request, the
  // answer waits in the queue for DeliverPending.
  return nullptr;
}

}  // namespace

void AndroidStandIn::Install() {
  auto activity = Activity();
  JavaBridge::DefineClass(kJavaPlayerClass).StaticField("currentActivity", activity);
  JavaBridge::DefineClass("android.net.wifi.WifiManager")
      .Static("calculateSignalLevel", [](const JavaArgs& a) -> JavaValue {
        return WifiInfo::CalculateSignalLevel(a.at(0).AsInt(), a.at(1).AsInt());
      });
  JavaBridge::DefineClass("android.os.Environment")
      .Static("isExternalStorageRemovable", [](const JavaArgs& a) -> JavaValue {
        auto file = a.at(0).AsObject();
        // Mirrors Java, where a null path throws, and keeps the next line from dereferencing an
        // empty pointer.
        if (!file) throw AndroidJavaException("java.lang.NullPointerException: path");
        return file->fields["removable"].AsBool();
      });
  JavaBridge::DefineClass("java.lang.String");
  JavaBridge::DefineClass("android.net.Uri").Static("fromParts", [](const JavaArgs& a) -> JavaValue {
    auto uri = Make("android.net.Uri");
    // For example, ("package", "com.lumeno.app", null) gives "package:com.lumeno.app"; the third
    // argument, the fragment, isn't read.
    uri->fields["value"] = a.at(0).AsString() + ":" + a.at(1).AsString();
    return uri;
  });
  JavaBridge::DefineClass("android.content.Intent")
      .Constructor([](const JavaArgs& a) {
        auto intent = Make("android.content.Intent");
        // Serves the constructors with no argument, an action, or an action and data; what wasn't
        // passed becomes an empty JavaValue.
        intent->fields["action"] = a.empty() ? JavaValue() : a[0];
        intent->fields["data"] = a.size() > 1 ? a[1] : JavaValue();
        return intent;
      })
      .Method("addCategory",
              [](JavaInstance& self, const JavaArgs& a) -> JavaValue {
                self.fields["category"] = a.at(0);
                return nullptr;
              })
      .Method("setFlags", [](JavaInstance& self, const JavaArgs& a) -> JavaValue {
        self.fields["flags"] = a.at(0);
        return nullptr;
      });
  JavaBridge::DefineClass("android.widget.Toast")
      .StaticField("LENGTH_SHORT", 0)
      .StaticField("LENGTH_LONG", 1)
      .Static("makeText", [](const JavaArgs& a) -> JavaValue {
        auto toast = Make("android.widget.Toast");
        // Argument 0 is the context, which isn't needed here.
        toast->fields["text"] = a.at(1).AsString();
        toast->fields["duration"] = a.at(2);
        toast->methods["show"] = [](JavaInstance& self, const JavaArgs&) -> JavaValue {
          // Text and duration are taken from the fields when show runs, not when the toast was
          // made. Duration 1 is long; any other number counts as short.
          Toast::Show(self.fields["text"].AsString(),
                      self.fields["duration"].AsInt() == 1 ? Toast::LENGTH_LONG : Toast::LENGTH_SHORT);
          return nullptr;
        };
        toast->methods["cancel"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
          Toast::Cancel();
          return nullptr;
        };
        return toast;
      });
  JavaBridge::DefineClass("com.veskid.veskdeviceaudio.VeskDeviceAudioActivity")
      .Static("IsMute", [](const JavaArgs&) -> JavaValue { return St().mute; })
      .Static("Volume", [](const JavaArgs&) -> JavaValue { return St().volume; });
  JavaBridge::DefineClass("com.veskid.veskgallery.VeskGalleryActivity")
      .Static("OpenGallery", [](const JavaArgs&) -> JavaValue { return nullptr; });
  JavaBridge::DefineClass("com.veskid.androidmedia.PhotoPickerFragment")
      .Static("attachToActivity",
              [](const JavaArgs& a) { return AttachMediaFragment(PhotoRequest::Kind::Pick, a); });
  JavaBridge::DefineClass("com.veskid.androidmedia.PhotoTakerFragment")
      .Static("attachToActivity",
              [](const JavaArgs& a) { return AttachMediaFragment(PhotoRequest::Kind::Take, a); });
  // Opening another app is recorded by the bridge; it succeeds only for an installed one.
  auto installed = [](const JavaArgs& a) -> JavaValue {
    auto query = a.at(0).AsString();
    // Held for the whole search, because SetInstalledApps may replace the vector from another
    // thread and invalidate the iterators.
    std::lock_guard lock(St().mutex);
    return std::find(St().installedApps.begin(), St().installedApps.end(), query) != St().installedApps.end();
  };
  JavaBridge::DefineClass("com.veskid.urlschemeplugin.UrlSchemePluginActivity")
      .Static("IsInstalled", installed)
      .Static("OpenLauncher", installed)
      .Static("GetLauncherMessage", [](const JavaArgs&) -> JavaValue {
        std::lock_guard lock(St().mutex);
        return St().launcherMessage;
      });
  JavaBridge::DefineClass("com.veskid.androidmedia.UiUtil")
      .Static("openAppSettings", [](const JavaArgs&) -> JavaValue { return true; });
  // Install may run again in the same world. A second hook would find the queue already emptied by
  // the first and call Quiet in a frame that did deliver something.
  if (!St().delivery)
    St().delivery.emplace(FramePhase::PreUpdate, [] {
      if (DeliverPending() == 0) DrawActivity::Quiet();
    });
}

void AndroidStandIn::SetInstalledApps(std::vector<std::string> urlQueries) {
  std::lock_guard lock(St().mutex);
  St().installedApps = std::move(urlQueries);
}

void AndroidStandIn::SetLauncherMessage(std::string message) {
  std::lock_guard lock(St().mutex);
  St().launcherMessage = std::move(message);
}

void AndroidStandIn::SetDeviceAudio(bool mute, float volume) {
  St().mute = mute;
  St().volume = volume;
}

// Runs the queued callbacks in the order they arrived and returns how many there were, including
// those that threw.
int AndroidStandIn::DeliverPending() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(St().mutex);
    // Taking the whole queue lets the callbacks run unlocked; one that calls IsInstalled would
    // otherwise deadlock on this mutex. Anything queued meanwhile waits for the next call: with
    // two entries, the first of which queues a third, this call returns 2 and leaves one.
    ready.swap(St().pending);
  }
  for (auto& f : ready) {
    try {
      // Caught one by one, so a callback that throws doesn't cost the later ones their turn.
      f();
    } catch (const std::exception& e) {
      Log::Exception(e, "Android plug-in callback", true);
    }
  }
  return static_cast<int>(ready.size());
}

}  // namespace Engine
