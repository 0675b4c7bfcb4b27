/*
 * Does its work through raw descriptors where open flags, syncing and close errors matter, and
 * through std::filesystem for most of the rest. Errno values and error codes meet in ThrowIo,
 * which picks the exception type. The text variants only view their bytes and hand over to the
 * byte variants. ReplaceAtomically and RemoveLeftoverTemporaries share one naming scheme for
 * temporaries, so a change of the name in one needs the same change in the other. Recursive
 * deletion rests on IsInside, which compares resolved paths part by part.
 */
#include "platform/device/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The error number comes in as an argument because building the message can itself change errno.
// Only ENOENT selects FileNotFoundException; a missing parent folder gives ENOENT too and so ends
// up as the same type.
[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error) {
  std::string message = what + " '" + path.string() + "': " + std::strerror(error);
  if (error == ENOENT) throw FileNotFoundException(message);
  throw IOException(message);
}

[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, const std::error_code& error) {
  ThrowIo(what, path, error.value());
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  // A negative value means there is nothing to close, which covers both a failed open and a
  // descriptor already released.
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Gives up ownership, so that a caller can close the descriptor itself and look at the result
  // without the destructor closing the same number a second time.
  int Release() { return std::exchange(fd, -1); }
};

// One write may take only part of the data, so the loop goes on from where it stopped: of 10
// bytes, a first write of 4 leaves 6 to write from data + 4. Empty data makes no write call at
// all.
void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal that arrives before anything was written is no failure; the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      ThrowIo("Could not write", path, errno);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// The callers differ only in `flags`: O_TRUNC drops the old content at open, O_APPEND puts each
// write at the current end. A new file gets mode 0666 less the umask.
void WriteWithFlags(const fs::path& path, std::span<const std::uint8_t> data, int flags) {
  Fd file{::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666)};
  if (file.fd < 0) ThrowIo("Could not open", path, errno);
  WriteFully(file.fd, data.data(), data.size(), path);
  // Some file systems report a failed write only at close, so the result is checked here, which
  // the destructor does not do.
  if (::close(file.Release()) != 0) ThrowIo("Could not write", path, errno);
}

// A view, not a copy: the text has to outlive the returned span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string> ListEntries(const fs::path& dir, bool directories) {
  std::error_code error;
  fs::directory_iterator it(dir, error);
  if (error) ThrowIo("Could not list", dir, error);
  std::vector<std::string> result;
  for (const auto& entry : it) {
    // Errors on the type are dropped on purpose: an entry whose type cannot be read, such as a
    // dangling link, counts as neither file nor folder and is left out. Both queries follow links,
    // so a link to a folder is listed among the folders.
    std::error_code typeError;
    bool isDir = entry.is_directory(typeError);
    bool isFile = entry.is_regular_file(typeError);
    if (directories ? isDir : isFile) result.push_back(entry.path().string());
  }
  // The directory iterator promises no order. All the paths start with the same folder, so sorting
  // them whole sorts them by name.
  std::sort(result.begin(), result.end());
  return result;
}

// The absolute, normal form of `path` with its folder resolved through links (the last part is
// kept as it is, so a link inside a folder counts as inside it).
fs::path Resolved(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  // A trailing separator leaves an empty last part: "/a/b/" becomes "/a/b", so that "b" is the
  // part kept unresolved below.
  if (normal.filename().empty()) normal = normal.parent_path();
  std::error_code error;
  // The weak form accepts parts that do not exist yet: it resolves the leading part that exists
  // and appends the rest. If that fails, the unresolved folder is used.
  fs::path parent = fs::weakly_canonical(normal.parent_path(), error);
  if (error) parent = normal.parent_path();
  // Only the root itself still has no last part here.
  return normal.filename().empty() ? parent : parent / normal.filename();
}

}  // namespace

// The overload with an error code keeps the query from throwing: a path that cannot be examined
// counts as absent. Links are followed, so a dangling link does not exist by this test.
bool Files::Exists(const Path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool Files::FileExists(const Path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool Files::DirectoryExists(const Path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::uint64_t Files::FileSize(const Path& path) {
  std::error_code error;
  auto size = fs::file_size(path, error);
  if (error) ThrowIo("Could not read the size of", path, error);
  return size;
}

std::vector<std::uint8_t> Files::ReadAllBytes(const Path& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) ThrowIo("Could not open", path, errno);
  struct stat info {};
  // The type is read from the open descriptor, not from the path, so it describes the very file
  // that is read below even if the name is replaced meanwhile.
  if (::fstat(file.fd, &info) != 0) ThrowIo("Could not read", path, errno);
  if (S_ISDIR(info.st_mode)) ThrowIo("Could not read", path, EISDIR);
  if (!S_ISREG(info.st_mode))
    throw IOException("Could not read '" + path.string() + "': it is not a regular file");
  std::vector<std::uint8_t> data;
  // The size only saves reallocations. Reading goes on until end of file, so a file that grows or
  // reports size 0 is still read to its end.
  data.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
  std::uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo("Could not read", path, errno);
    }
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
  }
  return data;
}

