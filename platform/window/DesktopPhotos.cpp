/*
 * Answers photo requests with newly encoded JPEG files. Start runs one request at a time on a
 * worker thread, where Run tries the camera for a take and, for a pick or when no camera is found,
 * has Choose start a chooser process and read the path it prints. Both ways meet in DeliverBytes,
 * which decodes, shrinks, encodes and stores the picture. The mutex guards busy_, stopping_,
 * chooserPid_ and dropped_; through the last three, Drop and the destructor end an open chooser
 * from another thread and tell Choose why it ended.
 */
#include "platform/window/DesktopPhotos.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/assets/ImageCodec.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

extern char** environ;

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Bounds what is kept of the chooser's output. Reading goes on past it, so the chooser does not
// block on a full pipe, but the rest is thrown away.
constexpr size_t kMaxChooserOutput = 64 * 1024;

GalleryPick Failed(std::string message) {
  Log::Write(LogType::Warning, "Picture: " + message);
  return {GalleryPick::Outcome::Failed, {}, std::move(message)};
}

GalleryPick Canceled() { return {}; }

// The program's path on PATH, empty when it is not there.
std::string OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    // An empty entry, as in "/bin::/usr/bin", is skipped and so does not stand for the current
    // folder.
    if (!folder.empty()) {
      std::string candidate = folder + "/" + program;
      struct stat info {};
      if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
          ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    start = end + 1;
  }
  return {};
}

// "3 MB", "12 KB", "800 bytes", rounded up.
std::string SizeText(std::uint64_t bytes) {
  // Adding one less than the unit before the shift rounds up: 2048 bytes give 3071 >> 10 = 2 KB,
  // and 2049 give 3072 >> 10 = 3 KB.
  if (bytes >= (1 << 20)) return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB";
  if (bytes >= 1024) return std::to_string((bytes + 1023) >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

// The picture made smaller (averaging the pixels each new one covers) so that its longer side is
// at most `maxSide`; as it is when it already fits.
DecodedImage FitWithin(DecodedImage image, int maxSide) {
  const int w = image.info.width, h = image.info.height;
  if (maxSide <= 0 || std::max(w, h) <= maxSide) return image;
  const double factor = static_cast<double>(maxSide) / std::max(w, h);
  // One factor for both sides keeps the shape, cut to whole pixels: 300 x 200 within 100 gives 100
  // x 66. A very thin picture keeps at least one pixel on its short side.
  const int tw = std::max(1, static_cast<int>(w * factor)), th = std::max(1, static_cast<int>(h * factor));
  std::vector<uint8_t> out(static_cast<size_t>(tw) * th * 4);
  for (int y = 0; y < th; ++y) {
    // Source rows y0 up to, but not including, y1 make row y. From 200 rows to 66, row 0 takes
    // rows 0 to 2 and row 65 takes 196 to 199, so the bands meet without gaps and end at the last
    // row.
    const int y0 = static_cast<int>(static_cast<int64_t>(y) * h / th);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * h / th));
    for (int x = 0; x < tw; ++x) {
      const int x0 = static_cast<int>(static_cast<int64_t>(x) * w / tw);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<int64_t>(x + 1) * w / tw));
      uint64_t sum[4] = {};
      for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* p = image.rgba.data() + (static_cast<size_t>(sy) * w + x0) * 4;
        for (int sx = x0; sx < x1; ++sx, p += 4)
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
      }
      const uint64_t n = static_cast<uint64_t>(y1 - y0) * (x1 - x0);
      uint8_t* o = out.data() + (static_cast<size_t>(y) * tw + x) * 4;
      // Adding n / 2 rounds to the nearest value: a sum of 14 over 9 pixels gives 18 / 9 = 2, not
      // 1.
      for (int c = 0; c < 4; ++c) o[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  image.info.width = tw;
  image.info.height = th;
  image.rgba = std::move(out);
  return image;
}

}  // namespace

DesktopPhotos::DesktopPhotos(DesktopPhotoOptions options) : options_(std::move(options)) {
  if (options_.outputFolder.empty()) options_.outputFolder = fs::temp_directory_path() / "Photos";
}

DesktopPhotos::~DesktopPhotos() {
  {
    // Set under the lock that Choose holds while it spawns: the chooser is either already known
    // here and gets the signal, or is not started at all.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (chooserPid_ > 0) ::kill(chooserPid_, SIGTERM);
  }
  // Joined without the lock, which the worker needs to finish. The request's callback has run by
  // the time this returns, so what it uses must still exist.
  if (worker_.joinable()) worker_.join();
}

