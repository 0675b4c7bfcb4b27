#pragma once
// A texture that cameras and the compositor draw into: RGBA pixels, bottom row first.
// `active` is what ReadPixels reads from.
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

class RenderTexture : public Texture {
 public:
  // ArgumentOutOfRangeException for a size below 1 or over 16384.
  RenderTexture(int width, int height, int depth = 0);
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  AssetType Type() const override { return AssetType::RenderTexture; }

  static PerWorld<std::shared_ptr<RenderTexture>> active;

  int depth() const { return depth_; }
  bool Create() { return true; }
  bool IsCreated() const { return !IsDestroyed(); }
  void Release();

  std::span<uint8_t> pixels() { return pixels_; }
  std::span<const uint8_t> pixels() const { return pixels_; }
  void Clear(Color color);
  // Marks the pixels as changed after drawing into pixels().
  void MarkDrawn() { ++drawVersion_; }
  std::shared_ptr<const std::vector<uint8_t>> DrawnPixels() const override;

 private:
  void ReleaseContent() override { pixels_.clear(); }
  int depth_;
  std::vector<uint8_t> pixels_;
};

}  // namespace Engine
