#pragma once
// Download handlers that turn a web request's body into an asset once it has fully arrived: a
// texture (PNG or JPEG) or an audio clip (WAV, Ogg Vorbis, MP3). A body that does not decode, or one over the
// memory limit of DownloadHandlerBuffer, fails the request with a DataProcessingError and the reason in
// Error().
#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/AudioCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/net/WebRequest.h"

namespace Engine {

class DownloadHandlerTexture : public DownloadHandlerBuffer {
 public:
  explicit DownloadHandlerTexture(bool readable = true) : readable_(readable) {}
  bool CompleteContent() override;
  std::shared_ptr<Texture2D> texture() const { return texture_; }
  // The texture of a finished request, or nullptr.
  static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);

 private:
  bool readable_;
  std::shared_ptr<Texture2D> texture_;
};

class DownloadHandlerAudioClip : public DownloadHandlerBuffer {
 public:
  DownloadHandlerAudioClip(std::string url, AudioType type) : url_(std::move(url)), type_(type) {}
  bool CompleteContent() override;
  std::shared_ptr<AudioClip> audioClip() const { return clip_; }
  static std::shared_ptr<AudioClip> GetContent(const WebRequest& request);

 private:
  std::string url_;
  AudioType type_;
  std::shared_ptr<AudioClip> clip_;
};

}  // namespace Engine