// The bytes are taken as they are, with no decoding or line-end change; zero bytes stay in the
// string.
std::string Files::ReadAllText(const Path& path) {
  auto bytes = ReadAllBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void Files::WriteAllBytes(const Path& path, std::span<const std::uint8_t> data) {
  WriteWithFlags(path, data, O_TRUNC);
}

void Files::WriteAllText(const Path& path, std::string_view text) { WriteAllBytes(path, AsBytes(text)); }

void Files::AppendAllBytes(const Path& path, std::span<const std::uint8_t> data) {
  WriteWithFlags(path, data, O_APPEND);
}

void Files::AppendAllText(const Path& path, std::string_view text) { AppendAllBytes(path, AsBytes(text)); }

namespace {
// Shared by the code that makes temporaries and the code that finds them again.
constexpr std::string_view kTempMark = ".tmp-";
}  // namespace

void Files::ReplaceAtomically(const Path& path, std::span<const std::uint8_t> data, bool ownerOnly) {
  // Process-wide: a temporary name must never repeat, whatever the world.
  static std::atomic<unsigned> counter{0};
  // A bare name such as "state.json" has no parent part, and an empty path could not be opened for
  // the sync at the end.
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path temp = path;
  // "<file>.tmp-<pid>-<n>": RemoveLeftoverTemporaries knows its own by the pid.
  temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  try {
    // The temporary lies beside the target because rename cannot cross file systems. O_EXCL
    // refuses a name that already exists instead of writing into it.
    Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666)};
    if (file.fd < 0) ThrowIo("Could not create", temp, errno);
    // The mode given to open is cut by the umask; fchmod sets exactly 0600.
    if (ownerOnly && ::fchmod(file.fd, 0600) != 0) ThrowIo("Could not restrict", temp, errno);
    WriteFully(file.fd, data.data(), data.size(), temp);
    // The content has to reach the disk before the rename does, or a power cut could leave the
    // target's name on an incomplete file.
    if (::fsync(file.fd) != 0) ThrowIo("Could not flush", temp, errno);
    if (::close(file.Release()) != 0) ThrowIo("Could not write", temp, errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) ThrowIo("Could not replace", path, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    // Every failure inside the block comes before a successful rename, so the target still has its
    // old content when the error goes on to the caller.
    throw;
  }
  // The rename is durable only once the folder's entry is on disk too.
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // The new content is already in place, so a failure to open or sync the folder is not raised.
  if (dir.fd >= 0) ::fsync(dir.fd);
}

void Files::ReplaceAtomically(const Path& path, std::string_view text, bool ownerOnly) {
  ReplaceAtomically(path, AsBytes(text), ownerOnly);
}

// For "state.json", the entry "state.json.tmp-812-3" leaves "812-3" after the prefix, which gives
// pid 812. It is removed if 812 is this process or no longer runs.
int Files::RemoveLeftoverTemporaries(const Path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string prefix = path.filename().string() + std::string(kTempMark);
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // Cleaning up is optional work: a folder that cannot be opened counts as nothing removed.
  if (error) return 0;
  int removed = 0;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(prefix.size());
    const auto dash = rest.find('-');
    // Names without a purely numeric pid before a dash do not follow the scheme and are left
    // alone.
    if (dash == 0 || dash == std::string::npos ||
        !std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dash), ::isdigit))
      continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // A temporary of another running process may be a save in progress; ours at open is not
    // (the stores hold their lock across save and open).
    if (pid != ::getpid() && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) ++removed;
  }
  return removed;
}

bool Files::Delete(const Path& path) {
  std::error_code error;
  // The link itself is examined, not its target, so a dangling link can be deleted and a link to a
  // folder goes as a link.
  auto status = fs::symlink_status(path, error);
  if (error || !fs::exists(status)) return false;
  if (fs::is_directory(status)) ThrowIo("Could not delete the file", path, EISDIR);
  // False without an error means that the file vanished after the check; the goal is reached, so
  // this counts as deleted.
  if (!fs::remove(path, error) && error) ThrowIo("Could not delete", path, error);
  return true;
}

void Files::CreateDirectory(const Path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) ThrowIo("Could not create the folder", path, error);
  if (!fs::is_directory(path)) ThrowIo("Could not create the folder", path, ENOTDIR);
}

