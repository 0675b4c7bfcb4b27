#pragma once
// A small software compositor: draws textures, sprites, filled shapes and brush stamps into an
// RGBA buffer (bottom row first, like textures) with straight-alpha "over" blending, and renders
// a scene's canvases (images, raw images, texts as glyph boxes) and sprite renderers, so that a
// scene can be saved as a PNG and painting works on real pixels. Masks are not applied.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/Component.h"

namespace Engine {

class Camera;

// A sprite drawn in the world, seen by cameras.
class SpriteRenderer : public Behaviour {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
};

class Compositor {
 public:
  // ArgumentOutOfRangeException for a size below 1 or over 16384.
  Compositor(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  std::span<uint8_t> pixels() { return pixels_; }
  std::span<const uint8_t> pixels() const { return pixels_; }

  void Clear(Color color);
  Color32 GetPixel(int x, int y) const;
  // `dest` in pixels from the bottom-left; `uv` the part of the texture (0..1).
  void DrawTexture(const Texture& texture, Rect dest, Rect uv, Color tint);
  void DrawSprite(const Sprite& sprite, Rect dest, Color tint, bool flipX = false, bool flipY = false);
  // The brush's pixels (× tint) centred on `center`, `size` pixels wide and high.
  void Stamp(const Texture& brush, Vector2 center, Vector2 size, Color tint);
  void FillRect(Rect rect, Color color);
  void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);

  // Every canvas shown on the screen (overlay canvases, and camera canvases of `camera` or the
  // main camera) and the sprite renderers the camera sees, in drawing order; only objects below
  // `root` when it is given. The buffer should have the screen's (or the camera's target) size.
  void RenderScene(const Camera* camera = nullptr, const Transform* root = nullptr);

  std::shared_ptr<Texture2D> ToTexture() const;
  std::vector<uint8_t> EncodeToPNG() const;
  void CopyTo(RenderTexture& target) const;

 private:
  void Blend(uint8_t* dst, float r, float g, float b, float a);
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

// Renders a camera's view (the objects below `root`, or all) into its target texture.
void RenderCamera(const Camera& camera, const Transform* root = nullptr);

// Screenshots of the current scene.
class ScreenCapture {
 public:
  // The screen as drawn now (Screen::width x Screen::height).
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  // Writes the PNG at the end of the current frame (at once outside a frame).
  static void CaptureScreenshot(const std::string& path);
};

}  // namespace Engine
