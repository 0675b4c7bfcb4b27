#include "platform/device/PhotoGallery.h"

#include <algorithm>
#include <deque>
#include <fstream>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
struct Gallery {
  std::optional<fs::path> root;
  std::deque<GalleryPick> picks;
};
// Any thread may save to the gallery.
LockedPerWorld<Gallery> gallery;

void CheckName(const std::string& name, const char* param) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
      name.find('\0') != std::string::npos)
    throw ArgumentException("\"" + name + "\" is not a plain name.", param);
}
}  // namespace

fs::path PhotoGallery::Root() {
  return gallery.With([](Gallery& g) { return g.root ? *g.root : fs::temp_directory_path() / "Gallery"; });
}

void PhotoGallery::SetRoot(fs::path value) {
  gallery.With([&](Gallery& g) { g.root = std::move(value); });
}

fs::path PhotoGallery::SaveImage(std::span<const uint8_t> bytes, const std::string& album,
                                 const std::string& fileName) {
  CheckName(album, "album");
  CheckName(fileName, "fileName");
  fs::path folder = Root() / album;
  fs::create_directories(folder);
  fs::path target = folder / fileName;
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw IOException("Cannot write " + temp.string());
  }
  fs::rename(temp, target);
  return target;
}

std::vector<fs::path> PhotoGallery::Pictures(const std::string& album) {
  CheckName(album, "album");
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Root() / album, ec))
    if (e.is_regular_file()) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

void PhotoGallery::QueuePick(GalleryPick pick) {
  gallery.With([&](Gallery& g) { g.picks.push_back(std::move(pick)); });
}

GalleryPick PhotoGallery::NextPick() {
  return gallery.With([](Gallery& g) {
    if (g.picks.empty()) return GalleryPick{};
    GalleryPick p = std::move(g.picks.front());
    g.picks.pop_front();
    return p;
  });
}

}  // namespace Engine
