// WAV decoding into a clip, as a bundle entry or a download meets it: a clip whose sample count,
// channels and rate agree, or InvalidDataException.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioCodec.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  try {
    auto clip = Engine::AudioCodec::DecodeWav({data, size}, "fuzz");
    if (!clip || clip->channels() < 1 || clip->frequency() < 1 || clip->samples() < 0) __builtin_trap();
    std::vector<float> some(std::size_t(clip->channels()) * std::min(clip->samples(), 64));
    if (!some.empty()) clip->GetData(some, 0);
  } catch (const Engine::InvalidDataException&) {
  }
  return 0;
}
