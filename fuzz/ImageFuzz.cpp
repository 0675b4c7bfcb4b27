// PNG and JPEG decoding as bundles and downloads meet it: the header probe, the pixel decode and
// a texture loaded from the bytes. Anything but a clear error or a picture within the limits is a bug.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  // Small limits keep each run quick; the checks are the same at any size.
  static Engine::ScopedImageLimits limits({1024, 256 * 1024});
  std::span<const uint8_t> bytes(data, size);
  try {
    auto info = Engine::ImageCodec::Probe(bytes);
    auto image = Engine::ImageCodec::Decode(bytes);
    if (image.info.width != info.width || image.info.height != info.height ||
        image.rgba.size() != size_t(info.width) * info.height * 4)
      __builtin_trap();
  } catch (const Engine::InvalidDataException&) {
  }
  Engine::Texture2D texture(1, 1);
  if (texture.LoadImage(bytes) && (texture.width() < 1 || texture.height() < 1)) __builtin_trap();
  return 0;
}
