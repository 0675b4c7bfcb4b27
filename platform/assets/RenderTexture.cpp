#include "platform/assets/RenderTexture.h"

#include "platform/runtime/Errors.h"

namespace Engine {

PerWorld<std::shared_ptr<RenderTexture>> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height, int depth) : Texture("", width, height), depth_(depth) {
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
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  ++drawVersion_;
}

std::shared_ptr<const std::vector<uint8_t>> RenderTexture::DrawnPixels() const {
  return std::make_shared<const std::vector<uint8_t>>(pixels_);
}

}  // namespace Engine
