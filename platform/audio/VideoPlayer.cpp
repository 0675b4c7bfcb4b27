#include "platform/audio/VideoPlayer.h"

#include <cmath>
#include <fstream>
#include <map>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {
// Videos answering for addresses, per world.
LockedPerWorld<std::map<std::string, std::shared_ptr<VideoClip>>> urls;
}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      source(other.source),
      clip(other.clip),
      url(other.url),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      playbackSpeed(other.playbackSpeed),
      targetTexture(other.targetTexture) {}

void VideoPlayer::RegisterUrl(const std::string& address, std::shared_ptr<VideoClip> video) {
  urls.With([&](auto& clips) { clips[address] = std::move(video); });
}

void VideoPlayer::Awake() {
  if (playOnAwake) Play();
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
}

void VideoPlayer::Play() {
  wantPlay_ = true;
  if (prepared_) {
    if (!playing_) started.Invoke(this);
    playing_ = true;
  } else {
    Prepare();
  }
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  wantPlay_ = false;
  prepared_ = false;
  preparing_ = false;
  time_ = 0;
  drawnFrame_ = -1;
}

void VideoPlayer::SetTime(double seconds) {
  time_ = std::max(0.0, seconds);
  if (prepared_ && current_) time_ = std::min(time_, current_->length());
}

int64_t VideoPlayer::frame() const {
  if (!prepared_ || !current_ || current_->frameRate() <= 0) return -1;
  return static_cast<int64_t>(std::floor(time_ * current_->frameRate()));
}

void VideoPlayer::FinishPrepare() {
  preparing_ = false;
  std::shared_ptr<VideoClip> found;
  std::string error;
  if (source == VideoSource::VideoClip) {
    found = clip;
    if (!found) error = "VideoPlayer has no clip to play.";
  } else {
    {
      urls.With([&](auto& clips) {
        auto it = clips.find(url);
        if (it != clips.end()) found = it->second;
      });
    }
    if (!found) {
      std::string path = url.starts_with("file://") ? url.substr(7) : url;
      // Only local files play without a registered address.
      bool remote = url.find("://") != std::string::npos && !url.starts_with("file://");
      std::ifstream in;
      if (!remote) in.open(path, std::ios::binary);
      if (remote || !in) {
        error = "Cannot read file: " + url;
      } else {
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
          found = VideoClip::FromMp4(bytes, path);
        } catch (const std::exception& e) {
          error = std::string("Cannot play ") + url + ": " + e.what();
        }
      }
    }
  }
  if (!found) {
    wantPlay_ = false;
    errorReceived.Invoke(this, error);
    return;
  }
  current_ = std::move(found);
  prepared_ = true;
  time_ = std::min(time_, current_->length());
  prepareCompleted.Invoke(this);
  DrawFrame();
  if (wantPlay_ && !playing_) {
    playing_ = true;
    started.Invoke(this);
  }
}

void VideoPlayer::Update() {
  if (preparing_) {
    FinishPrepare();
    return;
  }
  if (!playing_ || !current_) return;
  time_ += Time::unscaledDeltaTime() * playbackSpeed;
  double length = current_->length();
  if (time_ >= length) {
    loopPointReached.Invoke(this);
    if (isLooping && length > 0) {
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;
    }
  }
  DrawFrame();
}

// A frame of the simulated decoder: a flat grey that changes with the frame number.
void VideoPlayer::DrawFrame() {
  if (!targetTexture) return;
  int64_t f = frame();
  if (f == drawnFrame_) return;
  drawnFrame_ = f;
  float shade = static_cast<float>((f < 0 ? 0 : f) % 256) / 255.0f;
  targetTexture->Clear(Color(shade, shade, shade, 1));
}

}  // namespace Engine
