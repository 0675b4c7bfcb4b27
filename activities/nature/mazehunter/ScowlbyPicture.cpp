/*
 * Rasterises a figure in memory: for each pixel centre, Paint measures signed distances to circles
 * and strokes, turns them into soft coverage and layers colours from back to front. Coordinates
 * run from -1 to 1 on both axes, with y pointing up. The finished buffer goes to a texture, which
 * is wrapped in a sprite with a centred pivot.
 */
#include "activities/nature/mazehunter/ScowlbyPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/Math.h"

namespace MazeHunter {

namespace {

using Engine::Color;

// Coverage of an edge at signed distance `d` (negative inside), about a pixel wide.
float Inside(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

// Zero lies on the rim, so the min of two such distances joins shapes and the max keeps their
// overlap.
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Distance to the segment a-b, less `r` (a round-ended stroke).
float Stroke(float x, float y, float ax, float ay, float bx, float by, float r) {
  float dx = bx - ax, dy = by - ay;
  // t places the nearest point along the segment, 0 at a and 1 at b; the clamp gives the round
  // ends. The two ends must differ, or this divides by zero.
  float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - ax - t * dx, y - ay - t * dy) - r;
}

// Blends with straight alpha, so the weighted colours are divided by the resulting alpha. Half
// coverage of an opaque colour over nothing keeps that colour at alpha 0.5, and soft rims do not
// darken.
Color Over(Color below, Color above, float coverage) {
  float a = above.a * coverage;
  float out = a + below.a * (1 - a);
  // With both layers clear, mix would divide by zero.
  if (out <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * a + b * below.a * (1 - a)) / out; };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), out};
}

// The cloud's body: a row of puffs on a rounded base.
float Body(float x, float y) {
  float d = Circle(x, y, 0, -0.05f, 0.55f);
  d = std::min(d, Circle(x, y, -0.45f, -0.2f, 0.38f));
  d = std::min(d, Circle(x, y, 0.45f, -0.2f, 0.38f));
  d = std::min(d, Circle(x, y, -0.25f, 0.3f, 0.36f));
  d = std::min(d, Circle(x, y, 0.25f, 0.3f, 0.36f));
  return d;
}

// Later layers cover earlier ones, so the order of calls matters. Subtracting a margin from a
// distance grows the shape, which leaves each outline as a rim around the fill painted next.
Color Paint(float x, float y, float pixel) {
  const Color kOutline{0.16f, 0.1f, 0.24f, 1}, kCloud{0.47f, 0.38f, 0.62f, 1}, kShade{0.36f, 0.28f, 0.5f, 1},
      kHorn{0.98f, 0.78f, 0.3f, 1}, kWhite{1, 1, 1, 1}, kPupil{0.12f, 0.08f, 0.16f, 1},
      kCheek{0.85f, 0.45f, 0.6f, 1};
  Color c{0, 0, 0, 0};
  // Horns behind the puffs.
  for (float side : {-1.0f, 1.0f}) {
    float horn = Stroke(x, y, side * 0.3f, 0.55f, side * 0.42f, 0.86f, 0.07f);
    c = Over(c, kOutline, Inside(horn - 0.035f, pixel));
    c = Over(c, kHorn, Inside(horn, pixel));
  }
  // Kept for reuse: less 0.045 it swells for the outline, plus 0.06 it shrinks for the lighter
  // top, leaving a band of shade at the edge.
  float body = Body(x, y);
  c = Over(c, kOutline, Inside(body - 0.045f, pixel));
  c = Over(c, kShade, Inside(body, pixel));
  // A lighter top, lit from above.
  c = Over(c, kCloud, Inside(std::max(body + 0.06f, Circle(x, y, -0.05f, 0.12f, 0.72f)), pixel));
  for (float side : {-1.0f, 1.0f}) {
    float eye = Circle(x, y, side * 0.22f, 0.04f, 0.15f);
    c = Over(c, kOutline, Inside(eye - 0.03f, pixel));
    c = Over(c, kWhite, Inside(eye, pixel));
    c = Over(c, kPupil, Inside(Circle(x, y, side * 0.19f, 0.0f, 0.075f), pixel));
    c = Over(c, kWhite, Inside(Circle(x, y, side * 0.17f, 0.03f, 0.022f), pixel));
    // Brows slanting down to the middle: the frown.
    c = Over(c, kOutline, Inside(Stroke(x, y, side * 0.08f, 0.2f, side * 0.38f, 0.3f, 0.045f), pixel));
    c = Over(c, kCheek, 0.55f * Inside(Circle(x, y, side * 0.4f, -0.2f, 0.08f), pixel));
  }
  // A pouting mouth: an arc bending down.
  float mouth = std::abs(Circle(x, y, 0, -0.42f, 0.16f)) - 0.035f;
  // The abs turns the circle into a ring 0.035 to each side of its rim. The second term is
  // negative only above y = -0.32, so the max keeps just the upper arc.
  c = Over(c, kOutline, Inside(std::max(mouth, -(y + 0.32f)), pixel));
  return c;
}

}  // namespace

std::shared_ptr<Engine::Sprite> ScowlbyPicture() {
  constexpr int kSide = 192;
  auto texture = Engine::Texture2D::Create(kSide, kSide);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(kSide * kSide));
  // One pixel is 2 / 192, about 0.0104 units. Sampling at half-pixel shifts runs from about -0.995
  // to 0.995, which keeps the two sides symmetric.
  float pixel = 2.0f / kSide;
  for (int py = 0; py < kSide; ++py)
    for (int px = 0; px < kSide; ++px)
      pixels[static_cast<size_t>(py * kSide + px)] =
          Paint((px + 0.5f) * pixel - 1, (py + 0.5f) * pixel - 1, pixel);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, kSide, kSide), {0.5f, 0.5f}, 100);
}

}  // namespace MazeHunter
