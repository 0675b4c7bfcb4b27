#pragma once
// Decodes a video ahead of its playback on a worker thread: the worker opens the source (see
// VideoContainer), decodes pictures into a bounded queue and the sound, resampled to stereo
// floats at the mixer's rate, into a bounded ring; it waits while both are full and goes on as the
// player takes from them. The player (main thread) takes the sound for the mix, which sets the
// clock, and asks for the picture due at the clock: pictures due earlier are dropped, never drawn
// out of order. A picture is converted into the target texture on the main thread.
// Failures (the source's words, damaged data, a frame size over VideoLimits) end the worker and
// are read with error().
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>

struct SwsContext;

namespace Engine {

class RenderTexture;
class VideoByteSource;

class VideoDecoder {
 public:
  using SourceOpener = std::function<std::unique_ptr<VideoByteSource>()>;

  struct Info {
    double length = 0;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    bool hasAudio = false;
  };

  // Pictures queued before the worker waits, and the bytes they may hold at most.
  static constexpr std::size_t kQueuedPictures = 8;
  static constexpr std::size_t kMaxQueuedPictures = 32;
  static constexpr std::size_t kQueuedPictureBytes = 48u << 20;
  static constexpr std::size_t kMaxQueuedPictureBytes = 128u << 20;
  // Seconds of sound decoded ahead: enough to start, enough to wait, the most.
  static constexpr double kStartAudioSeconds = 0.5;
  static constexpr double kAheadAudioSeconds = 1.0;
  static constexpr double kMaxAudioSeconds = 4.0;

  // Starts the worker; `name` goes into error texts. `sampleRate` 0 decodes no sound.
  VideoDecoder(SourceOpener open, std::string name, int sampleRate);
  // Stops the worker (ending a wait on the source) and joins it.
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opened, the first picture decoded and enough sound to start (or the end reached).
  bool ready() const;
  bool failed() const;
  std::string error() const;
  Info info() const;
  int sampleRate() const { return sampleRate_; }

  // Drops what is queued and decodes from `seconds`.
  void Seek(double seconds);

  // Converts into `target` (when given) the latest picture due at `clock` seconds, dropping the
  // ones due before it; with `next`, the first queued picture whatever its time. True when a
  // picture was taken.
  bool DrawDue(double clock, RenderTexture* target, bool next = false);
  // Time of the first queued picture; negative when none.
  double nextPictureTime() const;
  // The worker waits for the player to take pictures.
  bool picturesFull() const;

  // Adds up to `frames` stereo frames of sound (read at `speed` clip frames per frame) times
  // `gain` into `out` and takes them from the ring; with an empty `out` only takes them. Returns
  // the frames delivered (fewer when the ring runs dry).
  int TakeAudio(std::span<float> out, int frames, double speed, float gain);
  // Clip time of the next sound sample; negative while none is known since the start or a seek.
  double audioTime() const;
  bool audioBuffered() const;

  // The demuxer reached the end and every picture and sample has been taken.
  bool drained() const;
  bool atEnd() const;
  // Clip time of the end of the last picture or sample (known at the end).
  double endTime() const;
  uint64_t droppedPictures() const;
  uint64_t drawnPictures() const { return drawn_; }

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
  int sampleRate_;
  SwsContext* sws_ = nullptr;
  int swsColorspace_ = -1;
  int swsRange_ = -1;
  uint64_t drawn_ = 0;
};

}  // namespace Engine
