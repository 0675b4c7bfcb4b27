#pragma once
// The Android side of the media library: the maker's media plug-in reached through the Java
// bridge (fragments that pick or take a photo and call back through a proxy), and the runtime
// permissions the photo flows need.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/VeskMedia.h"
#include "platform/device/JavaBridge.h"

namespace VeskMedia::Android {

// The proxy the plug-in calls back: "onMediaPicked", "onMediaException", "onMediaCanceled".
class PluginCallback : public Engine::AndroidJavaProxy, public IMediaResult {
 public:
  PluginCallback();
  int AddMediaPicked(Handler handler) override;
  void RemoveMediaPicked(int id) override;
  int handlerCount() const;

 private:
  void Raise(const MediaPickedEventArgs& args);

  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 0;
};

class MediaPermissions : public IMediaPermissions {
 public:
  // NotImplementedException "The requested permission: {0} isn't supported." for other values.
  static std::string GetPermissionString(Permission permission);

  bool HavePermissions(const std::vector<Permission>& permissions) override;
  // Authorized when granted, else NotDetermined (never Denied).
  PermissionStatus HavePermission(Permission permission) override;
  void RequestPermission(Permission permission) override;
  void RequestPermissions(const std::vector<Permission>& permissions) override;
  // Ask and return at once; callers check HavePermission again later.
  Engine::Task<void> RequestPermissionAsync(Permission permission) override;
  Engine::Task<void> RequestPermissionsAsync(const std::vector<Permission>& permissions) override;
};

class MediaPlugin : public BaseMediaPlugin, public IMediaPlugin {
 public:
  static constexpr const char* PickerClass = "com.veskid.androidmedia.PhotoPickerFragment";
  static constexpr const char* TakerClass = "com.veskid.androidmedia.PhotoTakerFragment";
  static constexpr const char* UiUtilClass = "com.veskid.androidmedia.UiUtil";

  // On Android, installs a new MediaPlugin as CrossMedia's implementation; elsewhere nothing.
  static void RegisterThisImplementation();

  IMediaPermissions& Permissions() override { return permissions_; }
  // A missing `options` means the defaults (1024, 90). Bridge errors are thrown here.
  MediaTask PickPhotoAsync(const PickMediaOptions* options) override;
  MediaTask TakePhotoAsync(const PickMediaOptions* options) override;
  void OpenAppSettings() override;

 private:
  MediaTask AttachAndPick(const char* fragmentClass, const PickMediaOptions* options);
  MediaPermissions permissions_;
};

}  // namespace VeskMedia::Android
