/*
 * Takes one picture from a Video4Linux2 camera and returns it as JPEG bytes. `Capture` walks the
 * device nodes in number order, and the first one that opens and can capture decides the result,
 * even when it then fails. It settles a pixel format, then gets a frame through mapped buffers if
 * the driver streams, or through read() if not. An MJPEG frame is passed on as it came; a YUYV
 * frame is converted to RGB and encoded. The frame helpers report failure by an empty optional and
 * a reason in `problem`, which `Capture` puts into the message.
 */
#include "platform/window/V4l2Camera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/assets/ImageCodec.h"

namespace Engine {

namespace {

// Frames the camera is given to set its exposure before the one kept.
constexpr int kSettleFrames = 3;
constexpr unsigned kBuffers = 2;

// A signal can interrupt an ioctl; the call is then repeated, so callers need not handle EINTR.
int Ioctl(int fd, unsigned long request, void* arg) {
  int r;
  do r = ::ioctl(fd, request, arg);
  while (r == -1 && errno == EINTR);
  return r;
}

// Owns the descriptor. A negative one is accepted and not closed, so `Capture` can wrap the result
// of open() before checking it, and each `continue` or `return` there closes the device.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The "video<N>" entries of the folder, by N.
std::vector<std::filesystem::path> VideoDevices(const std::filesystem::path& folder) {
  std::vector<std::pair<int, std::filesystem::path>> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    // Length 5 is "video" without a number. At most 9 leaves four digits, which std::stoi can
    // hold.
    if (name.rfind("video", 0) != 0 || name.size() == 5 || name.size() > 9) continue;
    if (!std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    found.emplace_back(std::stoi(name.substr(5)), entry.path());
  }
  // Sorting by the number puts video2 before video10, which sorting by name would not.
  std::sort(found.begin(), found.end());
  std::vector<std::filesystem::path> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

bool CanCapture(const v4l2_capability& caps) {
  // `capabilities` covers the whole physical device, `device_caps` just this node. One camera may
  // have several nodes, and those that carry no pictures, such as metadata nodes, are passed over
  // by this choice.
  uint32_t c = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
  return (c & V4L2_CAP_VIDEO_CAPTURE) && (c & (V4L2_CAP_STREAMING | V4L2_CAP_READWRITE));
}

uint32_t StreamCaps(const v4l2_capability& caps) {
  return (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
}

// Waits until the device has a frame; false after the timeout.
bool WaitForFrame(int fd, int seconds) {
  while (true) {
    // select() overwrites the set and may change the timeout, so both are built anew on each pass.
    // After a signal the wait therefore starts again at its full length.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    timeval timeout{seconds, 0};
    int r = ::select(fd + 1, &set, nullptr, nullptr, &timeout);
    if (r == -1 && errno == EINTR) continue;
    return r > 0;
  }
}

struct Frame {
  std::vector<uint8_t> bytes;
};

// Frames by memory-mapped buffers: the last of the settling frames, or why there is none.
std::optional<Frame> StreamFrames(int fd, int timeoutSeconds, std::string& problem) {
  v4l2_requestbuffers request{};
  request.count = kBuffers;
  request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  request.memory = V4L2_MEMORY_MMAP;
  if (Ioctl(fd, VIDIOC_REQBUFS, &request) == -1 || request.count == 0) {
    problem = std::string("its buffers cannot be set up (") + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct Mapped {
    void* start = MAP_FAILED;
    size_t length = 0;
  };
  // The driver may grant another number of buffers than asked and writes it back into
  // `request.count`, so the count is taken from there.
  std::vector<Mapped> maps(request.count);
  // Entries not yet mapped still hold MAP_FAILED and are skipped, so this works after a failure
  // halfway through the loop. It runs after `problem` is set, because munmap may change errno.
  auto unmap = [&] {
    for (auto& m : maps)
      if (m.start != MAP_FAILED) ::munmap(m.start, m.length);
  };
  for (unsigned i = 0; i < request.count; ++i) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = i;
    if (Ioctl(fd, VIDIOC_QUERYBUF, &buffer) == -1) {
      problem = std::string("its buffers cannot be read (") + std::strerror(errno) + ")";
      unmap();
      return std::nullopt;
    }
    maps[i].length = buffer.length;
    maps[i].start = ::mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
    // The buffer is queued as soon as it is mapped: the driver needs empty buffers to fill once
    // streaming starts.
    if (maps[i].start == MAP_FAILED || Ioctl(fd, VIDIOC_QBUF, &buffer) == -1) {
      problem = std::string("its buffers cannot be mapped (") + std::strerror(errno) + ")";
      unmap();
      return std::nullopt;
    }
  }
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (Ioctl(fd, VIDIOC_STREAMON, &type) == -1) {
    problem = std::string("it does not start (") + std::strerror(errno) + ")";
    unmap();
    return std::nullopt;
  }
  std::optional<Frame> kept;
  for (int n = 0; n < kSettleFrames; ++n) {
    if (!WaitForFrame(fd, timeoutSeconds)) {
      // A timeout after an earlier good frame is no failure: that frame is returned.
      if (!kept) problem = "no frame came within " + std::to_string(timeoutSeconds) + " seconds";
      break;
    }
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (Ioctl(fd, VIDIOC_DQBUF, &buffer) == -1) {
      // The device is open non-blocking, so a frame may be missing despite select(). The try still
      // counts as one of the `kSettleFrames`.
      if (errno == EAGAIN) continue;
      if (!kept) problem = std::string("its frame cannot be read (") + std::strerror(errno) + ")";
      break;
    }
    // A frame flagged as damaged is not kept, but its buffer still goes back to the driver. The
    // bytes are copied before that, since the driver may then overwrite them.
    if (buffer.index < maps.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR)) {
      const auto* at = static_cast<const uint8_t*>(maps[buffer.index].start);
      size_t used = std::min<size_t>(buffer.bytesused, maps[buffer.index].length);
      kept = Frame{std::vector<uint8_t>(at, at + used)};
    }
    Ioctl(fd, VIDIOC_QBUF, &buffer);
  }
  Ioctl(fd, VIDIOC_STREAMOFF, &type);
  unmap();
  return kept;
}

// Frames by read(): the last of the settling frames.
std::optional<Frame> ReadFrames(int fd, size_t size, int timeoutSeconds, std::string& problem) {
  std::optional<Frame> kept;
  // `size` is the driver's own figure; at least one byte keeps read() from being asked for
  // nothing.
  std::vector<uint8_t> buffer(std::max<size_t>(size, 1));
  for (int n = 0; n < kSettleFrames; ++n) {
    if (!WaitForFrame(fd, timeoutSeconds)) {
      if (!kept) problem = "no frame came within " + std::to_string(timeoutSeconds) + " seconds";
      break;
    }
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      if (!kept) problem = std::string("its frame cannot be read (") + std::strerror(errno) + ")";
      break;
    }
    kept = Frame{std::vector<uint8_t>(buffer.begin(), buffer.begin() + got)};
  }
  return kept;
}

std::string CardName(const v4l2_capability& caps) {
  // `card` is a fixed array, so the search for its end stops at the array's size.
  std::string name(reinterpret_cast<const char*>(caps.card),
                   strnlen(reinterpret_cast<const char*>(caps.card), sizeof caps.card));
  return name.empty() ? "camera" : name;
}

}  // namespace

std::vector<uint8_t> V4l2Camera::YuyvToRgb(std::span<const uint8_t> yuyv, int width, int height, int stride) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  // The factors are scaled by 256; adding 128 before the shift rounds. For Y 81, U 90, V 240, c is
  // 65, d is -38 and e is 112: red is 65306 >> 8 = 255, while blue is -110 >> 8 = -1, which is
  // clamped to 0.
  auto clamp = [](int v) { return static_cast<uint8_t>(std::clamp(v >> 8, 0, 255)); };
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = yuyv.data() + static_cast<size_t>(y) * stride;
    uint8_t* out = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      // Two pixels share four bytes: x = 4 and x = 5 both start at byte 8, and take their
      // brightness from bytes 8 and 10.
      const uint8_t* pair = row + (x / 2) * 4;
      int c = (x % 2 == 0 ? pair[0] : pair[2]) - 16, d = pair[1] - 128, e = pair[3] - 128;
      out[3 * x] = clamp(298 * c + 409 * e + 128);
      out[3 * x + 1] = clamp(298 * c - 100 * d - 208 * e + 128);
      out[3 * x + 2] = clamp(298 * c + 516 * d + 128);
    }
  }
  return rgb;
}

