#pragma once
// One picture from the machine's camera through Video4Linux2: the first capture device among
// "video<N>" in a folder (/dev), asked for YUYV (or else MJPEG), one frame read after the camera
// had a few frames to settle, and handed back as a JPEG file's bytes.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct CameraShot {
  enum class Result { NoCamera, Picture, Failed } result = Result::NoCamera;
  // Picture: the bytes of a JPEG file.
  std::vector<uint8_t> jpeg;
  // Failed: why, in words.
  std::string message;
};

class V4l2Camera {
 public:
  // Waits at most `timeoutSeconds` for each frame.
  static CameraShot Capture(const std::filesystem::path& deviceFolder = "/dev", int timeoutSeconds = 3);
  // YUYV (Y0 U Y1 V per two pixels, an even width, rows `stride` bytes apart) into RGB bytes, BT.601 studio
  // range.
  static std::vector<uint8_t> YuyvToRgb(std::span<const uint8_t> yuyv, int width, int height, int stride);
};

}  // namespace Engine
