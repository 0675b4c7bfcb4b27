#pragma once
// The phone's photo gallery as a folder: pictures are saved into albums (subfolders, nested as
// "a/b"), and the picker and the camera hand back the next picture a test queued (or a cancel, or
// an error), else what the installed source gives (the desktop's file chooser and camera).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct GalleryPick {
  enum class Outcome { Picked, Canceled, Failed } outcome = Outcome::Canceled;
  std::string path;     // Picked
  std::string message;  // Failed
};

// One request for a picture: from the albums (Pick) or the camera (Take), the delivered picture
// at most maxWidthHeight pixels on its longer side, written at the given quality (0..100).
struct PhotoRequest {
  enum class Kind { Pick, Take } kind = Kind::Pick;
  int maxWidthHeight = 1024;
  int quality = 90;
};

// Where pictures come from when no test queued one.
class PhotoSource {
 public:
  virtual ~PhotoSource() = default;
  // Answers the request once through `done`, from any thread.
  virtual void Start(const PhotoRequest& request, std::function<void(GalleryPick)> done) = 0;
};

class PhotoGallery {
 public:
  // "<temporary folder>/Gallery" unless set (the binary sets UserPicturesFolder()).
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);
  // The user's pictures folder: XDG_PICTURES_DIR (from the environment, else the user-dirs
  // file of the XDG config folder), else "~/Pictures"; created when missing.
  static std::filesystem::path UserPicturesFolder();

  // Writes the image into "<root>/<album>/<fileName>" through a temporary file; returns the
  // path. The album may be nested ("Folder/Account"). ArgumentException when the file name or
  // any part of the album is empty, "." or "..", or holds a path separator.
  static std::filesystem::path SaveImage(std::span<const uint8_t> bytes, const std::string& album,
                                         const std::string& fileName);
  static std::vector<std::filesystem::path> Pictures(const std::string& album);
  // The folder of an album under the root, its name checked as SaveImage checks it.
  static std::filesystem::path AlbumFolder(const std::string& album);

  // What the picker or camera gives next; a cancel when nothing is queued.
  static void QueuePick(GalleryPick pick);
  static GalleryPick NextPick();
  // The source of this world's pictures beyond the queue; none at first (every request a cancel).
  static void SetSource(std::shared_ptr<PhotoSource> source);
  // Answers through `done`, once and from any thread: the next queued pick when there is one
  // (at once), else the source's answer, else a cancel (at once).
  static void Request(const PhotoRequest& request, std::function<void(GalleryPick)> done);
};

}  // namespace Engine
