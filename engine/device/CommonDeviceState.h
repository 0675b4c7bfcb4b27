#pragma once
// Static facades over the device's state (reachability, Wi-Fi, storage, battery) and the maker's
// small Android plug-ins (device audio, gallery). Every class handle made for one call is
// released when the call returns, also when it throws; plug-in errors reach the caller.
#include <optional>
#include <string>

#include "platform/device/JavaBridge.h"
#include "platform/device/WifiInfo.h"

class VeskInternetManager {
 public:
  // Named only: reachability comes from the engine.
  static constexpr const char* JavaClass = "com.veskid.veskinternet.VeskInternetActivity";
  static bool IsNetwork();
  static bool IsCarrierNetwork();
  static bool IsWifiNetwork();
};

class CommonDeviceState {
 public:
  static constexpr int MAX_SIGANAL_STRENGTH = 4;

  static bool CanUseNetwork() { return VeskInternetManager::IsNetwork(); }
  static bool CanUseWifi() { return VeskInternetManager::IsWifiNetwork(); }
  // 0..MAX_SIGANAL_STRENGTH from the Wi-Fi manager's RSSI.
  static int GetWifiLevel();
  // Battery level × 100; -100 when the device does not report it.
  static float GetBatteryLevel();
  static int GetBatteryStatus();
  // Whether the last external files folder is removable; false without folders.
  static bool GetUseSDCard();
  // Megabytes of external storage.
  static float GetAvailableSpace();
  static float GetBusySpace();
  // Available ÷ total × 100.
  static float GetUseSpace();
  static int GetWifiState();
  // The configured network whose status is current (0), or none.
  static std::optional<Engine::WifiConfiguration> GetWifiConfiguration();

 private:
  // The engine's player class and the current activity, made at first use and kept.
  static Engine::AndroidJavaClass& enginePlayer();
  static Engine::AndroidJavaObject& currentActivity();
};

class VeskDeviceAudio {
 public:
  static constexpr const char* JavaClass = "com.veskid.veskdeviceaudio.VeskDeviceAudioActivity";
  static bool IsMute();
  static float Volume();
};

class VeskGalleryManager {
 public:
  static constexpr const char* FolderName = "Lumeno";
  static constexpr const char* JavaClass = "com.veskid.veskgallery.VeskGalleryActivity";
  // Opens the maker's gallery screen of saved pictures.
  static void OpenGallery();
  // Writes "open settings for ios." to the engine log; nothing else.
  static void OpenSettings();
};
