/*
 * Paints shapes pixel by pixel and assembles a playable scene around them for a given shape name.
 * ShapeOf turns the name into an inside test and an outline; CoverOf samples the test, and both
 * ShapeSprite and Picture paint from its result. Build lays the spots over the picture at the same
 * kSpots positions, so the two agree only while they share that table. The manager is built last
 * because its Awake gathers the spots. RegisterScenes ties a scene name to a Build call that runs
 * when the scene is opened.
 */
#include "activities/counting/shape_spots/ShapeSpotsScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "activities/common/SceneKit.h"
#include "activities/counting/shape_spots/ShapesSpots_GameManager.h"
#include "activities/counting/shape_spots/ShapesSpots_Spot.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace ShapeSpots {

namespace Kit = Activities::SceneKit;

namespace {

using Point = Engine::Vector2;

// A shape on [-1, 1]²: whether a point lies inside, and its outline points in order.
struct Shape {
  std::function<bool(Point)> inside;
  std::vector<Point> outline;
};

// Even-odd test: counts the edges crossed by a ray going right from `p`, and an odd count means
// inside. For the square and the point (0, 0), the right edge at x 0.8 is crossed and the left one
// at -0.8 is not, so the answer is true. Comparing both ends with the same `>` skips level edges,
// which would divide by zero, and counts a shared corner once.
bool InPolygon(const std::vector<Point>& poly, Point p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

// The test keeps its own copy of the points, since it outlives the argument.
Shape Polygon(std::vector<Point> poly) {
  return {[poly](Point p) { return InPolygon(poly, p); }, poly};
}

// The outline is 12 points, 30 degrees apart, counterclockwise from the right end. The first point
// is not repeated at the end.
Shape Ellipse(float rx, float ry) {
  std::vector<Point> outline;
  for (int i = 0; i < 12; ++i) {
    float a = 2 * std::numbers::pi_v<float> * i / 12;
    outline.push_back({rx * std::cos(a), ry * std::sin(a)});
  }
  return {[rx, ry](Point p) { return (p.x / rx) * (p.x / rx) + (p.y / ry) * (p.y / ry) <= 1; }, outline};
}

// "Circle" has no branch of its own: it takes the last return, as does a name not listed here.
// Sizes must stay within [-1, 1], or ShapeSprite cuts the shape off at the texture's border.
Shape ShapeOf(const std::string& name) {
  if (name == "Oval") return Ellipse(0.95f, 0.62f);
  if (name == "Diamond") return Polygon({{0, 0.95f}, {0.68f, 0}, {0, -0.95f}, {-0.68f, 0}});
  if (name == "Rectangle")
    return Polygon({{-0.95f, 0.55f}, {0.95f, 0.55f}, {0.95f, -0.55f}, {-0.95f, -0.55f}});
  if (name == "Square") return Polygon({{-0.8f, 0.8f}, {0.8f, 0.8f}, {0.8f, -0.8f}, {-0.8f, -0.8f}});
  if (name == "Triangle") return Polygon({{0, 0.9f}, {0.92f, -0.75f}, {-0.92f, -0.75f}});
  if (name == "Star") {
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
      // Starts at the top and turns 36 degrees clockwise a step, with tips (radius 0.97) at even
      // steps and notches (0.4) at odd ones. Step 0 gives (0, 0.92) after the shift down by 0.05.
      float a = std::numbers::pi_v<float> / 2 - std::numbers::pi_v<float> * i / 5;
      float r = i % 2 ? 0.4f : 0.97f;
      star.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
    }
    return Polygon(star);
  }
  if (name == "Heart") {
    std::vector<Point> outline;
    for (int i = 0; i < 12; ++i) {
      float t = 2 * std::numbers::pi_v<float> * i / 12;
      // The curve's lowest value is at half a turn: -13 - 5 + 2 - 1 = -17, so dividing by 17 and
      // adding 0.1 puts the bottom tip at -0.9.
      float x = 16 * std::pow(std::sin(t), 3.0f);
      float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
      outline.push_back({x / 17, y / 17 + 0.1f});
    }
    // The fill comes from an implicit curve and the outline from a parametric one. Just the scales
    // and offsets bring the two together, so a change to one needs a matching change to the other.
    return {[](Point p) {
              float x = p.x * 1.25f, y = (p.y - 0.1f) * 1.25f + 0.15f;
              float a = x * x + y * y - 1;
              return a * a * a - x * x * y * y * y <= 0;
            },
            outline};
  }
  return Ellipse(0.9f, 0.9f);
}

Engine::Color32 ToColor32(Engine::Color c) {
  // Clamped first, because converting a float outside the byte's range is undefined. The fraction
  // is cut off: 0.5 becomes 127.
  auto v = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255); };
  return Engine::Color32(v(c.r), v(c.g), v(c.b), v(c.a));
}

