/*
 * Paints the theme's props, such as cards, frames and coins, in a caller's tint and puts them on
 * images. PropSprite makes the tint opaque, builds a name from prop and colour, takes the canvas
 * size and label fill from ShapeOf and passes Draw as the callback that paints. Draw layers shapes
 * from back to front, y pointing up, so their order matters: larger, darker shapes come first and
 * show as rims round the later ones. Many coordinates are fixed numbers suited to one canvas size,
 * so ShapeOf and Draw have to change together.
 */
#include "engine/widgets/ThemeProps.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"

namespace EngineCore::UI::Theme {

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

constexpr Color kOutline{0.2f, 0.16f, 0.22f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// `by` is the share of brightness taken away, so 0.3 keeps 70%; the result is opaque.
Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), 1}; }
// Moves each channel towards white by the share `by`: 0.2 lightened by 0.45 becomes 0.56.
Color Lighter(Color c, float by) { return Color::Lerp({c.r, c.g, c.b, 1}, kWhite, by); }
// Replaces the alpha instead of multiplying it, so fading twice keeps only the last value.
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void Star(PixelPainter& p, Vector2 centre, float outer, Color color) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 10; ++i) {
    float a = (90.0f + 36.0f * static_cast<float>(i)) * Engine::Mathf::Deg2Rad;
    // Even corners are the points, odd ones the notches at 45% of the radius; the first point is
    // straight up.
    float r = i % 2 == 0 ? outer : outer * 0.45f;
    corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  p.Polygon(corners, color);
}

struct Shape {
  int width, height;
  // The colour labels on it are drawn on, when they are.
  std::optional<Color> fill;
};

// Gives the canvas size and the fill that labels are judged against. Where the face has a colour
// of its own, as on Card, Plate, Slot, Coin or CheckBox, the fill repeats the one used in Draw, so
// a change there belongs here too. An empty fill means that no label colour is given.
Shape ShapeOf(Prop prop, Color tint) {
  switch (prop) {
    case Prop::Card:
      return {192, 256, Color{1, 0.98f, 0.93f, 1}};
    case Prop::CardBack:
      return {192, 256, tint};
    case Prop::Crayon:
      return {256, 96, {}};
    case Prop::Plate:
      return {256, 128, Lighter(tint, 0.55f)};
    case Prop::Slot:
      return {192, 192, Lighter(tint, 0.7f)};
    case Prop::Tile:
      return {128, 128, tint};
    case Prop::Cover:
      return {384, 160, tint};
    case Prop::Paper:
      return {256, 200, tint};
    case Prop::Machine:
      return {240, 304, {}};
    case Prop::Ship:
      return {420, 160, tint};
    case Prop::House:
      return {192, 192, Color{1, 0.95f, 0.85f, 1}};
    case Prop::Frame:
      return {224, 192, Color{1, 0.98f, 0.92f, 1}};
    case Prop::Hat:
      return {224, 192, tint};
    case Prop::Balloon:
      return {160, 224, tint};
    case Prop::Hedge:
      return {96, 96, Color{0.3f, 0.58f, 0.25f, 1}};
    case Prop::Path:
      return {96, 96, Color{0.96f, 0.9f, 0.72f, 1}};
    case Prop::Shadow:
    case Prop::Glow:
    case Prop::Outline:
    case Prop::Ring:
      return {192, 192, {}};
    case Prop::Coin:
      return {192, 192, Color{1, 0.87f, 0.35f, 1}};
    case Prop::CheckBox:
      return {128, 128, Color{1, 0.98f, 0.93f, 1}};
    // Props not listed above, such as Potion, Book and Buoy, get a square of 192 filled with the
    // tint, and their drawings count on that size.
    default:
      return {192, 192, tint};
  }
}

