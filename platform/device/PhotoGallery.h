#pragma once
// The phone's photo gallery as a folder: pictures are saved into albums (subfolders) and the
// picker hands back the next picture a test queued (or a cancel, or an error).
#include <cstdint>
#include <filesystem>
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

class PhotoGallery {
 public:
  // "<temporary folder>/Gallery" unless set.
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);

  // Writes the image into "<root>/<album>/<fileName>" through a temporary file; returns the
  // path. ArgumentException for an album or file name that is empty or names a path.
  static std::filesystem::path SaveImage(std::span<const uint8_t> bytes, const std::string& album,
                                         const std::string& fileName);
  static std::vector<std::filesystem::path> Pictures(const std::string& album);

  // What the picker or camera gives next; a cancel when nothing is queued.
  static void QueuePick(GalleryPick pick);
  static GalleryPick NextPick();
};

}  // namespace Engine