// How much of the pixel whose lower left corner is `p` (`step` wide, in the shape's units) the
// shape covers, and how much of that lies inside its rim (`inner`), sampled 4 × 4 so edges are smooth.
struct Cover {
  float shape = 0, inner = 0;
};
Cover CoverOf(const Shape& shape, Point p, float step, float rim) {
  Cover c;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      // Samples sit at the middles of the 16 cells, at 1/8, 3/8, 5/8 and 7/8 of the pixel.
      Point q{p.x + (sx + 0.5f) * step / 4, p.y + (sy + 0.5f) * step / 4};
      if (!shape.inside(q)) continue;
      c.shape += 1.0f / 16;
      // Dividing by `rim` asks whether the point lies in the shape shrunk by that factor about the
      // origin. In a circle of radius 0.9 with rim 0.86, a point at 0.7 tests as 0.81 and is fill,
      // while one at 0.8 tests as 0.93 and is rim. Samples outside the shape were skipped above,
      // so `inner` can't exceed `shape`.
      if (shape.inside({q.x / rim, q.y / rim})) c.inner += 1.0f / 16;
    }
  return c;
}

// `t` is not clamped: 0 gives `a`, 1 gives `b`, and callers keep it between them.
Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The shape filled with `fill` inside a rim of `edge`.
std::shared_ptr<Engine::Sprite> ShapeSprite(const Shape& shape, Engine::Color fill, Engine::Color edge) {
  constexpr int n = 128;
  auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(n * n, Engine::Color32(0, 0, 0, 0));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Column 0 starts at -1 and column 64 at 0, and a pixel is 2/128 wide in the shape's units.
      Cover c = CoverOf(shape, {static_cast<float>(x) / n * 2 - 1, static_cast<float>(y) / n * 2 - 1},
                        2.0f / n, 0.86f);
      // Leaves the pixel transparent and keeps the division below from being by zero.
      if (c.shape <= 0) continue;
      // Colour follows the inner share of the covered part, and alpha the covered part of the
      // pixel. With 8 samples in the shape and 2 of them inner, the pixel is a quarter fill at
      // half alpha.
      Engine::Color color = Mix(edge, fill, c.inner / c.shape);
      color.a *= c.shape;
      pixels[y * n + x] = ToColor32(color);
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, n, n), {0.5f, 0.5f}, 100);
}

// Fill and edge are the same colour, so no rim shows.
std::shared_ptr<Engine::Sprite> Disc(Engine::Color color) {
  return ShapeSprite(Ellipse(0.9f, 0.9f), color, color);
}

constexpr float kSpotSize = 110;
// Offsets from the canvas middle. The order matters: the first entry becomes spot 0, where the
// first-play hand and the first hints go.
const Point kSpots[] = {{-330, 60}, {-90, -150}, {170, 120}, {380, -80}};
// Other shapes of the picture, the scene's shape not among them.
// None lies down and right of the first spot, where the first-play hand stands.
const Point kOthers[] = {{-420, -160}, {-140, 150}, {60, -20}, {250, -170}, {420, 150}, {-20, 60}};
constexpr float kOtherSize = 80;
const char* const kOtherShapes[] = {"Circle", "Square",  "Triangle", "Star",
                                    "Heart",  "Diamond", "Oval",     "Rectangle"};

