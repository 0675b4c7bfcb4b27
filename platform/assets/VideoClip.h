#pragma once
// A video clip's metadata: what the video player needs to simulate playback (length, frame size,
// frame count and rate). Read from an MP4 file's boxes or from a JSON description.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"

namespace Engine {

class VideoClip : public Asset {
 public:
  VideoClip(std::string name, double length, int width, int height, double frameRate);
  AssetType Type() const override { return AssetType::VideoClip; }

  // Duration from "mvhd", size from the first track with a picture, frames from its "stsz".
  // InvalidDataException when the file has no movie header.
  static std::shared_ptr<VideoClip> FromMp4(std::span<const uint8_t> bytes, std::string name);
  // {"length": seconds, "width": px, "height": px, "frameRate": fps}; FormatException when broken
  // or out of range (length finite and 0 or more, sides 0 to 65535, frame rate 0 to 1000).
  static std::shared_ptr<VideoClip> FromJson(const nlohmann::json& json, std::string name);

  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  uint64_t frameCount() const;
  // Where the clip came from (resource path or file), for log lines.
  const std::string& originalPath() const { return originalPath_; }
  void SetOriginalPath(std::string path) { originalPath_ = std::move(path); }

 private:
  double length_;
  int width_;
  int height_;
  double frameRate_;
  std::string originalPath_;
};

}  // namespace Engine