std::vector<std::string> DesktopPhotos::InstalledChooser() {
  if (std::string zenity = OnPath("zenity"); !zenity.empty())
    return {zenity, "--file-selection", "--title=Choose a picture",
            "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
  if (std::string kdialog = OnPath("kdialog"); !kdialog.empty())
    return {kdialog,
            "--title",
            "Choose a picture",
            "--getopenfilename",
            ".",
            "Pictures (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"};
  return {};
}

bool DesktopPhotos::Choosing() const {
  std::lock_guard lock(mutex_);
  return chooserPid_ > 0;
}

void DesktopPhotos::Start(const PhotoRequest& request, std::function<void(GalleryPick)> done) {
  std::unique_lock lock(mutex_);
  if (busy_) {
    lock.unlock();
    done(Failed("Another picture is being chosen or taken."));
    return;
  }
  busy_ = true;
  dropped_.reset();
  // The thread of the request before has ended its work: only its end is left.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this, request, done = std::move(done)] {
    GalleryPick pick;
    // An exception leaving a thread's function would end the whole program, so it becomes a failed
    // pick here.
    try {
      pick = Run(request);
    } catch (const std::exception& e) {
      pick = Failed(std::string("The picture could not be made: ") + e.what());
    }
    {
      // Cleared before the answer is given, so a caller woken by the callback can start the next
      // request at once.
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    done(std::move(pick));
  });
}

void DesktopPhotos::Drop(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Only the first drop counts: once dropped_ is set, the chooser has already been told to end.
  if (chooserPid_ <= 0 || dropped_) {
    Log::Write(LogType::Log, "A file dropped on the window while no picture is being chosen is ignored.");
    return;
  }
  // Stored before the signal and under the same lock, so Choose finds the path when it sees the
  // chooser ended.
  dropped_ = path;
  ::kill(chooserPid_, SIGTERM);
}

GalleryPick DesktopPhotos::Run(const PhotoRequest& request) {
  if (request.kind == PhotoRequest::Kind::Take) {
    CameraShot shot = options_.camera ? options_.camera() : V4l2Camera::Capture(options_.cameraFolder);
    // Only a missing camera leads on to the chooser; a camera that was found but failed ends the
    // request.
    switch (shot.result) {
      case CameraShot::Result::Picture:
        return DeliverBytes(shot.jpeg, "The camera's picture", request);
      case CameraShot::Result::Failed:
        return Failed(shot.message.empty() ? "The camera gave no picture." : shot.message);
      case CameraShot::Result::NoCamera:
        break;
    }
  }
  std::vector<std::string> chooser = options_.chooser.empty() ? InstalledChooser() : options_.chooser;
  if (chooser.empty())
    return Failed(request.kind == PhotoRequest::Kind::Take
                      ? "No camera was found, and no file chooser (zenity or kdialog) is installed to choose "
                        "a picture instead."
                      : "No file chooser (zenity or kdialog) is installed to choose a picture with.");
  if (request.kind == PhotoRequest::Kind::Take)
    Log::Write(LogType::Log, "No camera was found: a picture is chosen from a file instead.");
  return Choose(request, chooser);
}

