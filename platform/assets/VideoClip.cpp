#include "platform/assets/VideoClip.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/assets/VideoContainer.h"
#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

// The largest frame side a description may state, and a frame rate far above any real video's.
constexpr double kMaxSide = 65535;
constexpr double kMaxFrameRate = 1000;

}  // namespace

VideoClip::VideoClip(std::string name, double length, int width, int height, double frameRate)
    : Asset(std::move(name)), length_(length), width_(width), height_(height), frameRate_(frameRate) {}

uint64_t VideoClip::frameCount() const {
  if (!(length_ > 0 && frameRate_ > 0)) return 0;
  // A length read from a file may be any size: a count past 2^64 is capped, never cast.
  double frames = std::round(length_ * frameRate_);
  return frames < 18446744073709551616.0 ? static_cast<uint64_t>(frames) : UINT64_MAX;
}

std::shared_ptr<VideoClip> VideoClip::FromFile(std::vector<uint8_t> bytes, std::string name) {
  auto data = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  VideoContainer container(std::make_unique<MemoryVideoSource>(data));
  auto clip = std::make_shared<VideoClip>(std::move(name), container.length(), container.width(),
                                          container.height(), container.frameRate());
  clip->data_ = std::move(data);
  clip->hasAudio_ = container.audioStream() >= 0;
  return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromJson(const nlohmann::json& json, std::string name) {
  if (!json.is_object() || !json.contains("length") || !json["length"].is_number())
    throw FormatException("The video description needs a numeric \"length\".");
  double length = json["length"].get<double>();
  if (!(length >= 0) || !std::isfinite(length)) throw FormatException("The video length must be 0 or more.");
  // Each number is checked before any conversion: a cast of a double outside int's range is undefined.
  auto number = [&](const char* key, double fallback, double max) {
    if (!json.contains(key) || !json[key].is_number()) return fallback;
    double value = json[key].get<double>();
    if (!(value >= 0 && value <= max))
      throw FormatException(std::string("The video's \"") + key + "\" must be from 0 to " +
                            std::to_string(static_cast<int64_t>(max)) + ", not " + json[key].dump() + ".");
    return value;
  };
  const int width = static_cast<int>(number("width", 0, kMaxSide));
  const int height = static_cast<int>(number("height", 0, kMaxSide));
  return std::make_shared<VideoClip>(std::move(name), length, width, height,
                                     number("frameRate", 30, kMaxFrameRate));
}

}  // namespace Engine
