/*
 * Rasterises shapes into a float buffer by signed distance. Each shape method gives Paint a
 * bounding box and a function for the distance to its outline; Paint turns the distance at each
 * pixel centre into a coverage, and Blend mixes the colour in or, while cutting, removes what is
 * there. Calls take effect at once, so their order decides what lies on top. The buffer stays
 * premultiplied until PixelAt converts it for reading.
 */
#include "engine/widgets/PixelPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/Errors.h"

namespace EngineCore::UI {

using Engine::Color;
using Engine::Vector2;

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from p to the segment a-b.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float lengthSquared = dx * dx + dy * dy;
  // The clamp keeps the nearest point between a and b. A segment of no length takes t = 0, which
  // avoids dividing by zero and gives the distance to a.
  float t = lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0f, 1.0f) : 0;
  return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

PixelPainter::PixelPainter(int width, int height) : width_(width), height_(height) {
  if (width < 1 || width > 4096) throw Engine::ArgumentOutOfRangeException("width", std::to_string(width));
  if (height < 1 || height > 4096) throw Engine::ArgumentOutOfRangeException("height", std::to_string(height));
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0.0f);
}

// Cutting scales all four channels alike, so a partly cut pixel keeps its colour and loses only
// alpha. Otherwise this is "over" on premultiplied values: red at alpha 0.5 on opaque blue gives
// (0.5, 0, 0.5, 1).
void PixelPainter::Blend(int index, Color color, float coverage) {
  float* px = &pixels_[static_cast<std::size_t>(index) * 4];
  if (cutting_) {
    for (int c = 0; c < 4; ++c) px[c] *= 1 - coverage;
    return;
  }
  float a = std::clamp(color.a, 0.0f, 1.0f) * coverage;
  px[0] = std::clamp(color.r, 0.0f, 1.0f) * a + px[0] * (1 - a);
  px[1] = std::clamp(color.g, 0.0f, 1.0f) * a + px[1] * (1 - a);
  px[2] = std::clamp(color.b, 0.0f, 1.0f) * a + px[2] * (1 - a);
  px[3] = a + px[3] * (1 - a);
}

