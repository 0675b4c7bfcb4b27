/*
 * Plays interleaved stereo floats through an SDL audio device by way of a queue guarded by one
 * mutex. `Open` starts the device and hands out the object; from then on `Write` appends at the
 * queue's end on the caller's thread, while SDL's audio thread calls `Callback`, which has `Fill`
 * take sound from `head_` onward. `Fill` only advances `head_`; the samples it has used are erased
 * at the next `Write`.
 */
#include "platform/window/SoundOutput.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/runtime/Log.h"

namespace Engine {

namespace {

// Sound libraries write their own error lines to stderr while SDL probes them (ALSA's "ALSA lib
// ..." without a card); SDL's error text says what failed in one line, so those are dropped.
class StderrSilenced {
 public:
  // Points descriptor 2 at /dev/null for the whole process, so other threads' error lines are lost
  // too while this object lives. Flushing first sends text already buffered to the real stderr.
  StderrSilenced() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~StderrSilenced() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StderrSilenced(const StderrSilenced&) = delete;
  StderrSilenced& operator=(const StderrSilenced&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::shared_ptr<SoundOutput> SoundOutput::Open() {
  std::optional<StderrSilenced> silenced(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silenced.reset();
    Log::Warning(std::string("No sound device, the app stays silent: ") + SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<SoundOutput> output(new SoundOutput());
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SoundOutput::Callback;
  want.userdata = output.get();
  // SDL converts to whatever the device takes; the frequency may differ and the mixer follows it.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  // stderr comes back before the check, so that a warning written there is seen.
  silenced.reset();
  if (output->device_ == 0) {
    Log::Warning(std::string("No sound device, the app stays silent: ") + SDL_GetError());
    // With `device_` at 0 the destructor returns early, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  output->rate_ = have.freq > 0 ? have.freq : 48000;
  output->deviceFrames_ = have.samples > 0 ? have.samples : 1024;
  // SDL opens devices paused: the callback first runs after this call, when `rate_` and
  // `deviceFrames_` are already set.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SoundOutput::~SoundOutput() {
  if (device_ == 0) return;
  // Closing waits for a running callback, so it never sees this object half destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Write(std::span<const float> stereo) {
  std::lock_guard lock(mutex_);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
  head_ = 0;
  queue_.insert(queue_.end(), stereo.begin(), stereo.end());
  // At 48000 Hz this is 0.25 * 48000 * 2 = 24000 floats. The count is even, so trimming a queue of
  // whole frames keeps left and right in place.
  auto limit = static_cast<std::size_t>(kMaxQueuedSeconds * rate_) * 2;
  if (queue_.size() > limit)
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queue_.size() - limit));
}

void SoundOutput::Fill(std::span<float> out) {
  std::lock_guard lock(mutex_);
  std::size_t n = std::min(out.size(), queue_.size() - head_);
  std::copy_n(queue_.begin() + static_cast<std::ptrdiff_t>(head_), n, out.begin());
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
  head_ += n;
  played_ += out.size() / 2;
}

// `framesQueued` takes the mutex itself, so it must not be held here. A full queue at 48000 Hz
// gives (12000 + 1024) / 48000, about 0.27 s.
double SoundOutput::latency() const {
  return static_cast<double>(framesQueued() + static_cast<std::size_t>(deviceFrames_)) / rate_;
}

uint64_t SoundOutput::framesPlayed() const {
  std::lock_guard lock(mutex_);
  return played_;
}

std::size_t SoundOutput::framesQueued() const {
  std::lock_guard lock(mutex_);
  return (queue_.size() - head_) / 2;
}

void SoundOutput::Callback(void* self, uint8_t* stream, int bytes) {
  static_cast<SoundOutput*>(self)->Fill(
      std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace Engine
