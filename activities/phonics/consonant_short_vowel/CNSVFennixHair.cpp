/*
 * Paints the accessories that set the characters apart and keeps an image in step with the skin a
 * figure wears. Awake and Update both run Follow, which reads the skin name from the spine and, on
 * a change, asks CNSVHairSprite for the matching picture. That looks the name up in kLooks and
 * paints the scarf and then the head piece in the look's colour. Outlines are made by painting a
 * larger dark shape first and the coloured one over it, so the order of the painter calls matters
 * throughout.
 */
#include "activities/phonics/consonant_short_vowel/CNSVFennixHair.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/GameObject.h"

namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace {

// The character picture's canvas and ink.
constexpr int kWidth = 300, kHeight = 400;
// The border colour shared by all the shapes; kLine is how far it shows beyond a fill.
constexpr Color kOutline{0.122f, 0.133f, 0.2f, 1};
constexpr float kLine = 6;

// Moves each channel 45% of the way to white, so 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56. The result
// is opaque whatever alpha came in.
Color Lighter(Color c) {
  return {c.r + (1 - c.r) * 0.45f, c.g + (1 - c.g) * 0.45f, c.b + (1 - c.b) * 0.45f, 1};
}

// A scarf around the neck, its end hanging on the chest.
void Scarf(PixelPainter& p, Color colour) {
  // The box grows by kLine on each side, hence twice in width and height: 136 by 32 becomes 148 by
  // 44. The neck band is filled after the outline of the hanging end, so no dark line cuts across
  // it.
  p.RoundedBox({82 - kLine, 164 - kLine, 136 + 2 * kLine, 32 + 2 * kLine}, 16 + kLine, kOutline);
  const Vector2 endOutline[] = {{166, 180}, {210, 180}, {220, 108}, {178, 112}};
  p.Polygon(endOutline, kOutline);
  p.RoundedBox({82, 164, 136, 32}, 16, colour);
  const Vector2 end[] = {{172, 176}, {204, 176}, {212, 116}, {184, 120}};
  p.Polygon(end, colour);
}

// A circle with its outline.
void Dot(PixelPainter& p, Vector2 at, float r, Color colour) {
  p.Circle(at, r + kLine, kOutline);
  p.Circle(at, r, colour);
}

void Curls(PixelPainter& p, Color colour) {
  const struct {
    Vector2 at;
    float r;
  } curls[] = {{{112, 340}, 26}, {{188, 340}, 26}, {{132, 362}, 28}, {{168, 362}, 28}, {{150, 378}, 22}};
  // Three passes over the circles: with every outline down before the first fill, the fills cover
  // the inner borders and the curls merge into one mop. A single pass would leave dark rings
  // between neighbours.
  for (const auto& c : curls) p.Circle(c.at, c.r + kLine, kOutline);
  for (const auto& c : curls) p.Circle(c.at, c.r, colour);
  for (const auto& c : curls)
    p.Circle({c.at.x - c.r * 0.3f, c.at.y + c.r * 0.3f}, c.r * 0.35f, Lighter(colour));
}

void Bow(PixelPainter& p, Color colour) {
  const Vector2 knot{150, 366};
  const Vector2 left[] = {knot, {100, 396}, {98, 336}}, right[] = {knot, {200, 396}, {202, 336}};
  // Pushes each corner away from the triangle's centre by 1.6 * kLine = 9.6. The left wing's
  // centre is (116, 366), so its knot corner moves from x 150 to 159.6. The corners must not all
  // coincide with the centre, or d would be zero.
  auto grown = [](const Vector2(&wing)[3]) {
    std::vector<Vector2> out;
    Vector2 c{(wing[0].x + wing[1].x + wing[2].x) / 3, (wing[0].y + wing[1].y + wing[2].y) / 3};
    for (Vector2 v : wing) {
      float dx = v.x - c.x, dy = v.y - c.y, d = std::sqrt(dx * dx + dy * dy);
      out.push_back({v.x + dx / d * kLine * 1.6f, v.y + dy / d * kLine * 1.6f});
    }
    return out;
  };
  p.Polygon(grown(left), kOutline);
  p.Polygon(grown(right), kOutline);
  p.Polygon(left, colour);
  p.Polygon(right, colour);
  Dot(p, knot, 16, Lighter(colour));
}

void Cap(PixelPainter& p, Color colour) {
  // The crown as a half disc on the head, the peak to the right.
  auto crown = [](float r) {
    std::vector<Vector2> points;
    // 25 points from angle 0 to a half turn; with r = 80 they run from (230, 318) over (150, 398)
    // to (70, 318). y grows upwards on this canvas.
    for (int i = 0; i <= 24; ++i) {
      float a = 3.14159265f * i / 24;
      points.push_back({150 + r * std::cos(a), 318 + r * std::sin(a)});
    }
    return points;
  };
  // Both outlines come before both fills, so the crown and the peak join without a border between
  // them.
  p.Ellipse({214, 318}, {58 + kLine, 13 + kLine}, kOutline, 4);
  p.Polygon(crown(80 + kLine), kOutline);
  p.Ellipse({214, 318}, {58, 13}, Lighter(colour), 4);
  p.Polygon(crown(80), colour);
  p.RoundedBox({72, 318, 156, 14}, 6, Lighter(colour));
  Dot(p, {150, 392}, 7, Lighter(colour));
}

void Sprout(PixelPainter& p, Color colour) {
  p.Line({150, 350}, {150, 392}, 10 + 2 * kLine, kOutline);
  p.Ellipse({120, 384}, {30 + kLine, 14 + kLine}, kOutline, 25);
  p.Ellipse({180, 384}, {30 + kLine, 14 + kLine}, kOutline, -25);
  p.Line({150, 350}, {150, 392}, 10, Lighter(colour));
  p.Ellipse({120, 384}, {30, 14}, colour, 25);
  p.Ellipse({180, 384}, {30, 14}, colour, -25);
}

struct HairLook {
  const char* skin;
  Color colour;
  void (*top)(PixelPainter&, Color);
};

// Found by name, so the order is free, but the names must equal the skins that
// GetIdxFennixSkinName gives out.
const HairLook kLooks[] = {
    {"hair_01", {0.56f, 0.36f, 0.86f, 1}, &Curls},
    {"hair_02", {0.98f, 0.38f, 0.62f, 1}, &Bow},
    {"hair_03", {0.2f, 0.52f, 0.95f, 1}, &Cap},
    {"hair_04", {0.3f, 0.74f, 0.32f, 1}, &Sprout},
};

}  // namespace

