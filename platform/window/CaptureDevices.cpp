#include "platform/window/CaptureDevices.h"

#include <SDL.h>

#include <algorithm>

#include "platform/runtime/Log.h"

namespace Engine {

SdlCaptureSource::SdlCaptureSource(std::string deviceName) : name_(std::move(deviceName)) {}

SdlCaptureSource::~SdlCaptureSource() { Close(); }

std::string SdlCaptureSource::Open(int frequency) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  SDL_AudioSpec want{}, have{};
  want.freq = frequency;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlCaptureSource::Callback;
  want.userdata = this;
  // No changes allowed: SDL converts the device's sound to this rate and format.
  device_ = SDL_OpenAudioDevice(name_.empty() ? nullptr : name_.c_str(), 1, &want, &have, 0);
  if (device_ == 0) {
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error.empty() ? "the device refused the recording" : error;
  }
  {
    std::lock_guard lock(mutex_);
    heard_.clear();
    rate_ = frequency;
  }
  SDL_PauseAudioDevice(device_, 0);
  return {};
}

void SdlCaptureSource::Close() {
  if (device_ == 0) return;
  // Closing waits for a running callback.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(mutex_);
  heard_.clear();
}

long SdlCaptureSource::Available() {
  std::lock_guard lock(mutex_);
  return static_cast<long>(heard_.size());
}

bool SdlCaptureSource::Lost() {
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void SdlCaptureSource::Read(std::span<float> out, int /*frequency*/) {
  std::lock_guard lock(mutex_);
  size_t n = std::min(out.size(), heard_.size());
  std::copy_n(heard_.begin(), n, out.begin());
  heard_.erase(heard_.begin(), heard_.begin() + static_cast<std::ptrdiff_t>(n));
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
}

void SdlCaptureSource::Callback(void* self, uint8_t* stream, int bytes) {
  auto* source = static_cast<SdlCaptureSource*>(self);
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
  std::lock_guard lock(source->mutex_);
  for (size_t i = 0; i < count; ++i) source->heard_.push_back(static_cast<float>(samples[i]) / 32768.0f);
  auto limit = static_cast<size_t>(kMaxQueuedSeconds * source->rate_);
  if (source->heard_.size() > limit)
    source->heard_.erase(source->heard_.begin(),
                         source->heard_.begin() + static_cast<std::ptrdiff_t>(source->heard_.size() - limit));
}

int CaptureDevices::Install() {
  std::vector<MicrophoneDevice> devices;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No microphone: the sound system did not start (") + SDL_GetError() +
                 "); the speaking activities cannot hear the child.");
    Microphone::SetDevices({});
    return 0;
  }
  int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 1);
    if (!name) continue;
    devices.push_back({name, kMinFrequency, kMaxFrequency, std::make_shared<SdlCaptureSource>(name)});
  }
  // A driver that lists no devices may still record on its default one.
  if (devices.empty() && count < 0) {
    SDL_AudioSpec format{};
    char* name = nullptr;
    if (SDL_GetDefaultAudioInfo(&name, &format, 1) == 0) {
      std::string shown = name ? name : "Default microphone";
      SDL_free(name);
      devices.push_back({shown, kMinFrequency, kMaxFrequency, std::make_shared<SdlCaptureSource>("")});
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (devices.empty()) Log::Warning("No microphone found: the speaking activities cannot hear the child.");
  int installed = static_cast<int>(devices.size());
  Microphone::SetDevices(std::move(devices));
  return installed;
}

}  // namespace Engine
