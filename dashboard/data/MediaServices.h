#pragma once
// The dashboard's device services for the handwriting pages: a photo from the album or the
// camera through the media plug-in, an image file or address as a sprite, a reduced JPEG
// thumbnail of a photo, and whether the device is on a cellular network.
#include <memory>
#include <string>

#include "engine/device/VeskMedia.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Sprite;
}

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

class ISpriteCreator {
 public:
  virtual ~ISpriteCreator() = default;
  virtual Engine::Task<std::shared_ptr<Engine::Sprite>> Create(const std::string& imagePath) = 0;
};

// Main thread. A download that yields no texture fails the task.
class WebRequestSpriteCreator final : public ISpriteCreator {
 public:
  Engine::Task<std::shared_ptr<Engine::Sprite>> Create(const std::string& imagePath) override;
};

class IThumbnailCreator {
 public:
  virtual ~IThumbnailCreator() = default;
  virtual void Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
                      int maxWidthHeight) = 0;
};

// Main thread: the longer side becomes maxWidthHeight (smaller pictures grow), written as JPEG.
class EngineThumbnailCreator final : public IThumbnailCreator {
 public:
  void Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
              int maxWidthHeight) override;
  static Engine::Vector2Int CalculateTargetSize(int width, int height, int maxWidthHeight);
};

class ICellularNetworkDetector {
 public:
  virtual ~ICellularNetworkDetector() = default;
  virtual bool IsOnCellularNetwork() = 0;
};

class EngineCellularNetworkDetector final : public ICellularNetworkDetector {
 public:
  bool IsOnCellularNetwork() override;
};

}  // namespace VazDashboard::Services
