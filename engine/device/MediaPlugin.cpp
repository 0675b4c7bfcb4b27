#include "engine/device/MediaPlugin.h"

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"

using Engine::AndroidJavaClass;
using Engine::AndroidJavaObject;

namespace VeskMedia::Android {

PluginCallback::PluginCallback() : Engine::AndroidJavaProxy("com.veskid.androidmedia.IPluginCallback") {
  On("onMediaPicked", [this](const Engine::JavaArgs& args) -> Engine::JavaValue {
    Raise(MediaPickedEventArgs(false, MediaFile(args.at(0).AsString())));
    return nullptr;
  });
  On("onMediaException", [this](const Engine::JavaArgs& args) -> Engine::JavaValue {
    Raise(MediaPickedEventArgs(
        std::make_exception_ptr(VeskMediaException(args.at(0).AsString(), VeskMediaError::Unknown))));
    return nullptr;
  });
  On("onMediaCanceled", [this](const Engine::JavaArgs&) -> Engine::JavaValue {
    Debug::Log("Canceled");
    Raise(MediaPickedEventArgs(true, std::optional<MediaFile>()));
    return nullptr;
  });
}

int PluginCallback::AddMediaPicked(Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void PluginCallback::RemoveMediaPicked(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

int PluginCallback::handlerCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(handlers_.size());
}

void PluginCallback::Raise(const MediaPickedEventArgs& args) {
  std::vector<std::pair<int, Handler>> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers = handlers_;
  }
  for (auto& [id, handler] : handlers) handler(this, args);
}

std::string MediaPermissions::GetPermissionString(Permission permission) {
  switch (permission) {
    case Permission::Camera:
      return "android.permission.CAMERA";
    case Permission::CoarseLocation:
      return "android.permission.ACCESS_COARSE_LOCATION";
    case Permission::ExternalStorageRead:
      return "android.permission.READ_EXTERNAL_STORAGE";
    case Permission::ExternalStorageWrite:
      return "android.permission.WRITE_EXTERNAL_STORAGE";
    case Permission::FineLocation:
      return "android.permission.ACCESS_FINE_LOCATION";
    case Permission::Microphone:
      return "android.permission.RECORD_AUDIO";
  }
  throw Engine::NotImplementedException(
      Engine::Format("The requested permission: {0} isn't supported.", static_cast<int>(permission)));
}

bool MediaPermissions::HavePermissions(const std::vector<Permission>& permissions) {
  for (auto permission : permissions)
    if (!Engine::Permission::HasUserAuthorizedPermission(GetPermissionString(permission))) return false;
  return true;
}

PermissionStatus MediaPermissions::HavePermission(Permission permission) {
  return Engine::Permission::HasUserAuthorizedPermission(GetPermissionString(permission))
             ? PermissionStatus::Authorized
             : PermissionStatus::NotDetermined;
}

void MediaPermissions::RequestPermission(Permission permission) {
  Engine::Permission::RequestUserPermission(GetPermissionString(permission));
}

void MediaPermissions::RequestPermissions(const std::vector<Permission>& permissions) {
  for (auto permission : permissions) RequestPermission(permission);
}

Engine::Task<void> MediaPermissions::RequestPermissionAsync(Permission permission) {
  RequestPermission(permission);
  return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> MediaPermissions::RequestPermissionsAsync(const std::vector<Permission>& permissions) {
  RequestPermissions(permissions);
  return Engine::Task<void>::CompletedTask();
}

void MediaPlugin::RegisterThisImplementation() {
  if (Engine::Application::Platform() == Engine::RuntimePlatform::Android)
    *CrossMedia::Implementation = std::make_shared<MediaPlugin>();
}

MediaTask MediaPlugin::PickPhotoAsync(const PickMediaOptions* options) {
  return AttachAndPick(PickerClass, options);
}

MediaTask MediaPlugin::TakePhotoAsync(const PickMediaOptions* options) {
  return AttachAndPick(TakerClass, options);
}

MediaTask MediaPlugin::AttachAndPick(const char* fragmentClass, const PickMediaOptions* options) {
  PickMediaOptions settings = options ? *options : PickMediaOptions();
  auto callback = std::make_shared<PluginCallback>();
  // The pick is reserved before the fragment is attached: a refused pick attaches nothing.
  return PickMediaAsync(callback, Engine::CancellationToken::None(), [&] {
    AndroidJavaClass player(Engine::kJavaPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaClass fragment(fragmentClass);
    fragment.CallStatic("attachToActivity", activity,
                        std::static_pointer_cast<Engine::AndroidJavaProxy>(callback), settings.MaxWidthHeight,
                        settings.CompressionQuality());
  });
}

void MediaPlugin::OpenAppSettings() {
  AndroidJavaClass player(Engine::kJavaPlayerClass);
  AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  AndroidJavaClass uiUtil(UiUtilClass);
  uiUtil.CallStatic<bool>("openAppSettings", activity);
}

}  // namespace VeskMedia::Android