CameraShot V4l2Camera::Capture(const std::filesystem::path& deviceFolder, int timeoutSeconds) {
  CameraShot shot;
  for (const auto& device : VideoDevices(deviceFolder)) {
    // Non-blocking, so that waiting is done in `WaitForFrame`, where the timeout applies.
    Fd fd(::open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) continue;
    v4l2_capability caps{};
    if (Ioctl(fd.get(), VIDIOC_QUERYCAP, &caps) == -1 || !CanCapture(caps)) continue;
    const std::string camera = CardName(caps);
    auto fail = [&](const std::string& why) {
      shot.result = CameraShot::Result::Failed;
      shot.message = "The camera \"" + camera + "\" gave no picture: " + why + ".";
      return shot;
    };
    // YUYV, which nearly every camera gives; else MJPEG. The driver picks the nearest size.
    v4l2_format format{};
    for (uint32_t wanted : {V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG}) {
      format = {};
      format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      format.fmt.pix.width = 1280;
      format.fmt.pix.height = 720;
      format.fmt.pix.pixelformat = wanted;
      format.fmt.pix.field = V4L2_FIELD_ANY;
      // VIDIOC_S_FMT can succeed and yet put another format in place of the one asked for, so the
      // answer is compared. Zero marks a refusal and is what remains when both formats are
      // refused.
      if (Ioctl(fd.get(), VIDIOC_S_FMT, &format) == 0 && format.fmt.pix.pixelformat == wanted) break;
      format.fmt.pix.pixelformat = 0;
    }
    const uint32_t pixels = format.fmt.pix.pixelformat;
    const int width = static_cast<int>(format.fmt.pix.width),
              height = static_cast<int>(format.fmt.pix.height);
    if (pixels != V4L2_PIX_FMT_YUYV && pixels != V4L2_PIX_FMT_MJPEG)
      return fail("it offers neither YUYV nor MJPEG pictures");
    // An odd width is refused because YUYV stores pixels in pairs. The upper bounds also keep the
    // int arithmetic on row sizes below from overflowing.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || width % 2 != 0)
      return fail("it reports no picture size");
    std::string problem;
    std::optional<Frame> frame =
        (StreamCaps(caps) & V4L2_CAP_STREAMING)
            ? StreamFrames(fd.get(), timeoutSeconds, problem)
            : ReadFrames(fd.get(), format.fmt.pix.sizeimage, timeoutSeconds, problem);
    // `problem` stays empty when frames came but none was kept, for example when each was flagged
    // as damaged.
    if (!frame) return fail(problem.empty() ? "no frame came" : problem);
    if (pixels == V4L2_PIX_FMT_MJPEG) {
      if (frame->bytes.empty()) return fail("its frame was empty");
      shot.result = CameraShot::Result::Picture;
      shot.jpeg = std::move(frame->bytes);
      return shot;
    }
    // Rows may be padded; a driver that reports 0 or too little gets the packed length.
    const int stride = std::max(static_cast<int>(format.fmt.pix.bytesperline), width * 2);
    // The last row needs no padding. For 1280x720 with a stride of 2624 the least size is 2624 *
    // 719 + 2560 = 1889216 bytes.
    if (frame->bytes.size() < static_cast<size_t>(stride) * (height - 1) + static_cast<size_t>(width) * 2)
      return fail("its frame was cut short");
    auto rgb = YuyvToRgb(frame->bytes, width, height, stride);
    shot.result = CameraShot::Result::Picture;
    shot.jpeg = ImageCodec::EncodeJpg(rgb, width, height, 3, 95);
    return shot;
  }
  // Reached when no device could be opened and used for capture; the result is still `NoCamera`.
  return shot;
}

}  // namespace Engine
