/*
 * Shows and cancels Android toasts and opens the app's details page in the system settings,
 * through Java calls. Show fetches the activity on first use and hands the work to the UI thread,
 * where the previous toast is cancelled and replaced. The settings call makes its own handles and
 * shares no state with the toasts.
 */
#include "engine/device/AndroidToast.h"

#include "engine/debug/Debug.h"

using Engine::AndroidJavaClass;
using Engine::AndroidJavaObject;
using Engine::AndroidJavaRunnable;

Engine::PerWorld<std::unique_ptr<AndroidJavaObject>> AndroidToast::currentActivity;
Engine::PerWorld<std::unique_ptr<AndroidJavaClass>> AndroidToast::EnginePlayer;
Engine::PerWorld<std::unique_ptr<AndroidJavaObject>> AndroidToast::context;
Engine::PerWorld<std::unique_ptr<AndroidJavaObject>> AndroidToast::toast;

void AndroidToast::Init() {
  // The handles are stored only after the last call has succeeded, so a throw part way leaves
  // currentActivity empty and the next Show runs Init again.
  auto player = std::make_unique<AndroidJavaClass>(Engine::kJavaPlayerClass);
  auto activity =
      std::make_unique<AndroidJavaObject>(player->GetStatic<AndroidJavaObject>("currentActivity"));
  auto appContext =
      std::make_unique<AndroidJavaObject>(activity->Call<AndroidJavaObject>("getApplicationContext"));
  *EnginePlayer = std::move(player);
  *currentActivity = std::move(activity);
  *context = std::move(appContext);
}

// The message is captured by value, since the runnable can run after this call has returned.
void AndroidToast::Show(const std::string& message) {
  if (!*currentActivity) Init();
  (*currentActivity)->Call("runOnUiThread", AndroidJavaRunnable([message] {
                             AndroidJavaClass toastClass("android.widget.Toast");
                             AndroidJavaObject text("java.lang.String", message);
                             // This already runs on the UI thread, where runOnUiThread runs its
                             // argument at once, so the old toast is cancelled before the new one
                             // takes its place. A delayed cancel would hit the new toast.
                             if (*toast) Cancel();
                             int duration = toastClass.GetStatic<int>("LENGTH_SHORT");
                             *toast =
                                 std::make_unique<AndroidJavaObject>(toastClass.CallStatic<AndroidJavaObject>(
                                     "makeText", **context, text, duration));
                             (*toast)->Call("show");
                           }));
}

void AndroidToast::Cancel() {
  // Show sets the activity before it makes a toast, so without one there is nothing to cancel.
  if (!*currentActivity) return;
  // It captures nothing and looks the toast up when it runs, so one runnable serves every call.
  static const AndroidJavaRunnable cancel = [] {
    if (*toast) (*toast)->Call("cancel");
  };
  (*currentActivity)->Call("runOnUiThread", cancel);
}

namespace Common {

void AndroidSetting::OpenAndroidSetting() {
  try {
    AndroidJavaClass player(Engine::kJavaPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    std::string packageName = activity.Call<std::string>("getPackageName");
    AndroidJavaClass uriClass("android.net.Uri");
    // Builds a URI of the scheme "package" and the app's own package name, without a fragment; it
    // tells the settings which app to show.
    AndroidJavaObject uri =
        uriClass.CallStatic<AndroidJavaObject>("fromParts", "package", packageName, nullptr);
    AndroidJavaObject intent("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
    intent.Call("addCategory", "android.intent.category.DEFAULT");
    intent.Call("setFlags", 0x10000000);
    activity.Call("startActivity", intent);
    // Handles go in reverse order of their making as the scope ends.
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

}  // namespace Common
