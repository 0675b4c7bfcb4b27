/*
 * Keeps a texture's pixels in ordinary memory, four bytes each, for drawing code to fill through
 * pixels(). Release and Clear rewrite the buffer and raise drawVersion_, as MarkDrawn does after
 * drawing from outside.
 */
#include "platform/assets/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/Errors.h"

namespace Engine {

PerWorld<std::shared_ptr<RenderTexture>> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height, int depth) : Texture("", width, height), depth_(depth) {
  // Refuses negative sides before the cast to size_t could make them huge, and caps the buffer at
  // 1 GiB.
  if (width < 1 || width > 16384) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height < 1 || height > 16384) throw ArgumentOutOfRangeException("height", std::to_string(height));
  pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
  return std::make_shared<RenderTexture>(width, height, depth);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (texture) texture->Release();
}

void RenderTexture::Release() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  ++drawVersion_;
}

void RenderTexture::Clear(Color color) {
  Color32 c(color);
  const uint8_t pixel[4] = {c.r, c.g, c.b, c.a};
  // One pixel written, then the filled part copied over the rest, doubling each time.
  const size_t size = pixels_.size() - pixels_.size() % 4;
  if (size > 0) {
    std::memcpy(pixels_.data(), pixel, 4);
    // With 12 bytes, 4 are copied, then min(8, 4) = 4. Source and target never overlap, as memcpy
    // requires.
    for (size_t filled = 4; filled < size; filled *= 2)
      std::memcpy(pixels_.data() + filled, pixels_.data(), std::min(filled, size - filled));
  }
  ++drawVersion_;
}

std::shared_ptr<const std::vector<uint8_t>> RenderTexture::DrawnPixels() const {
  // A copy, so later drawing leaves it unchanged.
  return std::make_shared<const std::vector<uint8_t>>(pixels_);
}

}  // namespace Engine
