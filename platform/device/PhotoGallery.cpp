/*
 * Saves pictures under a root folder and hands out picks, keeping root, queue and source in one
 * locked record per world. The lock is held just to read or change that record; image writing,
 * folder listing, the source and the callbacks run outside it. SaveImage and Pictures both go
 * through AlbumFolder, which checks the album name before it becomes a path. Request takes a
 * queued pick first and turns to the source when the queue is empty.
 */
#include "platform/device/PhotoGallery.h"

#include <algorithm>
#include <cstdlib>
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
  std::shared_ptr<PhotoSource> source;
};
// Any thread may save to the gallery.
LockedPerWorld<Gallery> gallery;

// The whole name is compared with "." and "..", so "a..b" passes. The backslash is refused even on
// systems where it is an ordinary character, and a NUL would end the path early in system calls.
void CheckName(const std::string& name, const char* param) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
      name.find('\0') != std::string::npos)
    throw ArgumentException("\"" + name + "\" is not a plain name.", param);
}
// "a/b" -> "a" / "b", each part a plain name.
fs::path AlbumPath(const std::string& album) {
  fs::path path;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = album.find('/', start);
    std::string part = album.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // An empty part fails here, which refuses "", "/a", "a/" and "a//b". The result is therefore
    // relative; an absolute path on the right of "/" would replace the root.
    CheckName(part, "album");
    path /= part;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return path;
}

// The value of `name` in a user-dirs file ("XDG_PICTURES_DIR=\"$HOME/Pictures\""), with $HOME
// expanded; empty when absent.
std::string UserDirsEntry(const fs::path& file, const std::string& name, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + "=", 0) != 0) continue;
    std::string value = line.substr(name.size() + 1);
    // A lone quote is both front and back, and without the size check size() - 2 would wrap
    // around.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  return {};
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

fs::path PhotoGallery::UserPicturesFolder() {
  std::string home = Env("HOME");
  std::string folder = Env("XDG_PICTURES_DIR");
  if (folder.empty()) {
    std::string config = Env("XDG_CONFIG_HOME");
    fs::path configDir = !config.empty() ? fs::path(config) : fs::path(home) / ".config";
    folder = UserDirsEntry(configDir / "user-dirs.dirs", "XDG_PICTURES_DIR", home);
  }
  // A relative entry is not a folder the user chose.
  fs::path path =
      folder.empty() || fs::path(folder).is_relative() ? fs::path(home) / "Pictures" : fs::path(folder);
  fs::create_directories(path);
  return path;
}

fs::path PhotoGallery::AlbumFolder(const std::string& album) { return Root() / AlbumPath(album); }

fs::path PhotoGallery::Root() {
  return gallery.With([](Gallery& g) { return g.root ? *g.root : fs::temp_directory_path() / "Gallery"; });
}

void PhotoGallery::SetRoot(fs::path value) {
  gallery.With([&](Gallery& g) { g.root = std::move(value); });
}

fs::path PhotoGallery::SaveImage(std::span<const uint8_t> bytes, const std::string& album,
                                 const std::string& fileName) {
  fs::path folder = AlbumFolder(album);
  // Checked before any folder is made, so a refused name leaves nothing on disk.
  CheckName(fileName, "fileName");
  fs::create_directories(folder);
  fs::path target = folder / fileName;
  fs::path temp = target;
  // += extends the name itself, giving "page.png.tmp" beside the target, so the rename stays in
  // one folder and replaces an older picture of that name.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a failed write, such as on a full disk, to light while the stream can still
    // be tested. The block then closes the file before the rename.
    out.flush();
    if (!out) throw IOException("Cannot write " + temp.string());
  }
  fs::rename(temp, target);
  return target;
}

std::vector<fs::path> PhotoGallery::Pictures(const std::string& album) {
  std::vector<fs::path> out;
  std::error_code ec;
  // A missing folder sets ec and gives an empty range, hence an empty list; a bad album name still
  // throws.
  for (const auto& e : fs::directory_iterator(AlbumFolder(album), ec))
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

void PhotoGallery::SetSource(std::shared_ptr<PhotoSource> source) {
  gallery.With([&](Gallery& g) { g.source = std::move(source); });
}

void PhotoGallery::Request(const PhotoRequest& request, std::function<void(GalleryPick)> done) {
  std::shared_ptr<PhotoSource> source;
  // The empty check and the pop share one lock, so two requests cannot take the same pick.
  std::optional<GalleryPick> queued = gallery.With([&](Gallery& g) -> std::optional<GalleryPick> {
    if (g.picks.empty()) {
      source = g.source;
      return std::nullopt;
    }
    GalleryPick p = std::move(g.picks.front());
    g.picks.pop_front();
    return p;
  });
  if (queued) return done(std::move(*queued));
  if (!source) return done(GalleryPick{});
  source->Start(request, std::move(done));
}

}  // namespace Engine
