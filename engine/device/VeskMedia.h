#pragma once
// The app's library for getting one photo from the device: pick from the albums or take one
// with the camera, as a task that ends with the image file, with none when the user cancels, or
// with an error; and the permissions the photo flows need. Platform-neutral part.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Task.h"

namespace VeskMedia {

VESK_ENUM(VeskMediaError, int, Unknown = 0, AlbumPermission = 1, CameraPermission = 2)
VESK_ENUM(Permission, int, Camera = 0, CoarseLocation = 1, ExternalStorageRead = 2, ExternalStorageWrite = 3,
          FineLocation = 4, Microphone = 5)
VESK_ENUM(PermissionStatus, int, NotDetermined = -1, Denied = 0, Authorized = 1)

class VeskMediaException : public Engine::Exception {
 public:
  VeskMediaException(std::string message, VeskMediaError error)
      : Engine::Exception(std::move(message)), error_(error) {}
  VeskMediaError Error() const { return error_; }
  const char* TypeName() const noexcept override { return "VeskMediaException"; }

 private:
  VeskMediaError error_;
};

class MediaFile {
 public:
  explicit MediaFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class PickMediaOptions {
 public:
  int MaxWidthHeight = 1024;
  int CompressionQuality() const { return compressionQuality_; }
  // Clamped to 0..100.
  void SetCompressionQuality(int quality) {
    compressionQuality_ = quality < 0 ? 0 : quality > 100 ? 100 : quality;
  }

 private:
  int compressionQuality_ = 90;
};

class MediaPickedEventArgs {
 public:
  // ArgumentNullException("error") when `error` is empty.
  explicit MediaPickedEventArgs(std::exception_ptr error);
  // A missing file is allowed only when cancelled (else ArgumentNullException("media")).
  MediaPickedEventArgs(bool isCanceled, std::optional<MediaFile> media);
  // A missing list is allowed only when cancelled (else ArgumentNullException("medias")).
  MediaPickedEventArgs(bool isCanceled, const std::vector<std::optional<MediaFile>>* medias);

  bool IsCanceled() const { return isCanceled_; }
  std::exception_ptr Exception() const { return exception_; }
  const std::vector<std::optional<MediaFile>>& Media() const { return media_; }

 private:
  bool isCanceled_ = false;
  std::exception_ptr exception_;
  std::vector<std::optional<MediaFile>> media_;
};

using MediaTask = Engine::Task<std::optional<MediaFile>>;

class IMediaPermissions {
 public:
  virtual ~IMediaPermissions() = default;
  virtual bool HavePermissions(const std::vector<Permission>& permissions) = 0;
  virtual PermissionStatus HavePermission(Permission permission) = 0;
  virtual void RequestPermission(Permission permission) = 0;
  virtual void RequestPermissions(const std::vector<Permission>& permissions) = 0;
  virtual Engine::Task<void> RequestPermissionAsync(Permission permission) = 0;
  virtual Engine::Task<void> RequestPermissionsAsync(const std::vector<Permission>& permissions) = 0;
};

class IMediaPlugin {
 public:
  virtual ~IMediaPlugin() = default;
  virtual IMediaPermissions& Permissions() = 0;
  virtual MediaTask PickPhotoAsync(const PickMediaOptions* options) = 0;
  virtual MediaTask TakePhotoAsync(const PickMediaOptions* options) = 0;
  virtual void OpenAppSettings() = 0;
};

// Where a pick's result comes from. Handlers may be added and removed from any thread.
class IMediaResult {
 public:
  using Handler = std::function<void(const void* sender, const MediaPickedEventArgs& args)>;
  virtual ~IMediaResult() = default;
  // Returns an id for RemoveMediaPicked.
  virtual int AddMediaPicked(Handler handler) = 0;
  virtual void RemoveMediaPicked(int id) = 0;
};

class CrossMedia {
 public:
  // None until an implementation registers.
  static Engine::PerWorld<std::shared_ptr<IMediaPlugin>> Implementation;
};

// Kept as a named part of the module's surface; nothing in the app uses it yet.
class VeskMediaVersion {
 public:
  static const std::string& Version();
};

// Base of every implementation: at most one pick in flight.
class BaseMediaPlugin {
 public:
  virtual ~BaseMediaPlugin() = default;
  bool IsPicking() const;

 protected:
  // Starts the one pick: InvalidOperationException "Only one operation can be active at a time."
  // while another runs, before `attach` is called, so nothing is attached for a refused pick.
  // `attach` hands the result source to the platform; when it throws, the pick is abandoned
  // (back to idle) and the error reaches the caller. A cancelled token gives no file at once.
  MediaTask PickMediaAsync(std::shared_ptr<IMediaResult> resultSource, Engine::CancellationToken token,
                           const std::function<void()>& attach = {});

 private:
  using Source = Engine::TaskCompletionSource<std::optional<MediaFile>>;
  // Shared with the handlers and cancel actions, which may outlive a call.
  struct PickState {
    std::mutex mutex;
    std::shared_ptr<Source> completionSource;
    // Takes the pick's source out (none when the pick already ended).
    std::shared_ptr<Source> Take();
  };
  std::shared_ptr<PickState> state_ = std::make_shared<PickState>();
};

}  // namespace VeskMedia