// The picture: sky with soft clouds over a meadow, the scene's shape at the spots and other
// shapes about, all in bright colours. It spans more than the canvas so no band shows on a wide
// screen; canvas units map to its pixels one to one about its middle.
constexpr int kPictureW = 1120, kPictureH = 760;
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
  constexpr int w = kPictureW, h = kPictureH;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(w * h);
  // Layers are blended as floats and turned into bytes once at the end, so overlapping edges don't
  // pile up rounding. Later layers cover earlier ones: ground, clouds, other shapes, then the
  // spots' shapes.
  std::vector<Engine::Color> canvas(w * h);
  const float horizon = h / 2.0f - 25;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The horizon waves 8 pixels up and down about row 355.
      const float ground = horizon + 8 * std::sin(x * 0.015f);
      const Engine::Color sky(0.62f + 0.1f * (y - ground) / h, 0.82f + 0.06f * (y - ground) / h, 0.98f, 1);
      const Engine::Color meadow(0.62f - 0.1f * (ground - y) / h, 0.84f - 0.08f * (ground - y) / h, 0.5f, 1);
      // Blended over one pixel, so the horizon has no steps.
      canvas[y * w + x] = Mix(meadow, sky, std::clamp(y + 0.5f - ground, 0.0f, 1.0f));
    }
  auto paint = [&](int x, int y, Engine::Color color, float share) {
    // The loops below run a pixel past their shape's box, so points off the picture must be
    // dropped before they index the canvas.
    if (x < 0 || y < 0 || x >= w || y >= h || share <= 0) return;
    canvas[y * w + x] = Mix(canvas[y * w + x], color, share);
  };
  // Clouds high up, clear of the shapes.
  const Point clouds[] = {{-300, 230}, {-260, 240}, {-230, 228}, {230, 236}, {265, 246}, {300, 232}};
  for (const auto& at : clouds) {
    // Halving the horizontal distance makes a puff twice as wide as high, and its edge fades over
    // about a pixel. Along the middle row, 40 pixels out gives 28 - 20 = 8, clamped to full white,
    // and 55 out gives 0.5.
    const float cx = at.x + w / 2.0f, cy = at.y + h / 2.0f, r = 28;
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
      for (int x = static_cast<int>(cx - 2 * r) - 1; x <= static_cast<int>(cx + 2 * r) + 1; ++x)
        paint(x, y, {1, 1, 1, 1}, std::clamp(r - std::hypot((x + 0.5f - cx) / 2, y + 0.5f - cy), 0.0f, 1.0f));
  }
  auto stamp = [&](const Shape& shape, Point at, float size, Engine::Color color) {
    // Canvas units (centre origin) to the picture's pixels; the shape spans half of `size` each way.
    const float cx = at.x + w / 2.0f, cy = at.y + h / 2.0f, r = size / 2;
    const Engine::Color rim(0.35f, 0.35f, 0.45f, 1);
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
      for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
        // One pixel is 1 / r in the shape's units: at size 100, r is 50 and the step 0.02.
        Cover c = CoverOf(shape, {(x - cx) / r, (y - cy) / r}, 1 / r, 0.88f);
        if (c.shape > 0) paint(x, y, Mix(rim, color, c.inner / c.shape), c.shape);
      }
  };
  const Engine::Color soft[] = {{1, 0.68f, 0.4f, 1},      {0.72f, 0.52f, 0.92f, 1}, {0.96f, 0.48f, 0.58f, 1},
                                {0.45f, 0.65f, 0.98f, 1}, {1, 0.86f, 0.35f, 1},     {0.5f, 0.86f, 0.68f, 1}};
  int next = 0;
  for (const auto& at : kOthers) {
    const char* other = kOtherShapes[next % 8];
    // Where the turn falls on the scene's own shape, the following one replaces it, or a drawn
    // copy would look like a spot that can't be found. In the "Star" scene the fourth place gets a
    // heart, as does the fifth.
    if (other == name) other = kOtherShapes[(next + 1) % 8];
    stamp(ShapeOf(other), at, kOtherSize, soft[next % 6]);
    ++next;
  }
  Shape own = ShapeOf(name);
  // Ten units smaller than the spot's own image, which therefore reaches a little past the painted
  // shape when it lies on top.
  for (size_t i = 0; i < std::size(kSpots); ++i) stamp(own, kSpots[i], kSpotSize - 10, soft[(i + 2) % 6]);
  for (size_t i = 0; i < canvas.size(); ++i) pixels[i] = ToColor32(canvas[i]);
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100);
}

