/*
 * Gets a photo from the album or camera through the media plug-in, or offers a copied system
 * picture when the service holds no plug-in. On iOS a camera call passes the permission check
 * first, and the permission request too if the user has not decided yet. A missing permission or a
 * missing substitute picture comes back as a faulted task, while OpenSettings without a plug-in
 * throws directly.
 */
#include "dashboard/data/media/MediaCaptureService.h"

#include <cstdlib>
#include <filesystem>

#include "dashboard/core/EngineWebRequestAsyncOperationExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "platform/device/Application.h"
#include "platform/scene/Runtime.h"

namespace VazDashboard::Services {

using VeskMedia::MediaFile;
using VeskMedia::MediaTask;
using VeskMedia::PermissionStatus;

std::string MediaCaptureService::GetRandomWindowsSystemImage() {
  if (!Engine::Application::isEditor()) return {};
  const char* windows = std::getenv("windir");
  if (!windows) return {};
  std::vector<std::filesystem::path> pictures;
  std::error_code error;
  // Passing the error code makes a folder that cannot be opened look empty instead of throwing, so
  // the answer is then an empty path. The extension must match ".jpg" exactly, in lower case.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(windows) / "Web" / "Screen", error))
    if (entry.is_regular_file() && entry.path().extension() == ".jpg") pictures.push_back(entry.path());
  if (pictures.empty()) return {};
  // The running time picks the picture: at 12.34 seconds with five pictures, 123 % 5 takes index
  // 3. The list must not be empty here, as the size is the divisor.
  const auto picked = pictures[static_cast<size_t>(Engine::Time::time() * 10) % pictures.size()];
  const auto folder =
      std::filesystem::path(Engine::Application::PersistentDataPath()) / "LocalEditorAttachments";
  std::filesystem::create_directories(folder);
  const auto copy = folder / picked.filename();
  // copy_file throws when the target exists, so a picture picked again reuses its earlier copy.
  if (!std::filesystem::exists(copy)) std::filesystem::copy_file(picked, copy);
  return copy.string();
}

MediaTask MediaCaptureService::Substitute() {
  auto path = GetRandomWindowsSystemImage();
  if (path.empty())
    return Engine::Task<>::FromException<std::optional<MediaFile>>(std::make_exception_ptr(
        Engine::NotImplementedException("The method or operation is not implemented.")));
  return Engine::Task<>::FromResult(std::optional<MediaFile>(MediaFile(path)));
}

MediaTask MediaCaptureService::SelectPictureFromAlbum() {
  if (!plugin) return Substitute();
  return plugin->PickPhotoAsync(nullptr);
}

MediaTask MediaCaptureService::CapturePictureWithCamera() {
  if (!plugin) return Substitute();
  if (Engine::Application::Platform() != Engine::RuntimePlatform::IPhonePlayer)
    return plugin->TakePhotoAsync(nullptr);
  // The refusal is a faulted task, so callers see it when they wait for the result, not at the
  // call itself.
  const auto fail = [] {
    return Engine::Task<>::FromException<std::optional<MediaFile>>(
        std::make_exception_ptr(VeskMedia::VeskMediaException("Missing camera permission.",
                                                              VeskMedia::VeskMediaError::CameraPermission)));
  };
  const auto status = CheckCameraPermission();
  if (status == PermissionStatus::Denied) return fail();
  if (status == PermissionStatus::NotDetermined) {
    // The continuation holds the plug-in itself and not the service, so it stays valid if the
    // service is destroyed while the user is still deciding.
    auto camera = plugin;
    return Then(RequestCameraPermission(), [camera, fail]() -> MediaTask {
      // The request's task carries no answer, so the permission has to be read again once it
      // completes; anything but Authorized is a refusal.
      if (camera->Permissions().HavePermission(VeskMedia::Permission::Camera) != PermissionStatus::Authorized)
        return fail();
      return camera->TakePhotoAsync(nullptr);
    });
  }
  return plugin->TakePhotoAsync(nullptr);
}

// Without a plug-in this answers Authorized and the request below completes at once, so a caller
// that checks first still reaches the substitute picture.
PermissionStatus MediaCaptureService::CheckCameraPermission() {
  if (!plugin) return PermissionStatus::Authorized;
  return plugin->Permissions().HavePermission(VeskMedia::Permission::Camera);
}

Engine::Task<void> MediaCaptureService::RequestCameraPermission() {
  if (!plugin) return Engine::Task<>::CompletedTask();
  return plugin->Permissions().RequestPermissionAsync(VeskMedia::Permission::Camera);
}

void MediaCaptureService::OpenSettings() {
  if (!plugin) throw Engine::NotImplementedException("The method or operation is not implemented.");
  plugin->OpenAppSettings();
}

}  // namespace VazDashboard::Services
