/*
 * Plays a video on the main thread, either through a VideoDecoder or, for a clip without data, as
 * a simulated clock that paints grey frames. Prepare only raises a flag; the next Update chooses
 * between the two, and later Updates advance time_ and draw. With sound, the audio system pulls
 * samples through Feed and the position it reaches drives time_; without it, frame time does.
 * After a start, seek or loop, showNext_ holds the clock and the sound until the first new picture
 * has been taken.
 */
#include "platform/audio/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/assets/VideoSource.h"
#include "platform/audio/VideoDecoder.h"
#include "platform/audio/VideoStream.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {
// Simulated videos answering for addresses, per world.
LockedPerWorld<std::map<std::string, std::shared_ptr<VideoClip>>> urls;

bool IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}
}  // namespace

// The player's sound, mixed by the audio system; taking it moves the clock.
class VideoPlayer::Feed : public AudioFeed {
 public:
  explicit Feed(VideoPlayer* player) : player_(player) {}
  // Runs when the audio system mixes. Returning early takes nothing from the decoder, so pausing
  // or disabling the player also stops the sound's clock.
  void MixInto(std::span<float> out, int frames, int rate) override {
    VideoPlayer& p = *player_;
    // A seek's first picture comes before its sound.
    if (!p.decoder_ || !p.prepared_ || !p.playing_ || p.showNext_ || !p.isActiveAndEnabled() || rate <= 0)
      return;
    // Ring frames to advance per output frame. A decoder rate of 48000 mixed at 24000 with speed 1
    // gives 2. A negative speed becomes 0, for which TakeAudio delivers nothing.
    double step = static_cast<double>(std::max(0.0f, p.playbackSpeed)) * p.decoder_->sampleRate() / rate;
    p.decoder_->TakeAudio(out, frames, step, out.empty() ? 0.0f : p.Gain());
  }

 private:
  VideoPlayer* player_;
};

VideoPlayer::VideoPlayer() = default;

// Copies the settings only. Decoder, feed and playback state are left out: a feed points at its
// own player and cannot be shared, so the copy has to prepare for itself.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      source(other.source),
      clip(other.clip),
      url(other.url),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      playbackSpeed(other.playbackSpeed),
      targetTexture(other.targetTexture),
      audioOutputMode(other.audioOutputMode),
      targetAudio_(other.targetAudio_),
      directVolume_(other.directVolume_),
      directMute_(other.directMute_) {}

VideoPlayer::~VideoPlayer() { Release(); }

void VideoPlayer::OnDestroy() { Release(); }

// The feed leaves the audio system before it is destroyed, so that no mix can call into it
// afterwards, and goes before the decoder it reads from. Destroying the decoder joins its worker.
// A repeated call, as from OnDestroy and then the destructor, finds nothing left to do.
void VideoPlayer::Release() {
  if (feed_) AudioSystem::RemoveFeed(feed_.get());
  feed_.reset();
  decoder_.reset();
}

// A second clip for the same address replaces the first. The lookup happens in Update, so
// registering after Prepare but before the next Update still counts.
void VideoPlayer::RegisterUrl(const std::string& address, std::shared_ptr<VideoClip> video) {
  urls.With([&](auto& clips) { clips[address] = std::move(video); });
}

void VideoPlayer::Awake() {
  if (playOnAwake) Play();
}

// Opens nothing yet, so the source, clip or address can still be changed until the next Update.
void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
}

// Whether the source set now is decoded (a file's bytes, a file or an address), and the
// registered clip of an address.
static bool PlayerSourceDecodes(const VideoPlayer& p, std::shared_ptr<VideoClip>& registered) {
  if (p.source == VideoSource::VideoClip) return p.clip && p.clip->data();
  urls.With([&](auto& clips) {
    if (auto it = clips.find(p.url); it != clips.end()) registered = it->second;
  });
  // An address with no registered clip is left to the decoder, which opens it as a file or over
  // the network; a registered clip without data is simulated.
  return !registered || registered->data();
}