void Build(const std::string& name) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* picture = Kit::Image("Picture", canvas->transform(), {},
                             {static_cast<float>(kPictureW), static_cast<float>(kPictureH)});
  picture->SetSprite(Picture(name));
  // Decoration takes no raycasts, here and below, so presses don't land on it.
  picture->raycastTarget = false;

  Shape shape = ShapeOf(name);
  auto blink = ShapeSprite(shape, {1, 0.95f, 0.4f, 1}, {1, 1, 1, 1});
  auto drawn = ShapeSprite(shape, {1, 0.55f, 0.2f, 1}, {0.55f, 0.2f, 0.1f, 1});
  auto sparkle = Disc({1, 1, 0.7f, 1});
  auto* spotsParent = Kit::Rect("Spots", canvas->transform(), {}, {1000, 500});
  for (size_t i = 0; i < std::size(kSpots); ++i) {
    auto* spotObject = Kit::Rect("Spot" + std::to_string(i), spotsParent, kSpots[i], {kSpotSize, kSpotSize});
    auto* group = Kit::Rect("ShapeGroup", spotObject, {}, {kSpotSize, kSpotSize});
    auto* shapeImage = Kit::Image("Shape", group, {}, {kSpotSize, kSpotSize});
    shapeImage->SetSprite(blink);
    shapeImage->gameObject()->AddComponent<Engine::Button>();
    int k = 0;
    for (const auto& p : shape.outline) {
      // The outline points become children of the shape in path order, scaled from [-1, 1] to the
      // spot: the circle's first point (0.9, 0) lands at (49.5, 0).
      auto* mark = Kit::Image("Point" + std::to_string(k++), shapeImage->transform(),
                              {p.x * kSpotSize / 2, p.y * kSpotSize / 2}, {6, 6});
      mark->raycastTarget = false;
    }
    auto* spark = Kit::Image("Sparkle", spotObject, {}, {26, 26});
    spark->SetSprite(sparkle);
    spark->SetColor(Engine::Color(1, 1, 1, 0));
    spark->raycastTarget = false;
    // Awakes once its parts are set.
    spotObject->gameObject()->SetActive(false);
    auto* spot = spotObject->gameObject()->AddComponent<ShapesSpots_Spot>();
    spot->spots = shapeImage->transform();
    spot->particles = spark->transform();
    // Rounded shapes get a smooth curve through their points, and cornered ones straight lines,
    // which keep the corners sharp.
    spot->pathType = name == "Circle" || name == "Oval" || name == "Heart" ? Engine::PathType::CatmullRom
                                                                           : Engine::PathType::Linear;
    spot->correctSprite = drawn;
    spotObject->gameObject()->SetActive(true);
  }

  // Pointed inside the first spot's lower right edge, the hand's fingertip rests just beyond it and
  // the hand lies beside the spot, clear of the other shapes.
  const float rim = kSpotSize / 2 * 0.35f;
  // The offset is 55 * 0.35 = 19.25, so the hand points at (-310.75, 40.75).
  auto* hand = Kit::HandImage("TutorialHand", canvas->transform(), kSpots[0] + Point{rim, -rim}, {70, 70});
  hand->SetColor(Engine::Color(1, 1, 1, 0));
  auto* handAnimator = Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", Kit::FadeClips());
  // Stays hidden until the manager's Tutorial shows it on a first play.
  hand->gameObject()->SetActive(false);

  auto* managerObject = Engine::GameObject::Create("ShapesSpots_GameManager", canvas->transform());
  // Inactive while its fields are filled, because Awake already reads SpotsParent.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ShapesSpots_GameManager>();
  m->SpotsParent = spotsParent;
  m->tutorialHandAnimator = handAnimator;
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace

std::vector<PictureShape> OtherShapes() {
  std::vector<PictureShape> shapes;
  // The radius is half of kOtherSize, 40 units.
  for (const auto& at : kOthers) shapes.push_back({at, kOtherSize / 2});
  return shapes;
}

const std::vector<std::string>& Shapes() {
  static const std::vector<std::string> shapes{"Circle",    "Oval",   "Diamond", "Heart",
                                               "Rectangle", "Square", "Star",    "Triangle"};
  return shapes;
}

std::string SceneName(const std::string& shape) { return "Zentri_Spot_" + shape; }

void RegisterScenes() {
  for (const auto& shape : Shapes())
    Engine::SceneManager::RegisterScene(SceneName(shape), [shape](Engine::Scene) { Build(shape); });
  ContentRowLookup::Use<Orvane::MasterTableZentriShapeSpot>("MasterTableZentriShapeSpot",
                                                            &Orvane::MasterInfoZentriShapeSpot::Scene);
}

}  // namespace ShapeSpots
