#pragma once
#include <string>
#include <vector>
// The Android classes the app reaches through the Java bridge, backed by the platform's
// stand-in services: the player's current activity (application context, package name, Wi-Fi
// manager, external files folders, UI thread, starting activities), Toast, Uri, Intent,
// Environment, String, and the maker's plug-ins (device audio, gallery, media picker).
// Plug-in callbacks into the app arrive on a later frame, as they would from the phone.
namespace Engine {

class AndroidStandIn {
 public:
  // Registers the classes (again in each new world).
  static void Install();
  // The device-audio plug-in's answers.
  static void SetDeviceAudio(bool mute, float volume);
  // The apps the URL-scheme plug-in reports as installed (by their URL query); none at first.
  static void SetInstalledApps(std::vector<std::string> urlQueries);
  // The message the URL-scheme plug-in hands out as the one the app was launched or resumed
  // with; empty at first.
  static void SetLauncherMessage(std::string message);
  // Delivers pending plug-in callbacks; the frame loop calls it before updates.
  static int DeliverPending();
};

}  // namespace Engine
