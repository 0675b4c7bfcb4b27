#pragma once
// The desktop's pictures for the phone's picker and camera. A pick opens the desktop's file
// chooser (zenity, else kdialog: a fixed command run without a shell, off the main thread) and
// takes the file it names, or a file dropped on the window while the chooser is open (the chooser
// is then closed). A take reads a frame from the camera (V4L2); without a camera the chooser
// stands in for it. A drop while nothing is asked for is ignored.
//
// Every picture is checked as any outside image (file size, the size its header claims, decoding)
// and delivered as a new JPEG of at most the asked size in the output folder, so the user's own
// file stays where it is; what cannot be used fails the request with the reason in words.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/PhotoGallery.h"
#include "platform/window/V4l2Camera.h"

namespace Engine {

struct DesktopPhotoOptions {
  // The chooser's program and its fixed arguments; it prints the chosen file's path and ends
  // with status 0, or ends with status 1 when cancelled. Empty: zenity, else kdialog, from PATH.
  std::vector<std::string> chooser;
  // Where the camera devices are ("video<N>").
  std::filesystem::path cameraFolder = "/dev";
  // Takes one picture; empty: the first V4L2 camera in cameraFolder.
  std::function<CameraShot()> camera;
  // Where delivered pictures are written; empty: "<temporary folder>/Photos".
  std::filesystem::path outputFolder;
  // The largest picture file read.
  std::uint64_t maxFileBytes = 64ULL << 20;
};

class DesktopPhotos final : public PhotoSource {
 public:
  explicit DesktopPhotos(DesktopPhotoOptions options = {});
  // Closes a chooser still open and waits for its request to end.
  ~DesktopPhotos() override;
  DesktopPhotos(const DesktopPhotos&) = delete;
  DesktopPhotos& operator=(const DesktopPhotos&) = delete;

  // One request at a time; another while one runs fails.
  void Start(const PhotoRequest& request, std::function<void(GalleryPick)> done) override;
  // A file dropped on the window: the answer of the request waiting in the chooser.
  void Drop(const std::string& path);
  // True while a request waits for the chooser (or a drop).
  bool Choosing() const;

  // The chooser found on PATH (zenity, else kdialog) with its arguments; empty when none is.
  static std::vector<std::string> InstalledChooser();
  // The picture file checked and delivered as a JPEG (see above).
  GalleryPick DeliverFile(const std::filesystem::path& path, const PhotoRequest& request) const;

 private:
  GalleryPick Run(const PhotoRequest& request);
  GalleryPick Choose(const PhotoRequest& request, const std::vector<std::string>& chooser);
  GalleryPick DeliverBytes(const std::vector<uint8_t>& bytes, const std::string& name,
                           const PhotoRequest& request) const;

  DesktopPhotoOptions options_;
  mutable std::mutex mutex_;
  std::thread worker_;
  bool busy_ = false;
  bool stopping_ = false;
  // The chooser's process while it is open.
  int chooserPid_ = 0;
  std::optional<std::string> dropped_;
  mutable std::atomic<std::uint64_t> delivered_{0};
};

}  // namespace Engine
