/*
 * Answers queries about network, battery, storage and Wi-Fi, and passes audio and gallery calls on
 * to Java plugin classes. Storage figures start from one directory and are converted to megabytes,
 * while some of the Android queries go through an activity handle kept per world. Apart from those
 * bridge handles nothing is cached: each call reads the device again, so two calls in a row can
 * differ.
 */
#include "engine/device/CommonDeviceState.h"

#include <filesystem>
#include <optional>

#include "platform/device/Application.h"
#include "platform/device/Battery.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

using Engine::AndroidJavaClass;
using Engine::AndroidJavaObject;

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

int Reachability() { return static_cast<int>(Engine::Reachability::InternetReachability()); }

// Uses the first external files directory, or the persistent data path when the list is empty.
// Both space helpers go through here, so free and total describe the same volume.
std::filesystem::path ExternalStorage() {
  auto dirs = Engine::Application::ExternalFilesDirs();
  return dirs.empty() ? std::filesystem::path(Engine::Application::PersistentDataPath())
                      : std::filesystem::path(dirs.front().path);
}

double FreeMegabytes() {
  // The cast comes before the division to keep fractions: 1,572,864 bytes give 1.5.
  return static_cast<double>(Engine::Files::FreeSpace(ExternalStorage())) / kBytesPerMegabyte;
}
double TotalMegabytes() {
  return static_cast<double>(Engine::Files::TotalSpace(ExternalStorage())) / kBytesPerMegabyte;
}

}  // namespace

// The three tests share one scale: 0 is no connection, 1 the carrier network and 2 Wi-Fi, so this
// one is true for both 1 and 2.
bool VeskInternetManager::IsNetwork() { return Reachability() != 0; }
bool VeskInternetManager::IsCarrierNetwork() { return Reachability() == 1; }
bool VeskInternetManager::IsWifiNetwork() { return Reachability() == 2; }

namespace {
// The bridge handles of this world, made at the first use.
struct PlayerHandles {
  AndroidJavaClass player{Engine::kJavaPlayerClass};
  // Empty until currentActivity() is first called, as it has to be read through the player class.
  std::optional<AndroidJavaObject> activity;
};
Engine::PerWorld<PlayerHandles> handles;
}  // namespace

AndroidJavaClass& CommonDeviceState::enginePlayer() { return handles->player; }

AndroidJavaObject& CommonDeviceState::currentActivity() {
  PlayerHandles& h = *handles;
  // Fetched once and then reused; callers get a reference into the stored handles, not a handle of
  // their own.
  if (!h.activity) h.activity.emplace(h.player.GetStatic<AndroidJavaObject>("currentActivity"));
  return *h.activity;
}

int CommonDeviceState::GetWifiLevel() {
  AndroidJavaObject wifiManager = currentActivity().Call<AndroidJavaObject>("getSystemService", "wifi");
  AndroidJavaObject info = wifiManager.Call<AndroidJavaObject>("getConnectionInfo");
  int rssi = info.Call<int>("getRssi");
  // The second argument is the number of levels, and results start at 0, so the + 1 makes the
  // maximum itself reachable: a maximum of 4 would need five levels, 0 to 4.
  return wifiManager.CallStatic<int>("calculateSignalLevel", rssi, MAX_SIGANAL_STRENGTH + 1);
}

// Turns the 0..1 level into percent: 0.8 gives 80, and an unreported -1 gives -100.
float CommonDeviceState::GetBatteryLevel() { return Engine::Battery::level() * 100.0f; }

int CommonDeviceState::GetBatteryStatus() { return static_cast<int>(Engine::Battery::status()); }

bool CommonDeviceState::GetUseSDCard() {
  auto dirs = currentActivity().Call<std::vector<AndroidJavaObject>>("getExternalFilesDirs", "");
  bool removable = false;
  for (auto& dir : dirs) {
    AndroidJavaClass environment("android.os.Environment");
    removable = environment.CallStatic<bool>("isExternalStorageRemovable", dir);
  }
  return removable;
}

float CommonDeviceState::GetAvailableSpace() { return static_cast<float>(FreeMegabytes()); }

// Reads the storage twice, so a write between the two readings can shift the result slightly.
float CommonDeviceState::GetBusySpace() { return static_cast<float>(TotalMegabytes() - FreeMegabytes()); }

// Gives the free share of the storage in percent, not the used one: 16,000 MB free of 64,000 gives
// 25.
float CommonDeviceState::GetUseSpace() {
  double total = TotalMegabytes();
  return static_cast<float>(FreeMegabytes() / total * 100.0);
}

int CommonDeviceState::GetWifiState() { return static_cast<int>(Engine::WifiInfo::state()); }

// Returns a copy of the first configured network whose status is 0, or nullopt when none has it.
std::optional<Engine::WifiConfiguration> CommonDeviceState::GetWifiConfiguration() {
  for (const auto& network : Engine::WifiInfo::configuredNetworks())
    if (network.status == 0) return network;
  return std::nullopt;
}

bool VeskDeviceAudio::IsMute() {
  // The class handle is local to the call, so nothing is kept between queries.
  AndroidJavaClass plugin(JavaClass);
  return plugin.CallStatic<bool>("IsMute");
}

float VeskDeviceAudio::Volume() {
  AndroidJavaClass plugin(JavaClass);
  return plugin.CallStatic<float>("Volume");
}

void VeskGalleryManager::OpenGallery() {
  AndroidJavaClass plugin(JavaClass);
  plugin.CallStatic("OpenGallery");
}

void VeskGalleryManager::OpenSettings() { Engine::Log::Info("open settings for ios."); }