// Coverage falls from 1 at half a pixel inside the outline to 0 at half a pixel outside, and is
// 0.5 on it. The box is clipped to the picture, so shapes may lie partly or wholly outside.
template <typename Distance>
void PixelPainter::Paint(Box bounds, Color color, Distance distance) {
  // One pixel more on each side for the smoothed edge.
  int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)) - 1);
  int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x1)) + 1);
  int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y1)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float coverage = std::clamp(0.5f - distance(Vector2{x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      if (coverage > 0) Blend(y * width_ + x, color, coverage);
    }
}

void PixelPainter::VerticalGradient(Color bottom, Color top) {
  for (int y = 0; y < height_; ++y) {
    // A picture one row high takes the bottom colour; the division would be 0 / 0. While cutting,
    // the full coverage clears the whole picture.
    float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0;
    Color row = Color::Lerp(bottom, top, t);
    for (int x = 0; x < width_; ++x) Blend(y * width_ + x, row, 1);
  }
}

void PixelPainter::Circle(Vector2 c, float r, Color color) {
  Paint({c.x - r, c.y - r, c.x + r, c.y + r}, color, [&](Vector2 p) { return Length(p.x - c.x, p.y - c.y) - r; });
}

void PixelPainter::Ellipse(Vector2 c, Vector2 radii, Color color, float degrees) {
  // The lower limit keeps the divisions below finite for a zero radius.
  float rx = std::max(radii.x, 0.01f), ry = std::max(radii.y, 0.01f);
  float angle = degrees * Engine::Mathf::Deg2Rad, cs = std::cos(angle), sn = std::sin(angle);
  // The longer half-axis bounds the ellipse at every angle, so the box need not be turned.
  float reach = std::max(rx, ry);
  Paint({c.x - reach, c.y - reach, c.x + reach, c.y + reach}, color, [&](Vector2 p) {
    float dx = p.x - c.x, dy = p.y - c.y;
    // The point is turned back by the angle and scaled, so that the outline becomes the unit
    // circle.
    float u = (dx * cs + dy * sn) / rx, v = (-dx * sn + dy * cs) / ry;
    // The level set scaled by the nearer half-axis: exact on circles, close enough at the edge.
    return (Length(u, v) - 1) * std::min(rx, ry);
  });
}

void PixelPainter::RoundedBox(Engine::Rect box, float radius, Color color) {
  float hx = box.width / 2, hy = box.height / 2;
  // A radius over half the shorter side is cut down to it, which gives fully round ends.
  float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  Vector2 c{box.x + hx, box.y + hy};
  Paint({box.x, box.y, box.x + box.width, box.y + box.height}, color, [&](Vector2 p) {
    // q is measured from the box shrunk by r. For {10, 20, 80, 50} with r = 10, the point (90, 45)
    // gives q = (10, -15) and a distance of 10 - 10 = 0, on the edge.
    float qx = std::abs(p.x - c.x) - (hx - r), qy = std::abs(p.y - c.y) - (hy - r);
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  });
}

void PixelPainter::Polygon(std::span<const Vector2> corners, Color color) {
  if (corners.size() < 3) return;
  Box bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (auto v : corners) {
    bounds.x0 = std::min(bounds.x0, v.x), bounds.y0 = std::min(bounds.y0, v.y);
    bounds.x1 = std::max(bounds.x1, v.x), bounds.y1 = std::max(bounds.y1, v.y);
  }
  Paint(bounds, color, [&](Vector2 p) {
    float nearest = 1e30f;
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      Vector2 a = corners[i], b = corners[j];
      nearest = std::min(nearest, SegmentDistance(p, a, b));
      // Each edge crossed to the right of p flips the state, which makes the winding irrelevant.
      // The first test also rules out level edges, whose division would be by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

void PixelPainter::Line(Vector2 a, Vector2 b, float width, Color color) {
  // Taking half the width off the segment distance gives the round ends; equal end points give a
  // disc.
  float h = width / 2;
  Paint({std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h}, color,
        [&](Vector2 p) { return SegmentDistance(p, a, b) - h; });
}

void PixelPainter::Arc(Vector2 c, float radius, float width, float fromDegrees, float toDegrees, Color color) {
  float h = width / 2;
  float from = fromDegrees * Engine::Mathf::Deg2Rad;
  // An end below the start gives a sweep of 0 and only a dot: for 350 to 10 degrees, pass 370 as
  // the end. More than a full turn is cut to one.
  float sweep = std::clamp((toDegrees - fromDegrees) * Engine::Mathf::Deg2Rad, 0.0f, 2 * Engine::Mathf::PI);
  Vector2 start{c.x + radius * std::cos(from), c.y + radius * std::sin(from)};
  Vector2 end{c.x + radius * std::cos(from + sweep), c.y + radius * std::sin(from + sweep)};
  float reach = radius + h;
  Paint({c.x - reach, c.y - reach, c.x + reach, c.y + reach}, color, [&](Vector2 p) {
    float dx = p.x - c.x, dy = p.y - c.y;
    float angle = std::atan2(dy, dx) - from;
    // Wraps the angle into one turn counted from the start, so -90 degrees becomes 270 and can be
    // compared with the sweep.
    angle -= 2 * Engine::Mathf::PI * std::floor(angle / (2 * Engine::Mathf::PI));
    if (angle <= sweep) return std::abs(Length(dx, dy) - radius) - h;
    return std::min(Length(p.x - start.x, p.y - start.y), Length(p.x - end.x, p.y - end.y)) - h;
  });
}

// x and y must lie within the picture, as they index the buffer directly. Colour is divided by
// alpha to undo the premultiplying, and an empty pixel returns early because it has nothing to
// divide by.
Engine::Color32 PixelPainter::PixelAt(int x, int y) const {
  const float* px = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  float a = px[3];
  if (a <= 0) return {0, 0, 0, 0};
  return Engine::Color32(Color(px[0] / a, px[1] / a, px[2] / a, a));
}

std::vector<Engine::Color32> PixelPainter::Pixels() const {
  std::vector<Engine::Color32> out(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out[static_cast<std::size_t>(y) * width_ + x] = PixelAt(x, y);
  return out;
}

std::shared_ptr<Engine::Texture2D> PixelPainter::ToTexture() const {
  auto texture = Engine::Texture2D::Create(width_, height_, Engine::TextureFormat::RGBA32, false);
  // Clamping keeps filtering at one edge from mixing in pixels of the opposite edge.
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->SetPixels32(Pixels());
  texture->Apply(false);
  return texture;
}

}  // namespace EngineCore::UI
