#pragma once
// A video player with a simulated decoder: it prepares a clip (or a clip file named by a URL),
// learns the length from the clip's metadata, advances the playback time with the frame clock
// and draws a frame into the target texture whenever the frame number changes.
// Events: prepareCompleted, started, loopPointReached (each time the end is reached), errorReceived.
#include <memory>
#include <string>

#include "platform/assets/RenderTexture.h"
#include "platform/assets/VideoClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Signal.h"

namespace Engine {

enum class VideoSource { VideoClip = 0, Url = 1 };

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer() = default;
  VideoPlayer(const VideoPlayer& other);

  VideoSource source = VideoSource::VideoClip;
  std::shared_ptr<VideoClip> clip;
  // A local file ("file:///a/b.mp4" or a plain path) or an address registered with RegisterUrl.
  std::string url;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1.0f;
  std::shared_ptr<RenderTexture> targetTexture;

  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Prepares first when needed; plays once prepared.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return prepared_ && !playing_ && wantPlay_; }

  double time() const { return time_; }
  // Seeks (clamped to 0..length once the length is known).
  void SetTime(double seconds);
  // 0 until prepared.
  double length() const { return prepared_ && current_ ? current_->length() : 0; }
  int64_t frame() const;
  uint64_t frameCount() const { return prepared_ && current_ ? current_->frameCount() : 0; }
  double frameRate() const { return prepared_ && current_ ? current_->frameRate() : 0; }

  Signal<VideoPlayer*> prepareCompleted;
  Signal<VideoPlayer*> started;
  Signal<VideoPlayer*> loopPointReached;
  Signal<VideoPlayer*, const std::string&> errorReceived;

  // Clips for network addresses (the stand-in of streaming).
  static void RegisterUrl(const std::string& url, std::shared_ptr<VideoClip> clip);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { playing_ = false; }

 private:
  void FinishPrepare();
  void DrawFrame();

  std::shared_ptr<VideoClip> current_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool wantPlay_ = false;
  double time_ = 0;
  int64_t drawnFrame_ = -1;
};

}  // namespace Engine