void Draw(Prop prop, Color tint, PixelPainter& p) {
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // The two shades most props share: 30% darker for rims and undersides, 45% towards white for
  // highlights.
  Color deep = Darker(tint, 0.3f), light = Lighter(tint, 0.45f);
  switch (prop) {
    case Prop::Card:
      // The translucent shadow starts at y = 0 and the card at 6, so a strip 6 units high shows
      // below it. The face then leaves a border 10 units wide.
      p.RoundedBox({4, 0, w - 8, h - 6}, 22, Faded(kOutline, 0.25f));
      p.RoundedBox({4, 6, w - 8, h - 10}, 22, Lighter(tint, 0.2f));
      p.RoundedBox({14, 16, w - 28, h - 30}, 14, {1, 0.98f, 0.93f, 1});
      break;
    case Prop::CardBack:
      p.RoundedBox({4, 0, w - 8, h - 6}, 22, Faded(kOutline, 0.25f));
      p.RoundedBox({4, 6, w - 8, h - 10}, 22, deep);
      p.RoundedBox({14, 16, w - 28, h - 30}, 14, tint);
      // On the canvas of 192 by 256 this gives three columns, at 40, 96 and 152, and five rows,
      // from 40 to 216. The star painted next covers the dot in the middle.
      for (float y = 40; y < h - 30; y += 44)
        for (float x = 40; x < w - 30; x += 56) p.Circle({x, y}, 5, Faded(light, 0.7f));
      Star(p, {w / 2, h / 2}, 48, {1, 0.92f, 0.45f, 1});
      break;
    case Prop::Crayon: {
      // Lying down, its tip to the left; the wrap is light and lined so that a colour on the image
      // still tints it.
      p.RoundedBox({64, 8, w - 70, h - 16}, 14, deep);
      p.RoundedBox({68, 14, w - 78, h - 26}, 11, tint);
      // The tip ends in a blunt edge 16 units high rather than a point, and is painted over the
      // barrel's left end.
      const Vector2 tip[] = {{72, 10}, {72, h - 10}, {14, h / 2 + 8}, {14, h / 2 - 8}};
      p.Polygon(tip, deep);
      p.RoundedBox({112, 8, w - 170, h - 16}, 4, Faded(kWhite, 0.4f));
      // The two lines run 12 units inside the ends of the wrap, which spans x = 112 to 198.
      for (float x : {124.0f, w - 70}) p.Line({x, 14}, {x, h - 14}, 5, Faded(kOutline, 0.35f));
      p.Line({90, h - 26}, {w - 20, h - 26}, 6, Faded(kWhite, 0.45f));
      break;
    }
    case Prop::Potion: {
      Vector2 c{w / 2, 78};
      // The outline's circle and neck are both painted before any glass. Finishing the circle
      // first would leave a dark line across the glass where the neck joins it.
      p.Circle(c, 70, kOutline);
      p.RoundedBox({w / 2 - 26, 120, 52, 50}, 8, kOutline);
      p.Circle(c, 64, {0.88f, 0.95f, 1, 1});
      p.RoundedBox({w / 2 - 20, 120, 40, 46}, 6, {0.88f, 0.95f, 1, 1});
      p.Circle(c, 56, tint);
      p.SetCutting(true);
      p.RoundedBox({0, 100, w, 60}, 0, {});
      p.SetCutting(false);
      p.Ellipse({w / 2, 100}, {55, 8}, light);
      p.Circle({c.x - 26, c.y + 20}, 12, Faded(kWhite, 0.7f));
      p.RoundedBox({w / 2 - 24, 162, 48, 26}, 8, {0.62f, 0.42f, 0.24f, 1});
      break;
    }
    case Prop::Hat: {
      p.Ellipse({w / 2, 34}, {w / 2 - 6, 28}, kOutline);
      p.Ellipse({w / 2, 36}, {w / 2 - 12, 22}, deep);
      // Two corners at the top, {142, 152} and {102, 186}, make the cone lean to the left with a
      // bent tip.
      const Vector2 cone[] = {{40, 40}, {w - 40, 40}, {w / 2 + 30, h - 40}, {w / 2 - 10, h - 6}};
      p.Polygon(cone, tint);
      p.RoundedBox({44, 38, w - 88, 24}, 6, {1, 0.85f, 0.3f, 1});
      Star(p, {w / 2 - 10, 110}, 18, {1, 0.95f, 0.6f, 1});
      Star(p, {w / 2 + 22, 150}, 10, {1, 0.95f, 0.6f, 1});
      break;
    }
    case Prop::Frame: {
      // A white or nearly white tint, with channels adding up to more than 2.9, gives a brown
      // wooden frame. {0.95, 0.95, 0.95} adds up to 2.85 and is still used as it is.
      Color wood = tint.r + tint.g + tint.b > 2.9f ? Color{0.72f, 0.5f, 0.28f, 1} : tint;
      p.RoundedBox({0, 0, w, h}, 14, Darker(wood, 0.35f));
      p.RoundedBox({6, 6, w - 12, h - 12}, 10, wood);
      // A dark edge 4 units wide remains between wood and picture, which makes the picture look
      // set back.
      p.RoundedBox({24, 24, w - 48, h - 48}, 6, Darker(wood, 0.45f));
      p.RoundedBox({28, 28, w - 56, h - 56}, 4, {1, 0.98f, 0.92f, 1});
      for (Vector2 corner : {Vector2{15, 15}, {w - 15, 15}, {15, h - 15}, {w - 15, h - 15}})
        p.Circle(corner, 5, Lighter(wood, 0.5f));
      break;
    }
    case Prop::Plate:
      p.RoundedBox({0, 0, w, h}, 30, Darker(tint, 0.4f));
      p.RoundedBox({6, 8, w - 12, h - 12}, 26, tint);
      // The light panel is the label's ground, the same shade ShapeOf reports as the fill.
      p.RoundedBox({16, 18, w - 32, h - 34}, 20, Lighter(tint, 0.55f));
      p.Circle({28, h / 2}, 6, deep);
      p.Circle({w - 28, h / 2}, 6, deep);
      break;
    case Prop::Lamp:
      // A translucent halo, then the socket, then the bulb, with radii of 94, 72 and 64.
      p.Circle({w / 2, h / 2}, w / 2 - 2, Faded(tint, 0.3f));
      p.Circle({w / 2, h / 2}, w / 2 - 24, deep);
      p.Circle({w / 2, h / 2}, w / 2 - 32, tint);
      p.Circle({w / 2 - 22, h / 2 + 22}, 16, Faded(kWhite, 0.7f));
      break;
    case Prop::Balloon: {
      // String and knot come first, so that the balloon covers their upper ends.
      p.Line({w / 2, 8}, {w / 2 + 6, 70}, 3, kOutline);
      const Vector2 knot[] = {{w / 2 - 8, 64}, {w / 2 + 8, 64}, {w / 2, 78}};
      p.Polygon(knot, deep);
      p.Ellipse({w / 2, 146}, {68, 76}, deep);
      // Smaller and 2 units higher than the dark ellipse, so the shaded rim is 7 units thick below
      // and 3 above.
      p.Ellipse({w / 2, 148}, {63, 71}, tint);
      p.Ellipse({w / 2 - 24, 178}, {12, 22}, Faded(kWhite, 0.6f), -25);
      break;
    }
    case Prop::Slot: {
      p.RoundedBox({4, 4, w - 8, h - 8}, 28, Lighter(tint, 0.7f));
      Color rim = Darker(tint, 0.1f);
      // Dashes along the rim.
      for (float x = 30; x < w - 30; x += 28) {
        p.Line({x, 12}, {x + 12, 12}, 6, rim);
        p.Line({x, h - 12}, {x + 12, h - 12}, 6, rim);
      }
      for (float y = 30; y < h - 30; y += 28) {
        p.Line({12, y}, {12, y + 12}, 6, rim);
        p.Line({w - 12, y}, {w - 12, y + 12}, 6, rim);
      }
      p.Circle({w / 2, h / 2}, 14, Faded(rim, 0.4f));
      break;
    }
    case Prop::Tile:
      p.RoundedBox({2, 2, w - 4, h - 4}, 18, Darker(tint, 0.25f));
      // Starts 8 units above the dark base and ends level with it, so the base shows as a thick
      // lower edge.
      p.RoundedBox({2, 10, w - 4, h - 12}, 18, tint);
      p.RoundedBox({12, h - 34, w - 24, 16}, 8, Faded(kWhite, 0.35f));
      break;
    case Prop::Hedge: {
      const Color leaf{0.3f, 0.58f, 0.25f, 1}, dark{0.2f, 0.42f, 0.17f, 1};
      p.RoundedBox({0, 0, w, h}, 10, dark);
      // Every other row is shifted by 12, like bricks: rows at y = 18 and 78 leave 18 when divided
      // by 60 and stay, the row at 48 moves. The circles are wider than their spacing, so they
      // merge into foliage.
      for (float y = 18; y < h; y += 30)
        for (float x = 18; x < w; x += 30)
          p.Circle({x + (static_cast<int>(y) % 60 == 18 ? 0 : 12), y}, 17, leaf);
      for (float y = 26; y < h; y += 30)
        for (float x = 24; x < w; x += 30) p.Circle({x, y}, 5, {0.5f, 0.75f, 0.38f, 1});
      break;
    }
    case Prop::Path:
      // Square corners and no margin let copies laid side by side join without a gap.
      p.RoundedBox({0, 0, w, h}, 0, {0.96f, 0.9f, 0.72f, 1});
      for (Vector2 pebble : {Vector2{20, 24}, {66, 40}, {38, 72}, {80, 80}, {14, 60}})
        p.Ellipse(pebble, {6, 4}, {0.84f, 0.76f, 0.58f, 1});
      break;
    case Prop::Coin:
      p.Circle({w / 2, h / 2}, w / 2 - 4, {0.78f, 0.55f, 0.1f, 1});
      p.Circle({w / 2, h / 2}, w / 2 - 16, {1, 0.8f, 0.2f, 1});
      p.Circle({w / 2, h / 2}, w / 2 - 34, {1, 0.87f, 0.35f, 1});
      Star(p, {w / 2, h / 2}, 36, {0.9f, 0.65f, 0.12f, 1});
      break;
    case Prop::Shutter:
      p.RoundedBox({0, 0, w, h}, 10, Darker(tint, 0.45f));
      // Two leaves of 84 units, from 10 to 94 and from 98 to 182, with a gap of 4 at the middle.
      // The knobs are painted after both, or the slats would run over them.
      for (float x : {10.0f, w / 2 + 2}) {
        p.RoundedBox({x, 10, w / 2 - 12, h - 20}, 6, tint);
        for (float y = 30; y < h - 20; y += 22) p.Line({x + 12, y}, {x + w / 2 - 24, y}, 6, deep);
      }
      p.Circle({w / 2 - 12, h / 2}, 6, {1, 0.85f, 0.3f, 1});
      p.Circle({w / 2 + 12, h / 2}, 6, {1, 0.85f, 0.3f, 1});
      break;
    case Prop::Book:
      p.RoundedBox({24, 10, w - 40, h - 20}, 10, deep);
      p.RoundedBox({32, 18, w - 52, h - 32}, 8, tint);
      p.RoundedBox({w - 32, 18, 10, h - 36}, 3, {1, 0.98f, 0.9f, 1});
      p.RoundedBox({24, 10, 20, h - 20}, 6, Darker(tint, 0.5f));
      p.RoundedBox({70, h / 2 - 16, w - 120, 36}, 8, Lighter(tint, 0.6f));
      {
        // A ribbon hanging from the top. Its middle corner is 10 units higher than the two beside
        // it, which cuts a notch into its lower end.
        const Vector2 mark[] = {{w - 70, h - 14},
                                {w - 50, h - 14},
                                {w - 50, h + 4 - 60},
                                {w - 60, h + 14 - 60},
                                {w - 70, h + 4 - 60}};
        p.Polygon(mark, {0.9f, 0.2f, 0.25f, 1});
      }
      break;
    case Prop::Buoy: {
      Vector2 c{w / 2, h / 2};
      p.Circle(c, w / 2 - 4, Darker(tint, 0.35f));
      p.Circle(c, w / 2 - 10, tint);
      // Four white bands, each 28 degrees wide and centred on a diagonal. With radius 60 and width
      // 46 they reach from 37 to 83, clear of both the hole at 34 and the outer edge at 86.
      for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) p.Arc(c, w / 2 - 36, 46, a - 14, a + 14, kWhite);
      p.SetCutting(true);
      // The hole is cut last, through everything painted before it.
      p.Circle(c, w / 2 - 62, {});
      p.SetCutting(false);
      break;
    }
    case Prop::Box:
      p.RoundedBox({16, 8, w - 32, h - 70}, 10, deep);
      p.RoundedBox({22, 14, w - 44, h - 82}, 8, tint);
      p.RoundedBox({6, h - 72, w - 12, 46}, 10, Darker(tint, 0.45f));
      p.RoundedBox({10, h - 68, w - 20, 38}, 8, light);
      // Comes after the lid, so that the ribbon runs unbroken over both body and lid.
      p.RoundedBox({w / 2 - 14, 14, 28, h - 50}, 4, {1, 0.85f, 0.3f, 1});
      break;
    case Prop::IceCream: {
      const Vector2 cone[] = {{w / 2 - 44, 110}, {w / 2 + 44, 110}, {w / 2, 8}};
      p.Polygon(cone, {0.85f, 0.6f, 0.3f, 1});
      p.Line({w / 2 - 26, 96}, {w / 2 + 10, 30}, 4, {0.65f, 0.42f, 0.2f, 1});
      p.Line({w / 2 + 26, 96}, {w / 2 - 10, 30}, 4, {0.65f, 0.42f, 0.2f, 1});
      p.Circle({w / 2, 138}, 50, deep);
      p.Circle({w / 2, 140}, 46, tint);
      // Three small circles at the scoop's lower edge hang over the cone like melting drips, so
      // they have to follow both.
      for (float x : {w / 2 - 40, w / 2, w / 2 + 40}) p.Circle({x, 108}, 16, tint);
      p.Circle({w / 2 - 16, 158}, 10, Faded(kWhite, 0.6f));
      p.Circle({w / 2, 190}, 10, {0.9f, 0.15f, 0.2f, 1});
      break;
    }
    case Prop::House: {
      p.RoundedBox({34, 8, w - 68, 100}, 6, {1, 0.95f, 0.85f, 1});
      const Vector2 roof[] = {{16, 104}, {w - 16, 104}, {w / 2, h - 12}};
      p.Polygon(roof, deep);
      const Vector2 inner[] = {{30, 110}, {w - 30, 110}, {w / 2, h - 26}};
      p.Polygon(inner, tint);
      p.RoundedBox({w / 2 - 18, 8, 36, 58}, 6, {0.55f, 0.35f, 0.2f, 1});
      p.RoundedBox({48, 52, 30, 30}, 4, {0.6f, 0.82f, 1, 1});
      p.RoundedBox({w - 78, 52, 30, 30}, 4, {0.6f, 0.82f, 1, 1});
      break;
    }
    case Prop::Fruit:
      // Stalk and leaf come first; the fruit then hides the stalk's lower end.
      p.Line({w / 2, h - 40}, {w / 2 + 8, h - 10}, 10, {0.45f, 0.3f, 0.15f, 1});
      p.Ellipse({w / 2 + 36, h - 24}, {28, 12}, {0.3f, 0.65f, 0.25f, 1}, 25);
      p.Circle({w / 2, h / 2 - 12}, w / 2 - 22, deep);
      p.Circle({w / 2, h / 2 - 8}, w / 2 - 28, tint);
      p.Circle({w / 2 - 30, h / 2 + 20}, 16, Faded(kWhite, 0.55f));
      break;
    case Prop::Outline:
      p.RoundedBox({0, 0, w, h}, 26, tint);
      p.SetCutting(true);
      // The cut leaves a frame 10 units thick that can lie over another picture without hiding its
      // middle.
      p.RoundedBox({10, 10, w - 20, h - 20}, 18, {});
      p.SetCutting(false);
      break;
    case Prop::Cover:
      p.RoundedBox({0, 0, w, h}, 24, deep);
      p.RoundedBox({6, 8, w - 12, h - 12}, 20, tint);
      p.RoundedBox({w / 2 - 10, 4, 20, h - 8}, 6, Darker(tint, 0.45f));
      // Stitches along both long edges, left out near the strap: on a canvas of 384 the middle is
      // 192, so the steps at x = 186 and 212 are skipped, the second because a distance of exactly
      // 20 does not pass the test.
      for (float x = 30; x < w - 30; x += 26)
        if (std::fabs(x - w / 2) > 20) {
          p.Line({x, 20}, {x + 12, 20}, 3, Faded(light, 0.8f));
          p.Line({x, h - 20}, {x + 12, h - 20}, 3, Faded(light, 0.8f));
        }
      break;
    case Prop::Paper: {
      const Vector2 sheet[] = {{4, 4}, {w - 4, 4}, {w - 4, h - 40}, {w - 40, h - 4}, {4, h - 4}};
      p.Polygon(sheet, Darker(tint, 0.12f));
      const Vector2 inner[] = {{8, 10}, {w - 8, 10}, {w - 8, h - 42}, {w - 42, h - 8}, {8, h - 8}};
      p.Polygon(inner, tint);
      // The flap is the cut-off corner folded inwards: a triangle sharing the slanted edge with
      // the sheet, its square corner at {214, 158}.
      const Vector2 fold[] = {{w - 42, h - 8}, {w - 42, h - 42}, {w - 8, h - 42}};
      p.Polygon(fold, Darker(tint, 0.18f));
      for (float y = 40; y < h - 50; y += 34)
        p.Line({30, y}, {w - 30, y}, 2, Faded({0.55f, 0.7f, 0.9f, 1}, 0.35f));
      break;
    }
    case Prop::Shadow:
      // Six faint ellipses, each smaller than the last, build a soft edge: one layer at the rim,
      // all six in the middle. The colour is fixed, so the tint has no effect here.
      for (int i = 0; i < 6; ++i)
        p.Ellipse({w / 2, h / 2}, {w / 2 - 4 - 6.0f * i, h / 2 - 2 - 1.5f * i}, Faded(kOutline, 0.08f));
      break;
    case Prop::Machine: {
      p.RoundedBox({0, 0, w, h}, 22, deep);
      p.RoundedBox({6, 8, w - 12, h - 14}, 18, tint);
      p.RoundedBox({18, 70, w - 90, h - 90}, 10, {0.75f, 0.9f, 1, 1});
      const Color goods[] = {{1, 0.8f, 0.2f, 1}, {0.3f, 0.75f, 0.4f, 1}, {0.4f, 0.55f, 0.95f, 1}};
      for (int row = 0; row < 3; ++row) {
        // Three shelves share the window's height, at about y = 86, 151 and 215, each with its
        // board 6 units lower. Adding row and column shifts the goods by one per shelf, so no
        // colour repeats within a row or column.
        float y = 86 + static_cast<float>(row) * (h - 110) / 3;
        p.RoundedBox({22, y - 6, w - 98, 5}, 2, Darker(tint, 0.2f));
        for (int k = 0; k < 3; ++k)
          p.RoundedBox({30 + static_cast<float>(k) * (w - 110) / 3, y, (w - 130) / 3, 30}, 6,
                       goods[(row + k) % 3]);
      }
      p.RoundedBox({w - 62, 70, 44, h - 90}, 8, Darker(tint, 0.25f));
      p.RoundedBox({30, 18, w - 60, 36}, 8, Darker(tint, 0.5f));
      break;
    }
    case Prop::Glow:
      // Eight faint discs, from radius 94 down to 24, overlap towards the middle, so the glow is
      // strongest there and fades outwards.
      for (int i = 0; i < 8; ++i) p.Circle({w / 2, h / 2}, w / 2 - 2 - 10.0f * i, Faded(tint, 0.12f));
      break;
    case Prop::Ship: {
      // Cabin, roof and portholes go before the hull, whose upper edge at 56% of the height hides
      // the cabin's base at 50%.
      p.RoundedBox({w * 0.3f, h * 0.5f, w * 0.4f, h * 0.32f}, 10, {1, 0.97f, 0.9f, 1});
      p.RoundedBox({w * 0.3f, h * 0.8f, w * 0.4f, h * 0.08f}, 6, Darker(tint, 0.2f));
      for (float x : {0.38f, 0.5f, 0.62f}) p.Circle({w * x, h * 0.66f}, h * 0.06f, {0.55f, 0.8f, 1, 1});
      const Vector2 hull[] = {{0, h * 0.56f}, {w, h * 0.56f}, {w * 0.86f, 4}, {w * 0.14f, 4}};
      p.Polygon(hull, deep);
      const Vector2 inner[] = {
          {w * 0.03f, h * 0.52f}, {w * 0.97f, h * 0.52f}, {w * 0.85f, 10}, {w * 0.15f, 10}};
      p.Polygon(inner, tint);
      p.RoundedBox({w * 0.06f, h * 0.36f, w * 0.88f, h * 0.08f}, 4, Faded(kWhite, 0.85f));
      break;
    }
    case Prop::Ring:
      p.Circle({w / 2, h / 2}, w / 2 - 2, Darker(tint, 0.2f));
      p.Circle({w / 2, h / 2}, w / 2 - 6, tint);
      p.SetCutting(true);
      // Leaves a ring 24 units thick: 4 of the darker edge and 20 of the tint.
      p.Circle({w / 2, h / 2}, w / 2 - 26, {});
      p.SetCutting(false);
      break;
    case Prop::CheckBox:
      // Draws the empty box only; the tick belongs to a separate image, which SetCheckBox sets up.
      p.RoundedBox({2, 2, w - 4, h - 4}, 24, deep);
      p.RoundedBox({8, 8, w - 16, h - 16}, 20, tint);
      p.RoundedBox({18, 18, w - 36, h - 36}, 12, {1, 0.98f, 0.93f, 1});
      break;
  }
}

}  // namespace

