#pragma once
// A video player. A clip with a file's bytes, a local file or a streamed address (http or https,
// read through the platform's web transfers) is decoded by FFmpeg on a worker (VideoDecoder): the
// picture due at the clip's time goes into the target texture, the sound through the audio
// system (an audio source's volume, mute and mixer group, or straight to the output) and, while
// sound plays, its position is the clock the pictures follow. Preparing ends once enough is
// buffered; a stream that runs dry holds the clock until more arrives. A clip without a file
// (a length only: headless tests) or an address registered with RegisterUrl is simulated: the
// frame clock moves the time and a flat grey that changes with the frame is drawn.
// Events: prepareCompleted, started, loopPointReached (each time the end is reached),
// errorReceived (an unreadable, damaged, oversized, stalled or cut video; playback stops).
#include <memory>
#include <string>

#include "platform/assets/RenderTexture.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Signal.h"

namespace Engine {

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

class VideoDecoder;

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  VideoSource source = VideoSource::VideoClip;
  std::shared_ptr<VideoClip> clip;
  // A local file ("file:///a/b.mp4" or a plain path), an http(s) address, or an address
  // registered with RegisterUrl.
  std::string url;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1.0f;
  std::shared_ptr<RenderTexture> targetTexture;
  // AudioSource: through the target audio source (or the one on this object); Direct: to the
  // output at the direct volume; None: no sound decoded.
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;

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
  // Picture size once prepared.
  int width() const { return prepared_ && current_ ? current_->width() : 0; }
  int height() const { return prepared_ && current_ ? current_->height() : 0; }

  // The one sound track of a clip (track 0).
  void SetTargetAudioSource(uint16_t track, AudioSource* source);
  AudioSource* GetTargetAudioSource(uint16_t track) const;
  void SetDirectAudioVolume(uint16_t track, float volume);
  float GetDirectAudioVolume(uint16_t track) const { return track == 0 ? directVolume_ : 0; }
  void SetDirectAudioMute(uint16_t track, bool mute);
  bool GetDirectAudioMute(uint16_t track) const { return track == 0 && directMute_; }

  // Pictures dropped because they were late, and pictures drawn (decoded playback).
  uint64_t droppedFrames() const;
  uint64_t drawnFrames() const;

  Signal<VideoPlayer*> prepareCompleted;
  Signal<VideoPlayer*> started;
  Signal<VideoPlayer*> loopPointReached;
  Signal<VideoPlayer*, const std::string&> errorReceived;

  // Simulated clips for addresses (tests).
  static void RegisterUrl(const std::string& url, std::shared_ptr<VideoClip> clip);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { playing_ = false; }
  void OnDestroy() override;

 private:
  class Feed;
  void FinishPrepare();
  void StartDecoder(const std::shared_ptr<VideoClip>& simulated);
  void UpdateDecoded();
  void Fail(const std::string& error);
  void ReachedEnd();
  void DrawFrame();
  void Release();
  float Gain() const;

  std::shared_ptr<VideoClip> current_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::unique_ptr<Feed> feed_;
  Ref<AudioSource> targetAudio_;
  float directVolume_ = 1.0f;
  bool directMute_ = false;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool wantPlay_ = false;
  bool showNext_ = false;  // draw the first picture after a prepare or seek
  double time_ = 0;
  double pendingSeek_ = -1;
  int64_t drawnFrame_ = -1;
};

}  // namespace Engine
