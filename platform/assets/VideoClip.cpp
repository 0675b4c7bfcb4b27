#include "platform/assets/VideoClip.h"

#include <cmath>
#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

// The largest frame side an MP4 track header can state (16.16 fixed point), and a frame rate far
// above any real video's.
constexpr double kMaxSide = 65535;
constexpr double kMaxFrameRate = 1000;

uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint64_t Be64(const uint8_t* p) { return (uint64_t(Be32(p)) << 32) | Be32(p + 4); }

struct Box {
  char type[5] = {};
  std::span<const uint8_t> body;
};

// Calls `visit` for each box directly inside `data`; stops at the first malformed size.
template <class F>
void ForEachBox(std::span<const uint8_t> data, F&& visit) {
  size_t pos = 0;
  while (pos + 8 <= data.size()) {
    uint64_t size = Be32(data.data() + pos);
    size_t header = 8;
    if (size == 1) {
      if (pos + 16 > data.size()) return;
      size = Be64(data.data() + pos + 8);
      header = 16;
    } else if (size == 0) {
      size = data.size() - pos;
    }
    if (size < header || size > data.size() - pos) return;
    Box box;
    std::memcpy(box.type, data.data() + pos + 4, 4);
    box.body = data.subspan(pos + header, static_cast<size_t>(size) - header);
    visit(box);
    pos += static_cast<size_t>(size);
  }
}

std::optional<Box> FindBox(std::span<const uint8_t> data, const char* type) {
  std::optional<Box> found;
  ForEachBox(data, [&](const Box& b) {
    if (!found && std::strcmp(b.type, type) == 0) found = b;
  });
  return found;
}

}  // namespace

VideoClip::VideoClip(std::string name, double length, int width, int height, double frameRate)
    : Asset(std::move(name)), length_(length), width_(width), height_(height), frameRate_(frameRate) {}

uint64_t VideoClip::frameCount() const {
  if (!(length_ > 0 && frameRate_ > 0)) return 0;
  // A length read from a file may be any size: a count past 2^64 is capped, never cast.
  double frames = std::round(length_ * frameRate_);
  return frames < 18446744073709551616.0 ? static_cast<uint64_t>(frames) : UINT64_MAX;
}

std::shared_ptr<VideoClip> VideoClip::FromMp4(std::span<const uint8_t> bytes, std::string name) {
  auto moov = FindBox(bytes, "moov");
  if (!moov) throw InvalidDataException("The video has no movie box.");
  auto mvhd = FindBox(moov->body, "mvhd");
  if (!mvhd || mvhd->body.size() < 20) throw InvalidDataException("The video has no movie header.");
  const uint8_t* h = mvhd->body.data();
  uint32_t timescale;
  uint64_t duration;
  if (h[0] == 1) {
    if (mvhd->body.size() < 32) throw InvalidDataException("The movie header is too short.");
    timescale = Be32(h + 20);
    duration = Be64(h + 24);
  } else {
    timescale = Be32(h + 12);
    duration = Be32(h + 16);
  }
  if (timescale == 0) throw InvalidDataException("The movie header has no time scale.");
  double length = static_cast<double>(duration) / timescale;
  int width = 0, height = 0;
  uint32_t frames = 0;
  ForEachBox(moov->body, [&](const Box& trak) {
    if (width > 0 || std::strcmp(trak.type, "trak") != 0) return;
    auto tkhd = FindBox(trak.body, "tkhd");
    if (!tkhd || tkhd->body.size() < 84) return;
    // Width and height are the last two 16.16 fixed-point words.
    const uint8_t* end = tkhd->body.data() + tkhd->body.size();
    int w = static_cast<int>(Be32(end - 8) >> 16), hgt = static_cast<int>(Be32(end - 4) >> 16);
    if (w <= 0 || hgt <= 0) return;
    width = w;
    height = hgt;
    if (auto mdia = FindBox(trak.body, "mdia"))
      if (auto minf = FindBox(mdia->body, "minf"))
        if (auto stbl = FindBox(minf->body, "stbl"))
          if (auto stsz = FindBox(stbl->body, "stsz"); stsz && stsz->body.size() >= 12)
            frames = Be32(stsz->body.data() + 8);
  });
  double rate = frames > 0 && length > 0 ? frames / length : 0;
  return std::make_shared<VideoClip>(std::move(name), length, width, height, rate);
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
