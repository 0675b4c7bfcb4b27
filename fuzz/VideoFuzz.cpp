// Video metadata from a bundle: the container probe, and the JSON description of a ".meta.json".
// A clip with a finite length, a size and rate of 0 or more, or a clear error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/VideoClip.h"
#include "platform/runtime/Errors.h"

namespace {
void Check(const Engine::VideoClip& clip) {
  if (!std::isfinite(clip.length()) || clip.length() < 0 || clip.width() < 0 || clip.height() < 0 ||
      !std::isfinite(clip.frameRate()) || clip.frameRate() < 0)
    __builtin_trap();
  (void)clip.frameCount();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  try {
    Check(*Engine::VideoClip::FromFile(std::vector<uint8_t>(data, data + size), "fuzz"));
  } catch (const Engine::InvalidDataException&) {
  }
  auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  try {
    Check(*Engine::VideoClip::FromJson(json, "fuzz"));
  } catch (const Engine::FormatException&) {
  }
  return 0;
}