std::shared_ptr<Engine::Sprite> CNSVHairSprite(const std::string& skinName) {
  for (const auto& look : kLooks) {
    if (skinName != look.skin) continue;
    return Theme::DrawnSprite(std::string("cnsv_fennix_") + look.skin, kWidth, kHeight,
                              [look](PixelPainter& p) {
                                Scarf(p, look.colour);
                                look.top(p, look.colour);
                              });
  }
  return nullptr;
}

void CNSVFennixHair::Awake() {
  image_ = GetComponent<Engine::Image>();
  Follow();
}

void CNSVFennixHair::Update() { Follow(); }

// Cheap enough for every frame, since it returns at once while the skin is unchanged.
void CNSVFennixHair::Follow() {
  if (!image_) return;
  std::string skin = spine ? spine->skeleton().skinName() : std::string();
  // first_ lets the first pass through even when the skin is still empty and so equals the initial
  // shown_; otherwise the image would not be switched off for a figure without a skin.
  if (!first_ && skin == shown_) return;
  first_ = false;
  shown_ = skin;
  auto sprite = CNSVHairSprite(skin);
  // An unknown skin keeps the old sprite on the image but disables it.
  if (sprite) image_->SetSprite(sprite);
  image_->SetEnabled(sprite != nullptr);
}
