#pragma once
// Pictures drawn by code: filled shapes with edges smoothed over one pixel, painted one over the
// other into an RGBA picture (or cut out of it), for the theme's icons, characters and backdrop.
//
//   PixelPainter p(128, 128);
//   p.Circle({64, 64}, 40, Engine::Color::white());
//   p.SetCutting(true);
//   p.Circle({64, 64}, 20, {});   // a ring
//   auto sprite = Engine::Sprite::FromTexture(p.ToTexture());
//
// Coordinates are pixels from the bottom left with y up, as textures count them; a pixel's centre
// is at (x + 0.5, y + 0.5).
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace EngineCore::UI {

class PixelPainter {
 public:
  // A transparent picture; ArgumentOutOfRangeException for a side below 1 or over 4096.
  PixelPainter(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // While cutting, shapes take away what is beneath them (their colour is ignored).
  void SetCutting(bool cutting) { cutting_ = cutting; }

  // The whole picture from `bottom` to `top`, painted over what is there.
  void VerticalGradient(Engine::Color bottom, Engine::Color top);
  void Circle(Engine::Vector2 centre, float radius, Engine::Color color);
  // An ellipse of half-axes `radii`, turned `degrees` anticlockwise about its centre.
  void Ellipse(Engine::Vector2 centre, Engine::Vector2 radii, Engine::Color color, float degrees = 0);
  void RoundedBox(Engine::Rect box, float radius, Engine::Color color);
  // A polygon of three or more corners, either winding; fewer paint nothing.
  void Polygon(std::span<const Engine::Vector2> corners, Engine::Color color);
  // A stroke `width` wide with round ends.
  void Line(Engine::Vector2 from, Engine::Vector2 to, float width, Engine::Color color);
  // A stroke along the circle from `fromDegrees` anticlockwise to `toDegrees`, with round ends.
  void Arc(Engine::Vector2 centre, float radius, float width, float fromDegrees, float toDegrees,
           Engine::Color color);

  // The picture with straight alpha, row by row from the bottom.
  std::vector<Engine::Color32> Pixels() const;
  Engine::Color32 PixelAt(int x, int y) const;
  // A bilinear, clamped texture of the picture.
  std::shared_ptr<Engine::Texture2D> ToTexture() const;

 private:
  struct Box {
    float x0, y0, x1, y1;
  };
  // Paints `color` where `distance` (signed, negative inside, in pixels) says, within `bounds`.
  template <typename Distance>
  void Paint(Box bounds, Engine::Color color, Distance distance);
  void Blend(int index, Engine::Color color, float coverage);

  int width_, height_;
  bool cutting_ = false;
  // Premultiplied RGBA, row by row from the bottom.
  std::vector<float> pixels_;
};

}  // namespace EngineCore::UI