// Chooses how the source is opened and starts the worker. The openers run on the worker thread, so
// they capture copies of the data or address and never this player.
void VideoPlayer::StartDecoder(const std::shared_ptr<VideoClip>& registered) {
  VideoDecoder::SourceOpener open;
  std::string name;
  const std::shared_ptr<VideoClip>& withData = source == VideoSource::VideoClip ? clip : registered;
  if (withData) {
    name = withData->originalPath().empty() ? withData->name() : withData->originalPath();
    open = [data = withData->data()] { return std::make_unique<MemoryVideoSource>(data); };
  } else if (IsWebAddress(url)) {
    name = url;
    open = [address = url] { return std::make_unique<HttpVideoSource>(address); };
  } else if (url.find("://") != std::string::npos && !url.starts_with("file://")) {
    name = url;
    // The throw happens on the worker, which stores the text as its failure; UpdateDecoded then
    // reports it like any other error.
    open = [address = url]() -> std::unique_ptr<VideoByteSource> {
      throw IOException("Cannot play " + address + ": only local files and http or https addresses play.");
    };
  } else {
    std::string path = url.starts_with("file://") ? url.substr(7) : url;
    name = path;
    // A missing file fails at once.
    std::shared_ptr<std::unique_ptr<VideoByteSource>> file;
    try {
      // Opened here rather than in the opener. std::function needs a copyable callable and a
      // unique_ptr is not one, hence the shared holder; the source is moved out of it, so this
      // opener yields it only once.
      file = std::make_shared<std::unique_ptr<VideoByteSource>>(std::make_unique<FileVideoSource>(path));
    } catch (const IOException& e) {
      Fail(e.what());
      return;
    }
    open = [file] { return std::move(*file); };
  }
  int rate = audioOutputMode == VideoAudioOutputMode::None ? 0 : AudioSystem::outputSampleRate();
  decoder_ = std::make_unique<VideoDecoder>(std::move(open), std::move(name), rate);
  if (!feed_) {
    feed_ = std::make_unique<Feed>(this);
    AudioSystem::AddFeed(feed_.get());
  }
}

// The wish to play is remembered, so a call before preparation is complete starts playback when it
// completes. Calling it while already playing does not raise `started` again.
void VideoPlayer::Play() {
  wantPlay_ = true;
  if (prepared_) {
    if (!playing_) {
      playing_ = true;
      started.Invoke(this);
    }
  } else {
    Prepare();
  }
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  Release();
  playing_ = false;
  wantPlay_ = false;
  prepared_ = false;
  preparing_ = false;
  showNext_ = false;
  pendingSeek_ = -1;
  time_ = 0;
  drawnFrame_ = -1;
}

// Before preparation the position is only stored, because there is no decoder to seek and no
// length to clamp to. Afterwards the decoder seeks, and showNext_ lets the new picture appear even
// while paused.
void VideoPlayer::SetTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  time_ = std::max(0.0, seconds);
  if (prepared_ && current_ && current_->length() > 0) time_ = std::min(time_, current_->length());
  if (!prepared_) {
    pendingSeek_ = time_;
  } else if (decoder_) {
    decoder_->Seek(time_);
    showNext_ = true;
  }
}

int64_t VideoPlayer::frame() const {
  if (!prepared_ || !current_ || current_->frameRate() <= 0) return -1;
  // At 25 frames per second, 1.5 s gives floor(37.5) = 37.
  return static_cast<int64_t>(std::floor(time_ * current_->frameRate()));
}

void VideoPlayer::SetTargetAudioSource(uint16_t track, AudioSource* audio) {
  if (track == 0) targetAudio_ = audio;
}

AudioSource* VideoPlayer::GetTargetAudioSource(uint16_t track) const {
  return track == 0 ? targetAudio_.Get() : nullptr;
}

