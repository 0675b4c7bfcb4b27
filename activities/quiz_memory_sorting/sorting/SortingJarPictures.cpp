/*
 * Paints the game's containers, front fence and count badge in code and returns them as sprites,
 * and computes where objects sit inside a container. The sprite functions all pass through
 * Picture, which turns a size in units into pixels, looks in a cache guarded by a mutex and calls
 * Draw on a miss. Draw picks the painter for the kind and gives it a Canvas, so the painters work
 * in units and leave the scaling to it. They paint from back to front, so the order of their calls
 * is part of the picture.
 */
#include "activities/quiz_memory_sorting/sorting/SortingJarPictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/widgets/PixelPainter.h"

namespace Exercise_SortingJar {

namespace {

using Type = SortingJarField::FieldType;
using EngineCore::UI::PixelPainter;

// Pixels per unit: sharp on a full-HD screen.
constexpr float kPixelsPerUnit = 1.8f;

// Colour channels are given as 0 to 255, while alpha is already a fraction from 0 to 1.
Engine::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Painting in the picture's own units, from its bottom left, y up.
struct Canvas {
  // Held by reference, so the painter must outlive the canvas; Draw keeps both in the same scope.
  PixelPainter& p;
  float k;
  Engine::Vector2 V(float x, float y) const { return {x * k, y * k}; }
  // Takes two opposite corners and returns origin and size. With k = 1.8, corners (6, 4) and (94,
  // 50) become origin (10.8, 7.2) and size (158.4, 82.8).
  Engine::Rect R(float x0, float y0, float x1, float y1) const {
    return {x0 * k, y0 * k, (x1 - x0) * k, (y1 - y0) * k};
  }
  float L(float units) const { return units * k; }
};

Engine::Color LidColour(Type type) {
  switch (type) {
    case Type::BOTTLE03:
      return Rgb(214, 72, 64);
    case Type::BOTTLE04:
      return Rgb(74, 156, 84);
    default:
      return Rgb(160, 112, 64);
  }
}

void DrawJar(const Canvas& c, float w, float h, Type type) {
  auto& p = c.p;
  // All heights hang from the top edge: for h = 200 the lid spans 170 to 198 and the glass body
  // ends at 162.
  float lidTop = h - 2, lidBottom = h - 30, neck = lidBottom - 8;
  // Shadow, glass body with a rim, the air inside, shine and the lid.
  p.Ellipse(c.V(w / 2, 10), {c.L(w * 0.46f), c.L(9)}, Rgb(40, 60, 40, 0.3f));
  // The rim is what remains visible of this darker box once the lighter one, 6 units smaller on
  // every side, is painted over it.
  p.RoundedBox(c.R(6, 4, w - 6, neck), c.L(44), Rgb(92, 150, 196, 0.95f));
  p.RoundedBox(c.R(12, 10, w - 12, neck - 6), c.L(38), Rgb(214, 238, 250, 0.92f));
  p.RoundedBox(c.R(18, 14, w - 18, 46), c.L(30), Rgb(186, 222, 242, 0.9f));
  p.RoundedBox(c.R(30, 40, 46, neck - 26), c.L(8), Rgb(255, 255, 255, 0.85f));
  p.RoundedBox(c.R(54, neck - 30, 120, neck - 20), c.L(5), Rgb(255, 255, 255, 0.7f));
  // The neck overlaps the body by 6 units and reaches 4 units up behind the lid, which is painted
  // afterwards and hides the joint.
  p.RoundedBox(c.R(w * 0.18f, neck - 6, w * 0.82f, lidBottom + 4), c.L(6), Rgb(92, 150, 196, 0.95f));
  Engine::Color lid = LidColour(type);
  p.RoundedBox(c.R(w * 0.14f, lidBottom, w * 0.86f, lidTop), c.L(10), lid);
  p.RoundedBox(
      c.R(w * 0.16f, lidBottom + 14, w * 0.84f, lidTop - 4), c.L(8),
      {std::min(1.0f, lid.r + 0.15f), std::min(1.0f, lid.g + 0.15f), std::min(1.0f, lid.b + 0.15f), 1});
  // Grooves every 18 units across the lid; for w = 200 they run from x = 40 to x = 148, seven in
  // all.
  for (float x = w * 0.2f; x < w * 0.8f; x += 18)
    p.Line(c.V(x, lidBottom + 4), c.V(x, lidTop - 6), c.L(2.5f), Rgb(90, 60, 40, 0.35f));
}

void DrawKennel(const Canvas& c, float w, float h, Type type) {
  auto& p = c.p;
  Engine::Color roof = type == Type::KENNEL02 ? Rgb(70, 120, 200) : Rgb(206, 70, 58);
  Engine::Color roofDark = type == Type::KENNEL02 ? Rgb(48, 88, 160) : Rgb(160, 50, 42);
  // Walls take the lower 58 percent of the height, and both the door and the roof are measured
  // from this line.
  float eaves = h * 0.58f;
  p.Ellipse(c.V(w / 2, 8), {c.L(w * 0.48f), c.L(8)}, Rgb(40, 60, 40, 0.3f));
  // Walls of planks.
  p.RoundedBox(c.R(14, 4, w - 14, eaves + 6), c.L(6), Rgb(150, 98, 56));
  p.RoundedBox(c.R(20, 8, w - 20, eaves), c.L(4), Rgb(208, 152, 96));
  for (float y = 8 + 22; y < eaves; y += 22) p.Line(c.V(22, y), c.V(w - 22, y), c.L(2), Rgb(170, 116, 70));
  // The arched door, dark inside.
  float doorW = w * 0.26f, doorH = eaves * 0.78f;
  // A corner radius of half the width rounds the top into an arch. The frame is the same shape
  // made 5 units larger and painted first.
  p.RoundedBox(c.R(w / 2 - doorW / 2 - 5, 4, w / 2 + doorW / 2 + 5, doorH + 5), c.L(doorW / 2 + 5),
               Rgb(150, 98, 56));
  p.RoundedBox(c.R(w / 2 - doorW / 2, 8, w / 2 + doorW / 2, doorH), c.L(doorW / 2), Rgb(70, 44, 30));
  // The roof: two slopes and a ridge.
  Engine::Vector2 roofShape[] = {c.V(0, eaves - 6), c.V(w, eaves - 6), c.V(w * 0.5f + 40, h - 2),
                                 c.V(w * 0.5f - 40, h - 2)};
  p.Polygon(roofShape, roofDark);
  Engine::Vector2 roofTop[] = {c.V(8, eaves), c.V(w - 8, eaves), c.V(w * 0.5f + 36, h - 8),
                               c.V(w * 0.5f - 36, h - 8)};
  p.Polygon(roofTop, roof);
  // The lines lean towards the ridge because the upper end keeps 0.3 of its distance from the
  // centre: for w = 200, a line starting at x = 30 ends at x = 79.
  for (float x = 30; x < w - 20; x += 34)
    p.Line(c.V(x, eaves + 2), c.V(w * 0.5f + (x - w * 0.5f) * 0.3f, h - 10), c.L(2), roofDark);
  // A bone on a name plate over the door.
  p.RoundedBox(c.R(w / 2 - 34, doorH + 8, w / 2 + 34, doorH + 30), c.L(6), Rgb(246, 230, 190));
  p.Line(c.V(w / 2 - 16, doorH + 19), c.V(w / 2 + 16, doorH + 19), c.L(6), Rgb(250, 250, 246));
  for (float sx : {-16.0f, 16.0f})
    for (float sy : {-3.5f, 3.5f}) p.Circle(c.V(w / 2 + sx, doorH + 19 + sy), c.L(4.5f), Rgb(250, 250, 246));
}

// Pickets from `x0` to `x1` standing on `y0`, `height` tall.
void Pickets(const Canvas& c, float x0, float x1, float y0, float height) {
  auto& p = c.p;
  Engine::Color wood = Rgb(238, 214, 170), edge = Rgb(150, 108, 66);
  // Pickets are 16 wide and repeat every 22, and the row is centred in the span. From 8 to 192
  // there is room for 8 pickets covering 170 units, so the spare 14 is split and the row runs from
  // 15 to 185.
  int count = static_cast<int>((x1 - x0 - 16) / 22) + 1;
  float start = x0 + (x1 - x0 - (22.0f * (count - 1) + 16)) / 2, end = start + 22.0f * (count - 1) + 16;
  // The rails come before the pickets, so they show just in the 6-unit gaps and at the two ends.
  p.RoundedBox(c.R(start - 2, y0 + height * 0.25f, end + 2, y0 + height * 0.25f + 9), c.L(3), edge);
  p.RoundedBox(c.R(start - 2, y0 + height * 0.62f, end + 2, y0 + height * 0.62f + 9), c.L(3), edge);
  for (float x = start; x < end; x += 22) {
    Engine::Vector2 picket[] = {c.V(x, y0), c.V(x + 16, y0), c.V(x + 16, y0 + height - 8),
                                c.V(x + 8, y0 + height), c.V(x, y0 + height - 8)};
    p.Polygon(picket, edge);
    Engine::Vector2 inner[] = {c.V(x + 2, y0 + 2), c.V(x + 14, y0 + 2), c.V(x + 14, y0 + height - 9),
                               c.V(x + 8, y0 + height - 3), c.V(x + 2, y0 + height - 9)};
    p.Polygon(inner, wood);
  }
}

void DrawMeadow(const Canvas& c, float w, float h) {
  auto& p = c.p;
  p.RoundedBox(c.R(4, 4, w - 4, h - 30), c.L(30), Rgb(98, 164, 74));
  p.RoundedBox(c.R(14, 10, w - 14, h - 40), c.L(24), Rgb(132, 196, 96));
  // The remainder of y shifts each row of tufts a little, by 7, 6 and 5 units for y = 24, 57 and
  // 90, so the columns don't stand in straight lines.
  for (float x = 30; x < w - 20; x += 37)
    for (float y = 24; y < h - 50; y += 33)
      p.Ellipse(c.V(x + std::fmod(y, 17.0f), y), {c.L(5), c.L(2)}, Rgb(104, 170, 78));
  // The fence stands across the far edge of the grass and is painted last, so it covers the tufts
  // and the edge behind it.
  Pickets(c, 8, w - 8, h - 62, 60);
}

void DrawBadge(const Canvas& c, float w, float h) {
  auto& p = c.p;
  // The smaller side sets the radius, so the badge stays round in a picture that isn't square.
  float r = std::min(w, h) / 2;
  p.Circle(c.V(w / 2, h / 2), c.L(r - 1), Rgb(250, 250, 246));
  p.Circle(c.V(w / 2, h / 2), c.L(r - 5), Rgb(232, 108, 40));
  p.Circle(c.V(w / 2 - r * 0.25f, h / 2 + r * 0.3f), c.L(r * 0.3f), Rgb(244, 150, 90, 0.6f));
}

// Fences and badges share one int with the FieldType values, which start at 0; negative numbers
// can't collide with them in the cache key.
constexpr int kFrontFence = -1, kBadge = -2;

std::vector<Engine::Color32> Draw(int kind, Engine::Vector2 size, int width, int height) {
  PixelPainter p(width, height);
  // One scale taken from the width serves both axes, which keeps circles round. A picture 200
  // units wide becomes 360 pixels, giving k = 1.8.
  Canvas c{p, static_cast<float>(width) / size.x};
  // The negative kinds are handled before the cast, because they are not values of FieldType.
  // Types that are neither fence nor kennel end up as jars.
  if (kind == kFrontFence)
    Pickets(c, 4, size.x - 4, 2, size.y - 4);
  else if (kind == kBadge)
    DrawBadge(c, size.x, size.y);
  else if (auto type = static_cast<Type>(kind); type == Type::FENCE)
    DrawMeadow(c, size.x, size.y);
  else if (type == Type::KENNEL01 || type == Type::KENNEL02)
    DrawKennel(c, size.x, size.y, type);
  else
    DrawJar(c, size.x, size.y, type);
  return p.Pixels();
}

// Drawn once per kind and size; a sprite over a new texture on every call.
std::shared_ptr<Engine::Sprite> Picture(int kind, Engine::Vector2 size) {
  // The clamp keeps at least one pixel per side and caps large sizes at 4096.
  int width = std::clamp(static_cast<int>(std::lround(size.x * kPixelsPerUnit)), 1, 4096);
  int height = std::clamp(static_cast<int>(std::lround(size.y * kPixelsPerUnit)), 1, 4096);
  static std::mutex lock;
  static std::map<std::tuple<int, int, int>, std::vector<Engine::Color32>> drawn;
  std::vector<Engine::Color32> pixels;
  {
    std::lock_guard<std::mutex> hold(lock);
    // Looking up a new key inserts an empty vector, and empty is what marks a picture as not drawn
    // yet. The key uses pixels, so sizes that round to the same pixels share one entry.
    auto& cached = drawn[{kind, width, height}];
    if (cached.empty()) cached = Draw(kind, size, width, height);
    // Copied while the lock is held, so the texture can be built outside it. Drawing happens under
    // the lock, so a second caller with the same key waits and then finds the finished pixels.
    pixels = cached;
  }
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  // Clamping keeps filtering at the border from mixing in pixels of the opposite edge.
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::FromTexture(texture);
}

}  // namespace

std::shared_ptr<Engine::Sprite> ContainerSprite(SortingJarField::FieldType type, Engine::Vector2 size) {
  return Picture(static_cast<int>(type), size);
}

std::shared_ptr<Engine::Sprite> FrontFenceSprite(Engine::Vector2 size) { return Picture(kFrontFence, size); }

std::shared_ptr<Engine::Sprite> CountBadgeSprite(Engine::Vector2 size) { return Picture(kBadge, size); }

// Gives a position relative to the container's centre, five to a row, with later rows below. For a
// jar of 400 by 300, the columns are at -150, -75, 0, 75 and 150, and index 7 is column 2 of row
// 1, at (0, -84). Indices 0 to 9 fill two rows, enough for the ten objects one side can have.
Engine::Vector2 ContainerSlot(SortingJarField::FieldType type, Engine::Vector2 size, int index) {
  float x = -size.x * 0.375f + size.x * 0.1875f * static_cast<float>(index % 5);
  int row = index / 5;
  // Inside the jar's glass, in front of the kennel's walls, on the meadow's grass.
  float top = type == Type::FENCE
                  ? size.y * 0.1f
                  : size.y * (type == Type::KENNEL01 || type == Type::KENNEL02 ? -0.05f : 0.08f);
  return {x, top - size.y * 0.36f * static_cast<float>(row)};
}

}  // namespace Exercise_SortingJar
