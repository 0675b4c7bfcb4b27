/*
 * Fetches pictures from the album or camera through the media plugin, turns image paths into
 * sprites, writes thumbnails and tells whether the connection is carrier data. Without a plugin,
 * the two picture calls share a fallback that offers a copied system picture in the editor and a
 * failed task elsewhere. On iPhone the camera permission is settled before the camera is opened.
 * The sprite, thumbnail and network classes work independently of the capture service.
 */
#include "dashboard/data/MediaServices.h"

#include <cstdlib>
#include <filesystem>

#include "dashboard/core/EngineWebRequestAsyncOperationExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "platform/assets/DownloadHandlers.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Runtime.h"

namespace VazDashboard::Services {

using VeskMedia::MediaFile;
using VeskMedia::MediaTask;
using VeskMedia::PermissionStatus;

// Returns an empty path outside the editor, without a windir variable or when no .jpg is found;
// callers take that as no picture.
std::string MediaCaptureService::GetRandomWindowsSystemImage() {
  if (!Engine::Application::isEditor()) return {};
  const char* windows = std::getenv("windir");
  if (!windows) return {};
  std::vector<std::filesystem::path> pictures;
  std::error_code error;
  // With the error code overload, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(windows) / "Web" / "Screen", error))
    if (entry.is_regular_file() && entry.path().extension() == ".jpg") pictures.push_back(entry.path());
  if (pictures.empty()) return {};
  // The running time picks the picture, moving on by one every tenth of a second: at 12.35 seconds
  // with 6 pictures, 123 % 6 selects index 3. The empty check above keeps the divisor from being
  // 0.
  const auto picked = pictures[static_cast<size_t>(Engine::Time::time() * 10) % pictures.size()];
  const auto folder =
      std::filesystem::path(Engine::Application::PersistentDataPath()) / "LocalEditorAttachments";
  std::filesystem::create_directories(folder);
  const auto copy = folder / picked.filename();
  // copy_file fails when the target exists, so a picture copied earlier is reused.
  if (!std::filesystem::exists(copy)) std::filesystem::copy_file(picked, copy);
  return copy.string();
}

MediaTask MediaCaptureService::Substitute() {
  auto path = GetRandomWindowsSystemImage();
  // The missing picture is reported through the task, so callers handle it like any other failed
  // capture.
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
  // Other platforms go straight to the plugin, with no permission check here.
  if (Engine::Application::Platform() != Engine::RuntimePlatform::IPhonePlayer)
    return plugin->TakePhotoAsync(nullptr);
  const auto fail = [] {
    return Engine::Task<>::FromException<std::optional<MediaFile>>(
        std::make_exception_ptr(VeskMedia::VeskMediaException("Missing camera permission.",
                                                              VeskMedia::VeskMediaError::CameraPermission)));
  };
  const auto status = CheckCameraPermission();
  if (status == PermissionStatus::Denied) return fail();
  // An undecided permission is requested first, and the photo is taken in the continuation. That
  // captures the plugin instead of this, so it does not depend on the service still existing.
  if (status == PermissionStatus::NotDetermined) {
    auto camera = plugin;
    return Then(RequestCameraPermission(), [camera, fail]() -> MediaTask {
      // The request's task carries no answer, so the permission is read again to learn what the
      // user chose.
      if (camera->Permissions().HavePermission(VeskMedia::Permission::Camera) != PermissionStatus::Authorized)
        return fail();
      return camera->TakePhotoAsync(nullptr);
    });
  }
  return plugin->TakePhotoAsync(nullptr);
}

// Without a plugin there is nothing to ask, so the permission counts as granted and a request
// completes at once.
PermissionStatus MediaCaptureService::CheckCameraPermission() {
  if (!plugin) return PermissionStatus::Authorized;
  return plugin->Permissions().HavePermission(VeskMedia::Permission::Camera);
}

Engine::Task<void> MediaCaptureService::RequestCameraPermission() {
  if (!plugin) return Engine::Task<>::CompletedTask();
  return plugin->Permissions().RequestPermissionAsync(VeskMedia::Permission::Camera);
}

// Returns nothing that could carry a failure, so a missing plugin throws directly.
void MediaCaptureService::OpenSettings() {
  if (!plugin) throw Engine::NotImplementedException("The method or operation is not implemented.");
  plugin->OpenAppSettings();
}

Engine::Task<std::shared_ptr<Engine::Sprite>> WebRequestSpriteCreator::Create(const std::string& imagePath) {
  const std::filesystem::path path(imagePath);
  // An absolute path is read from disk through a file address; anything else is passed to the
  // request unchanged.
  const bool local = path.is_absolute();
  auto request = Engine::WebRequest::Get(local ? "file://" + imagePath : imagePath);
  if (local) request.SetAllowFileUrls(true);
  auto handler = std::make_shared<Engine::DownloadHandlerTexture>(false);
  request.SetDownloadHandler(handler);
  // The continuation holds the handler, which keeps the downloaded picture alive until the sprite
  // is made on the main thread.
  return ThenOnMainThread(
      EngineWebRequestAsyncOperationExtensions::ToTask(request.Send()), [handler, imagePath](bool) {
        auto texture = handler->texture();
        // The request's own result is ignored; a missing texture is what fails the task.
        if (!texture) throw Engine::InvalidDataException("No picture could be read from " + imagePath + ".");
        // The sprite covers the whole texture and has its pivot in the centre.
        return Engine::Sprite::Create(
            texture,
            Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Engine::Vector2(0.5f, 0.5f));
      });
}

// Scales the longer side to the limit and keeps the proportions, cutting off fractions. With a
// limit of 400, 1600 by 1200 becomes 400 by 300, and 200 by 100 is enlarged to 400 by 200. The
// longer side must be above 0.
Engine::Vector2Int EngineThumbnailCreator::CalculateTargetSize(int width, int height, int maxWidthHeight) {
  const float factor = static_cast<float>(maxWidthHeight) / static_cast<float>(std::max(width, height));
  return Engine::Vector2Int{static_cast<int>(factor * static_cast<float>(width)),
                            static_cast<int>(factor * static_cast<float>(height))};
}

void EngineThumbnailCreator::Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
                                    int maxWidthHeight) {
  const auto bytes = Engine::Files::ReadAllBytes(sourceImagePath);
  auto source = Engine::Texture2D::Create(2, 2);
  source->LoadImage(bytes);
  // Read only after the image is loaded, since 2 by 2 is just the texture's starting size.
  const auto size = CalculateTargetSize(source->width(), source->height(), maxWidthHeight);
  auto target = Engine::Texture2D::Create(size.x, size.y, source->format(), true);
  std::vector<Engine::Color> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  // Walks the target row by row and samples the source at the same relative position. In a 400 by
  // 300 target, pixel 1000 is column 200 of row 2, so u is 0.5 and v is 2/300.
  for (size_t i = 0; i < pixels.size(); ++i) {
    const float u = static_cast<float>(i % static_cast<size_t>(size.x)) / static_cast<float>(size.x);
    const float v = static_cast<float>(i / static_cast<size_t>(size.x)) / static_cast<float>(size.y);
    pixels[i] = source->GetPixelBilinear(u, v);
  }
  target->SetPixels(pixels);
  target->Apply();
  // The bytes are JPEG whatever extension the thumbnail path has.
  const auto jpeg = target->EncodeToJPG();
  Engine::Files::WriteAllBytes(thumbnailPath, jpeg);
}

// False both on other kinds of connection and with no connection at all.
bool EngineCellularNetworkDetector::IsOnCellularNetwork() {
  return Engine::Reachability::InternetReachability() ==
         Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}

}  // namespace VazDashboard::Services