bool Files::IsInside(const Path& path, const Path& root) {
  fs::path target = Resolved(path);
  fs::path base = Resolved(root);
  auto t = target.begin();
  // Comparing whole parts keeps "/data/app2" out of "/data/app", which a text prefix test would
  // let in. Once the root is used up, something must remain: "/data/app/x" still has "x" and is
  // inside, "/data/app" has nothing left and is not.
  for (auto b = base.begin(); b != base.end(); ++b, ++t)
    if (t == target.end() || *t != *b) return false;
  return t != target.end();
}

bool Files::DeleteDirectory(const Path& given, bool recursive) {
  // Work on the very path that is checked: without a trailing separator (which would follow a
  // link) and with "." and ".." already applied.
  fs::path path = fs::absolute(given).lexically_normal();
  if (path.filename().empty() && path.has_parent_path() && path != path.root_path())
    path = path.parent_path();
  std::error_code error;
  auto status = fs::symlink_status(path, error);
  if (error || !fs::exists(status)) return false;
  // A link to a folder goes as the link alone; what it points at is left untouched.
  bool link = fs::is_symlink(status);
  if (!(link ? fs::is_directory(path, error) : fs::is_directory(status)))
    ThrowIo("Could not delete the folder", path, ENOTDIR);
  if (!recursive) {
    // rmdir refuses a folder with content and does not remove links, hence unlink for those. This
    // branch ends before the check of the app's folders, which limits recursive removal only.
    if ((link ? ::unlink(path.c_str()) : ::rmdir(path.c_str())) != 0)
      ThrowIo("Could not delete the folder", path, errno);
    return true;
  }
  // The roots are asked for on each call and not cached. An empty one names no folder and is
  // skipped below.
  std::vector<std::string> roots = {Application::PersistentDataPath(), Application::TemporaryCachePath()};
  for (const auto& dir : Application::ExternalFilesDirs()) roots.push_back(dir.path);
  bool allowed = std::any_of(roots.begin(), roots.end(),
                             [&](const std::string& root) { return !root.empty() && IsInside(path, root); });
  if (!allowed)
    throw IOException("Recursive delete refused outside the app's folders: '" + path.string() + "'");
  if (link) {
    if (::unlink(path.c_str()) != 0) ThrowIo("Could not delete the folder", path, errno);
    return true;
  }
  fs::remove_all(path, error);
  if (error) ThrowIo("Could not delete the folder", path, error);
  return true;
}

std::vector<std::string> Files::GetFiles(const Path& dir) { return ListEntries(dir, false); }

std::vector<std::string> Files::GetDirectories(const Path& dir) { return ListEntries(dir, true); }

void Files::Move(const Path& from, const Path& to, bool overwrite) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(from, error))) ThrowIo("Could not move", from, ENOENT);
  if (fs::exists(fs::symlink_status(to, error))) {
    // A folder at the target is refused even with `overwrite`, since only files may be replaced.
    if (!overwrite || fs::is_directory(to)) ThrowIo("Could not move to", to, EEXIST);
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return;
  // EXDEV alone leads to the copy below; any other failure is final.
  if (errno != EXDEV) ThrowIo("Could not move", from, errno);
  // Another file system: copy, then remove the source.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) ThrowIo("Could not move", from, error);
  // The source goes only after the copy has succeeded, so a failed copy leaves it in place.
  fs::remove_all(from, error);
  if (error) ThrowIo("Could not remove after moving", from, error);
}

void Files::Copy(const Path& from, const Path& to, bool overwrite) {
  std::error_code error;
  if (!fs::is_regular_file(from, error)) ThrowIo("Could not copy", from, error ? error.value() : ENOENT);
  if (!overwrite && fs::exists(to, error)) ThrowIo("Could not copy to", to, EEXIST);
  // Without `overwrite` the option none makes the copy itself fail on an existing target, which
  // also covers one that appears after the check above.
  fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
  if (error) ThrowIo("Could not copy to", to, error);
}

std::uint64_t Files::FreeSpace(const Path& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) ThrowIo("Could not read the space of", path, errno);
  // f_bavail leaves out blocks reserved for privileged processes. Widening before the
  // multiplication avoids a 32-bit overflow: 2,000,000 blocks of 4096 bytes are 8,192,000,000.
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::uint64_t Files::TotalSpace(const Path& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) ThrowIo("Could not read the space of", path, errno);
  return static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
}

std::string Files::KeepAside(const Path& path, std::string_view tag) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = path;
    aside += "." + std::string(tag) + "-" + std::to_string(n);
    std::error_code error;
    // rename would silently replace an existing file, so a taken number is passed over. The link
    // itself is tested, so a dangling link counts as taken too.
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside.string();
  }
  // Numbers 1 to 9999 are all taken; the file stays where it is.
  return {};
}

}  // namespace Engine
