#pragma once
// A video clip: its length, frame size and rate, and the file's bytes that the video player
// decodes. Read from a video file (MP4 and the other containers FFmpeg reads) or, for a clip that
// is only simulated (headless tests), from a JSON description without pictures.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"

namespace Engine {

class VideoClip : public Asset {
 public:
  VideoClip(std::string name, double length, int width, int height, double frameRate);
  AssetType Type() const override { return AssetType::VideoClip; }

  // The file's container probed for its length, picture size and rate; the bytes are kept for
  // playback. InvalidDataException with words when it holds no video that can be played.
  static std::shared_ptr<VideoClip> FromFile(std::vector<uint8_t> bytes, std::string name);
  // {"length": seconds, "width": px, "height": px, "frameRate": fps}; FormatException when broken
  // or out of range (length finite and 0 or more, sides 0 to 65535, frame rate 0 to 1000).
  static std::shared_ptr<VideoClip> FromJson(const nlohmann::json& json, std::string name);

  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  uint64_t frameCount() const;
  // The file's bytes; none for a simulated clip.
  const std::shared_ptr<const std::vector<uint8_t>>& data() const { return data_; }
  bool hasAudio() const { return hasAudio_; }
  // Where the clip came from (resource path or file), for log lines.
  const std::string& originalPath() const { return originalPath_; }
  void SetOriginalPath(std::string path) { originalPath_ = std::move(path); }

 private:
  double length_;
  int width_;
  int height_;
  double frameRate_;
  std::string originalPath_;
  std::shared_ptr<const std::vector<uint8_t>> data_;
  bool hasAudio_ = false;
};

}  // namespace Engine