GalleryPick DesktopPhotos::Choose(const PhotoRequest& request, const std::vector<std::string>& chooser) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0)
    return Failed(std::string("The file chooser could not be opened: ") + std::strerror(errno) + ".");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // The toolkit's chatter is not the app's.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : chooser) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned;
  {
    // Checking stopping_, spawning and storing the pid are one step under the lock, so the
    // destructor cannot miss a chooser that is just starting. ECANCELED marks one that was not
    // started.
    std::lock_guard lock(mutex_);
    spawned = stopping_ ? ECANCELED : posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    if (spawned == 0) chooserPid_ = pid;
  }
  // The write end is closed here too, since read reports the end of the output only when no
  // process holds one open.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    if (spawned == ECANCELED) return Canceled();
    return Failed("The file chooser \"" + fs::path(chooser[0]).filename().string() +
                  "\" could not be started: " + std::strerror(spawned) + ".");
  }
  // Its output until it ends, is closed by a drop, or the app ends.
  std::string output;
  int status = 0;
  bool ended = false, closed = false;
  while (!ended) {
    pollfd p{out[0], POLLIN, 0};
    int ready = ::poll(&p, 1, 100);
    if (ready > 0) {
      char buffer[4096];
      ssize_t got = ::read(out[0], buffer, sizeof buffer);
      if (got > 0 && output.size() < kMaxChooserOutput) output.append(buffer, static_cast<size_t>(got));
      if (got == 0) closed = true;
    }
    // A chooser that ends while something it started keeps its output open has ended too. It is
    // seen ended before it is reaped, so a drop never signals a process id that was given anew.
    siginfo_t info{};
    // Once the output is closed, poll would return at once every time, so the wait blocks instead
    // of spinning. With WNOHANG, waitid also returns 0 while the chooser runs, leaving si_pid 0,
    // which is why the pid is compared.
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | (closed ? 0 : WNOHANG)) == 0 &&
        info.si_pid == pid)
      ended = true;
  }
  ::close(out[0]);
  std::optional<std::string> dropped;
  bool stopping;
  {
    std::lock_guard lock(mutex_);
    // The pid is withdrawn before waitpid below frees it for reuse; after this, Drop and the
    // destructor send no signal.
    chooserPid_ = 0;
    dropped = std::move(dropped_);
    // A moved-from optional still holds a value, so it is emptied by hand.
    dropped_.reset();
    stopping = stopping_;
  }
  while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
  }
  // Both are checked before the status, as a chooser ended by SIGTERM would otherwise read as an
  // error with status 143 (128 + 15).
  if (stopping) return Canceled();
  if (dropped) return DeliverFile(*dropped, request);
  if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1))
    return Failed("The file chooser ended with an error (status " +
                  std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) + ").");
  // One path on one line.
  if (!output.empty() && output.back() == '\n') output.pop_back();
  if (WEXITSTATUS(status) == 1 || output.empty()) return Canceled();
  // A newline still there after the last one is cut means more than one name. A relative path
  // would depend on this program's working folder.
  if (output.find('\n') != std::string::npos || output.find('\0') != std::string::npos ||
      fs::path(output).is_relative())
    return Failed("The file chooser named no single picture file.");
  return DeliverFile(output, request);
}

GalleryPick DesktopPhotos::DeliverFile(const fs::path& path, const PhotoRequest& request) const {
  const std::string name = "\"" + path.filename().string() + "\"";
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return Failed("The picture " + name + " cannot be read: " + std::strerror(errno) + ".");
  // Checked before the file is opened: opening a pipe that has no writer would hang the worker.
  if (!S_ISREG(info.st_mode)) return Failed(name + " is not a picture file.");
  if (info.st_size == 0) return Failed("The picture " + name + " is empty.");
  if (static_cast<std::uint64_t>(info.st_size) > options_.maxFileBytes)
    return Failed("The picture " + name +
                  " is too large: " + SizeText(static_cast<std::uint64_t>(info.st_size)) + ", more than " +
                  SizeText(options_.maxFileBytes) + ".");
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()))
    return Failed("The picture " + name + " cannot be read.");
  return DeliverBytes(bytes, name, request);
}

GalleryPick DesktopPhotos::DeliverBytes(const std::vector<uint8_t>& bytes, const std::string& name,
                                        const PhotoRequest& request) const {
  DecodedImage image;
  try {
    // The header's size is checked against the limits before any pixel memory is taken.
    image = ImageCodec::Decode(bytes);
  } catch (const InvalidDataException& e) {
    return Failed(name + " is not a picture that can be used: " + e.what());
  }
  image = FitWithin(std::move(image), request.maxWidthHeight);
  auto jpeg = ImageCodec::EncodeJpg(image.rgba, image.info.width, image.info.height, 4,
                                    std::clamp(request.quality, 1, 100));
  std::error_code error;
  fs::create_directories(options_.outputFolder, error);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // The counter keeps names apart when two pictures are delivered in the same millisecond.
  const fs::path target = options_.outputFolder /
                          ("photo-" + std::to_string(millis) + "-" + std::to_string(++delivered_) + ".jpg");
  // Written under another name in the same folder and renamed when complete, so the .jpg name does
  // not appear on a half-written file.
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    out.flush();
    // Checked after the flush, so that a full disk shows here and not unseen when the stream
    // closes.
    if (!out) {
      fs::remove(temp, error);
      return Failed("The picture cannot be kept in " + options_.outputFolder.string() + ".");
    }
  }
  fs::rename(temp, target, error);
  if (error) {
    fs::remove(temp, error);
    return Failed("The picture cannot be kept in " + options_.outputFolder.string() + ".");
  }
  return {GalleryPick::Outcome::Picked, target.string(), {}};
}

}  // namespace Engine