std::shared_ptr<Engine::Sprite> PropSprite(Prop prop, Color tint) {
  // Dropping the alpha gives tints that differ only in transparency one sprite; SetProp keeps the
  // transparency on the image instead.
  tint.a = 1;
  Engine::Color32 key(tint);
  char name[48];
  // The name holds the prop's number and the colour in 8 bits per channel, so {1, 0.8, 0.2} ends
  // in "ffcc33". Tints too close to differ in 8 bits get the same name. The longest name possible
  // fits well within 48 characters.
  std::snprintf(name, sizeof name, "theme/prop/%d/%02x%02x%02x", static_cast<int>(prop), key.r, key.g, key.b);
  Shape shape = ShapeOf(prop, tint);
  return DrawnSprite(
      name, shape.width, shape.height, [prop, tint](PixelPainter& p) { Draw(prop, tint, p); }, {},
      shape.fill);
}

void SetProp(Engine::Image* image, Prop prop, Color tint) {
  if (!image) return;
  image->SetSprite(PropSprite(prop, tint));
  // The tint is already in the pixels, so the image's colour turns white, or it would tint them a
  // second time. Its alpha is kept, so an image faded by its owner stays faded.
  image->SetColor({1, 1, 1, image->color().a});
}

// Either image may be missing, and the other is still set up.
void SetCheckBox(Engine::Image* box, Engine::Image* checkmark, Color tint) {
  SetProp(box, Prop::CheckBox, tint);
  if (!checkmark) return;
  checkmark->SetSprite(IconSprite(Icon::Check));
  checkmark->preserveAspect = true;
  // The tick is a white icon, so here the image's own colour does the inking, unlike for the box.
  // Keeping the alpha leaves a tick hidden by transparency hidden.
  checkmark->SetColor({tint.r, tint.g, tint.b, checkmark->color().a});
}

}  // namespace EngineCore::UI::Theme
