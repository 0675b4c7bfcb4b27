// A video file through the player's whole path: the container opened and probed, then pictures
// and sound decoded on the worker, pictures converted into a texture and sound taken as the mix
// takes it. A clear error or the end, within bounded time and memory; never a crash or a hang.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/VideoClip.h"
#include "platform/assets/VideoSource.h"
#include "platform/audio/VideoDecoder.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
  try {
    auto clip = Engine::VideoClip::FromFile(*bytes, "fuzz");
    if (clip->width() <= 0 || clip->height() <= 0 || clip->length() < 0) __builtin_trap();
  } catch (const Engine::InvalidDataException&) {
    return 0;
  }
  Engine::VideoDecoder decoder([bytes] { return std::make_unique<Engine::MemoryVideoSource>(bytes); }, "fuzz",
                               48000);
  Engine::RenderTexture target(16, 9);
  std::vector<float> mix(2 * 4800);
  double clock = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!decoder.failed() && !decoder.drained() && std::chrono::steady_clock::now() < deadline) {
    clock += 0.1;
    decoder.DrawDue(clock, &target);
    decoder.TakeAudio(mix, 4800, 1.0, 1.0f);
    if (!decoder.ready()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (decoder.failed() && decoder.error().empty()) __builtin_trap();
  return 0;
}
