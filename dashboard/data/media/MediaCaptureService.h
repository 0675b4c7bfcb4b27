#pragma once
// The dashboard's device services for the handwriting pages: a photo from the album or the
// camera through the media plug-in, an image file or address as a sprite, a reduced JPEG
// thumbnail of a photo, and whether the device is on a cellular network.
#include <memory>
#include <string>

#include "engine/device/VeskMedia.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Services {

class IMediaCaptureService {
 public:
  virtual ~IMediaCaptureService() = default;
  virtual VeskMedia::MediaTask SelectPictureFromAlbum() = 0;
  virtual VeskMedia::MediaTask CapturePictureWithCamera() = 0;
  virtual VeskMedia::PermissionStatus CheckCameraPermission() = 0;
  virtual Engine::Task<void> RequestCameraPermission() = 0;
  virtual void OpenSettings() = 0;
};

// The plug-in registered when the service is made; none in the editor, which offers a picture of
// the system's instead.
class MediaCaptureService final : public IMediaCaptureService {
 public:
  MediaCaptureService() : plugin(VeskMedia::CrossMedia::Implementation.Get()) {}
  explicit MediaCaptureService(std::shared_ptr<VeskMedia::IMediaPlugin> plugin) : plugin(std::move(plugin)) {}
  VeskMedia::MediaTask SelectPictureFromAlbum() override;
  // On iOS the camera permission is asked for first; refused, "Missing camera permission.".
  VeskMedia::MediaTask CapturePictureWithCamera() override;
  VeskMedia::PermissionStatus CheckCameraPermission() override;
  Engine::Task<void> RequestCameraPermission() override;
  void OpenSettings() override;
  // A copy of one of the system's pictures in the editor; empty elsewhere or without any.
  static std::string GetRandomWindowsSystemImage();

 private:
  VeskMedia::MediaTask Substitute();
  std::shared_ptr<VeskMedia::IMediaPlugin> plugin;
};

}  // namespace VazDashboard::Services