void VideoPlayer::SetDirectAudioVolume(uint16_t track, float volume) {
  if (track == 0) directVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void VideoPlayer::SetDirectAudioMute(uint16_t track, bool mute) {
  if (track == 0) directMute_ = mute;
}

uint64_t VideoPlayer::droppedFrames() const { return decoder_ ? decoder_->droppedPictures() : 0; }
uint64_t VideoPlayer::drawnFrames() const { return decoder_ ? decoder_->drawnPictures() : 0; }

// Factor for the samples being mixed. A gain of 0 only silences them: the feed still takes the
// sound, so a muted video keeps its clock.
float VideoPlayer::Gain() const {
  float listener = *AudioListener::volume;
  switch (audioOutputMode) {
    case VideoAudioOutputMode::Direct:
      return directMute_ ? 0.0f : directVolume_ * listener;
    case VideoAudioOutputMode::AudioSource: {
      AudioSource* audio = targetAudio_.Get();
      // With no source assigned, one on the same object is used. GetComponent is called through a
      // const_cast because this method is const.
      if (!audio) audio = const_cast<VideoPlayer*>(this)->GetComponent<AudioSource>();
      if (!audio || audio->mute || !audio->isActiveAndEnabled()) return 0.0f;
      float gain = audio->volume() * listener;
      if (audio->outputAudioMixerGroup) gain *= audio->outputAudioMixerGroup->Gain();
      return gain;
    }
    default:
      return 0.0f;
  }
}

// All state is reset before the event is raised, so a handler can call Play or Prepare again
// without its change being overwritten. The decoder is gone once this returns, and callers must
// return too.
void VideoPlayer::Fail(const std::string& error) {
  Release();
  preparing_ = false;
  prepared_ = false;
  playing_ = false;
  wantPlay_ = false;
  errorReceived.Invoke(this, error);
}

// Completes preparation for a simulated clip, with no decoder involved. A missing clip or address
// ends in errorReceived and leaves the player unprepared.
void VideoPlayer::FinishPrepare() {
  preparing_ = false;
  std::shared_ptr<VideoClip> found;
  std::string error;
  if (source == VideoSource::VideoClip) {
    found = clip;
    if (!found) error = "VideoPlayer has no clip to play.";
  } else {
    urls.With([&](auto& clips) {
      auto it = clips.find(url);
      if (it != clips.end()) found = it->second;
    });
    if (!found) error = "Cannot play " + url + ": no video is registered for it.";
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
  // A handler of prepareCompleted may have called Play, which already raised `started`; testing
  // playing_ keeps it from being raised twice.
  if (wantPlay_ && !playing_) {
    playing_ = true;
    started.Invoke(this);
  }
}

void VideoPlayer::Update() {
  if (preparing_ && !decoder_) {
    std::shared_ptr<VideoClip> registered;
    if (PlayerSourceDecodes(*this, registered))
      StartDecoder(registered);
    else
      FinishPrepare();
    // The new decoder, or the error from starting it, is left for the next Update; a simulated
    // clip has already drawn its first frame.
    return;
  }
  if (decoder_) {
    UpdateDecoded();
    return;
  }
  if (!playing_ || !current_) return;
  time_ += Time::unscaledDeltaTime() * playbackSpeed;
  double length = current_->length();
  if (time_ >= length) {
    loopPointReached.Invoke(this);
    if (isLooping && length > 0) {
      // Keeps the overshoot: at length 10, a time of 10.3 goes on from 0.3.
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;
    }
  }
  DrawFrame();
}

// One step for a decoded video: report a failure, finish preparing, or advance the clock and draw
// what is due.
void VideoPlayer::UpdateDecoded() {
  if (decoder_->failed()) {
    Fail(decoder_->error());
    return;
  }
  if (preparing_) {
    if (!decoder_->ready()) {
      DrawActivity::Quiet();
      return;
    }
    preparing_ = false;
    prepared_ = true;
    VideoDecoder::Info info = decoder_->info();
    // Built from what the decoder found in the stream, so length() and frame() work for addresses
    // and files as well.
    current_ = std::make_shared<VideoClip>(clip && source == VideoSource::VideoClip ? clip->name() : url,
                                           info.length, info.width, info.height, info.frameRate);
    // A position set before preparation is applied now that the length is known. Position 0 needs
    // no seek, because the decoder starts there.
    if (pendingSeek_ >= 0) {
      time_ = info.length > 0 ? std::min(pendingSeek_, info.length) : pendingSeek_;
      if (time_ > 0) decoder_->Seek(time_);
      pendingSeek_ = -1;
    }
    showNext_ = true;
    DrawFrame();
    prepareCompleted.Invoke(this);
    // The handler may have called Stop, which releases the decoder, so both it and the wish to
    // play are tested again.
    if (decoder_ && wantPlay_ && !playing_) {
      playing_ = true;
      started.Invoke(this);
    }
    return;
  }
  if (!prepared_) return;
  if (!playing_) {
    if (!showNext_) DrawActivity::Quiet();
    // Still draws while paused, so a seek made during a pause shows its picture.
    DrawFrame();
    return;
  }
  const double before = time_;
  const bool audioOn = decoder_->info().hasAudio;
  const bool buffered = decoder_->audioBuffered();
  // A seek past the last picture has none to wait for.
  if (showNext_ && decoder_->atEnd() && decoder_->nextPictureTime() < 0) showNext_ = false;
  if (showNext_) {
    // The clock waits for the seek's first picture.
    DrawFrame();
    if (showNext_) DrawActivity::Quiet();
    return;
  }
  // Samples taken from the ring are heard later by the output latency: at audioTime 5.00 and
  // latency 0.05 the clock reads 4.95. The maximum keeps it from running backwards. With the ring
  // empty the clock holds, unless the end is reached or the picture queue is full; then frame time
  // drives it, so that the pictures can drain.
  if (audioOn && buffered && decoder_->audioTime() >= 0) {
    // The sound heard now is the clock.
    time_ = std::max(time_, decoder_->audioTime() - AudioSystem::outputLatency());
  } else if (audioOn && !buffered && !decoder_->atEnd() && !decoder_->picturesFull()) {
    // Waiting for the stream (or the seek): the clock holds.
  } else {
    time_ += Time::unscaledDeltaTime() * std::max(0.0f, playbackSpeed);
  }
  const double end = decoder_->endTime();
  // The end counts only when the worker has finished, the sound is used up, no picture is queued
  // and the clock has passed the last one, so the final picture stays for its full duration.
  if (decoder_->atEnd() && !decoder_->audioBuffered() && time_ >= end && decoder_->nextPictureTime() < 0) {
    ReachedEnd();
    return;
  }
  if (time_ == before && !showNext_ && decoder_->nextPictureTime() > time_) DrawActivity::Quiet();
  DrawFrame();
}

void VideoPlayer::ReachedEnd() {
  if (isLooping) {
    // The worker sleeps at the end of the file and this seek wakes it. showNext_ holds the clock
    // at 0 until the first picture is back.
    decoder_->Seek(0);
    time_ = 0;
    showNext_ = true;
  } else {
    playing_ = false;
    // The position ends at the container's length when that is known, otherwise at the end of what
    // was decoded.
    time_ = std::max(length(), decoder_->endTime());
    if (length() > 0) time_ = length();
  }
  loopPointReached.Invoke(this);
}

void VideoPlayer::DrawFrame() {
  if (decoder_) {
    bool next = showNext_ && decoder_->nextPictureTime() >= 0;
    // showNext_ is cleared only when a picture was really taken. A missing target texture does not
    // prevent that, so playback goes on without one.
    if (decoder_->DrawDue(time_, targetTexture.get(), next)) showNext_ = false;
    return;
  }
  // A frame of the simulated decoder: a flat grey that changes with the frame number.
  if (!targetTexture) return;
  int64_t f = frame();
  if (f == drawnFrame_) return;
  drawnFrame_ = f;
  // Frame 300 gives 300 % 256 = 44, a shade of about 0.17. An unknown frame (-1) is painted as
  // frame 0.
  float shade = static_cast<float>((f < 0 ? 0 : f) % 256) / 255.0f;
  targetTexture->Clear(Color(shade, shade, shade, 1));
}

}  // namespace Engine
