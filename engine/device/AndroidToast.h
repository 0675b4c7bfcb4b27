#pragma once
// Android system services through the Java bridge: toast messages shown on the UI thread, and
// the app's details page in the system settings.
#include <memory>
#include <string>

#include "platform/device/JavaBridge.h"
#include "platform/runtime/PerWorld.h"

class AndroidToast {
 public:
  // Keeps the player class, the current activity and the application context.
  static void Init();
  // Cancels the toast shown last and shows `message` (on the UI thread).
  static void Show(const std::string& message);
  static void Cancel();

 private:
  static Engine::PerWorld<std::unique_ptr<Engine::AndroidJavaObject>> currentActivity;
  static Engine::PerWorld<std::unique_ptr<Engine::AndroidJavaClass>> EnginePlayer;
  static Engine::PerWorld<std::unique_ptr<Engine::AndroidJavaObject>> context;
  // Written and read on the UI thread only.
  static Engine::PerWorld<std::unique_ptr<Engine::AndroidJavaObject>> toast;
};

namespace Common {

class AndroidSetting {
 public:
  // Opens the system's details page of this app; failures are logged, never thrown.
  static void OpenAndroidSetting();
};

}  // namespace Common
