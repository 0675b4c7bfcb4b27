/*
 * Turns shapes described by a few numbers into the textures and object templates that colouring
 * loads by path. EdgeDistance is the common base: masks, line art and the parts of the picture
 * board test its sign or size at pixel centres, so they agree on where a plane ends.
 * RegisterPicture and RegisterBoard store builders that own copies of their descriptions, and
 * RegisterSamplePictures feeds them the built-in shapes. Shape coordinates are fractions of the
 * canvas with y growing upwards, and they become pixels once multiplied by the texture size.
 */
#include "activities/colour/colouring/ColoringPictures.h"

#include <algorithm>
#include <cmath>

#include "activities/colour/colouring/ColoringHints.h"
#include "activities/colour/colouring/ColoringShare.h"
#include "activities/colour/colouring/ColorsColoringBoard.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"

namespace Colouring {

namespace Kit = Activities::SceneKit;

namespace {

// Distance from (x, y) to the line through `points` (canvas units times n).
float LineDistance(const Polyline& points, float x, float y, float n) {
  // An empty path keeps this huge value, so it is never near enough to be inked.
  float best = 1e9f;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const float ax = points[i].x * n, ay = points[i].y * n;
    const float dx = points[i + 1].x * n - ax, dy = points[i + 1].y * n - ay;
    const float len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, clamped so that points past an end measure
    // to that end. A segment of no length takes t = 0, which avoids dividing by zero and measures
    // to its start.
    const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0;
    best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
  }
  // A single point has no segment, so the loop above never ran and the distance to the point
  // itself is taken.
  if (points.size() == 1) best = std::hypot(x - points[0].x * n, y - points[0].y * n);
  return best;
}

// Distance in pixels to this shape alone, leaving out its joined parts; negative inside, zero on
// the edge.
float OwnDistance(const PlaneShape& s, float x, float y, int size) {
  const float n = static_cast<float>(size);
  const float cx = s.cx * n, cy = s.cy * n, hw = s.w * n / 2, hh = s.h * n / 2;
  switch (s.kind) {
    case PlaneShape::Kind::Circle:
      // With equal half sizes this is the plain distance to the centre less the radius: a width of
      // 0.28 on 512 pixels gives -71.68 at the centre. For an ellipse it is an approximation away
      // from the edge, but the sign and the zero line are right.
      return std::hypot((x - cx) / hw, (y - cy) / hh) * std::min(hw, hh) - std::min(hw, hh);
    case PlaneShape::Kind::Rect:
      // The larger overshoot of the two axes decides. Beyond a corner it is less than the true
      // distance, while the sign stays right.
      return std::max(std::abs(x - cx) - hw, std::abs(y - cy) - hh);
    case PlaneShape::Kind::Triangle: {
      // Apex at the top, base at the bottom.
      const float t = (y - (cy - hh)) / (2 * hh);
      // The half width shrinks from hw at the base (t = 0) to nothing at the apex (t = 1). The
      // distance to the slanted sides is measured horizontally, not square to them.
      const float half = hw * (1 - t);
      return std::max({std::abs(x - cx) - half, (cy - hh) - y, y - (cy + hh)});
    }
    case PlaneShape::Kind::Stroke:
      // w is the full width of the band, so half of it is taken off: 0.11 on 512 pixels reaches
      // 28.16 pixels to either side of the path. h plays no part for a stroke.
      return LineDistance(s.path, x, y, n) - hw;
  }
  // A positive value counts as outside, for a kind that no case handles.
  return 1;
}

}  // namespace

// The smallest distance makes a union: a point is inside when it is inside the shape or one of its
// joined parts, which may have joined parts of their own. An edge lying well inside another part
// vanishes from the line art, as the foot of the sample house's chimney does within the roof.
// Parts that merely touch keep a line where they meet, as both distances are zero there.
float EdgeDistance(const PlaneShape& s, float x, float y, int size) {
  float d = OwnDistance(s, x, y, size);
  for (const auto& part : s.joined) d = std::min(d, EdgeDistance(part, x, y, size));
  return d;
}

// Gives steps + 1 points, both ends included, so steps must be at least 1 because it is a divisor.
// When `to` is below `from` the arc runs clockwise; the numerals rely on that.
Polyline Arc(float cx, float cy, float r, float from, float to, int steps) {
  Polyline points;
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

namespace {

// `pixels` must hold size * size entries, row after row from y = 0, as the callers index them with
// y * size + x.
std::shared_ptr<Engine::Texture2D> Made(int size, const std::vector<Engine::Color>& pixels) {
  auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, false);
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

// Pixels outside stay white with alpha 0 rather than black, so smoothing between neighbours does
// not darken the rim.
std::shared_ptr<Engine::Texture2D> Filled(const PlaneShape& shape, int size, Engine::Color fill) {
  std::vector<Engine::Color> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels[static_cast<size_t>(y * size + x)] =
          EdgeDistance(shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, size) < 0
              ? fill
              : Engine::Color{1, 1, 1, 0};
  return Made(size, pixels);
}

// The root stays inactive until the component has its lists, so that it wakes with them filled.
// Parts are added in plane order, which keeps assistances, scales and revisionPercent on the same
// index.
Engine::GameObject* BuildAssistance(const ColoringPicture& picture, Engine::Transform* parent) {
  auto* root = Kit::Rect("Assistance", parent, {}, {360, 360});
  root->gameObject()->SetActive(false);
  auto* assistance = root->gameObject()->AddComponent<ColoringAssistance>();
  auto* bg = Kit::Image("Background", root, {}, {360, 360});
  EngineCore::UI::Theme::SetProp(bg, EngineCore::UI::Theme::Prop::Card, {0.55f, 0.75f, 0.95f, 1});
  bg->raycastTarget = false;
  assistance->bgs.emplace_back(bg);
  for (size_t i = 0; i < picture.planes.size(); ++i) {
    // A plane without a place covers 320 units at the centre. Such parts lie on top of one
    // another, and it is each shape's position on the shared sheet that sets them apart.
    const auto place = i < picture.places.size() ? picture.places[i] : ColoringPicture::Place{{}, 320};
    auto* part = Kit::Image(Engine::Format("Part{0}", i), root, place.at, {place.size, place.size});
    // Painted white, so that a tint on the image shows as that tint. 128 pixels is coarser than
    // the 512 of the masks.
    part->SetSprite(Engine::Sprite::FromTexture(Filled(picture.planes[i], 128, Engine::Color::white())));
    part->raycastTarget = false;
    auto* outline = Kit::Image("Outline", part->transform(), {}, {place.size, place.size});
    outline->raycastTarget = false;
    assistance->assistances.emplace_back(part);
  }
  assistance->scales = picture.scales;
  assistance->revisionPercent = picture.revisionPercent;
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

// One mesh per plane, numbered from 0 like the planes; the stand is extra and belongs to no plane.
Engine::GameObject* BuildShowcase(size_t planes) {
  auto* model = Engine::GameObject::Create("Model");
  for (size_t i = 0; i < planes; ++i) {
    auto* mesh = Engine::GameObject::Create(Engine::Format("Body_M{0}", i), model->transform());
    mesh->AddComponent<Engine::SkinnedMeshRenderer>()->sharedMesh = Engine::Format("plane{0}", i);
  }
  auto* stand = Engine::GameObject::Create("Stand", model->transform());
  stand->AddComponent<Engine::SkinnedMeshRenderer>()->sharedMesh = "stand";
  return model;
}

constexpr float kRectSize = 150;
constexpr float kRectGap = 180;

// Needs at least as many colours as shapes, since colors[i] is read without a check. As in
// BuildAssistance, the root is switched on last, once the rects are complete.
Engine::GameObject* BuildBoard(const ColoringBoard& board, Engine::Transform* parent) {
  auto* root = Kit::Rect("Rect", parent, {}, {600, 200});
  root->gameObject()->SetActive(false);
  auto* rects = root->gameObject()->AddComponent<ColorsColoringRects>();
  // Centres the row on the parent: three shapes start at -180 * 2 / 2 = -180 and stand at -180, 0
  // and 180. The 150 wide sheets are then 30 apart and their 176 wide cards 4 apart.
  const float first = -kRectGap * static_cast<float>(board.shapes.size() - 1) / 2;
  for (size_t i = 0; i < board.shapes.size(); ++i) {
    auto* area = Kit::Rect(Engine::Format("Item{0}", i), root, {first + kRectGap * static_cast<float>(i), 0},
                           {kRectSize, kRectSize});
    auto* item = area->gameObject()->AddComponent<ColorsColoringRect>();
    item->rectTransform = area;
    item->color = static_cast<ColoringPaletteColor>(board.colors[i]);
    // A card under each sheet, its rim showing round the paint.
    auto* card = Kit::Image("Card", area, {}, {kRectSize + 26, kRectSize + 26});
    EngineCore::UI::Theme::SetProp(card, EngineCore::UI::Theme::Prop::Card, {0.55f, 0.75f, 0.95f, 1});
    card->raycastTarget = false;
    auto* paint =
        Kit::Rect("Paint", area, {}, {kRectSize, kRectSize})->gameObject()->AddComponent<Engine::RawImage>();
    // Paint is the image that takes touches; the card, guide and line let them through, so they
    // cannot block a stroke.
    paint->raycastTarget = true;
    item->rawImage = paint;
    // One sprite serves both images. The guide is drawn 162 wide against the line's 150, so its
    // accent colour shows around the dark line.
    auto lineArt = Engine::Sprite::FromTexture(PlaneLineArt(board.shapes[i]));
    auto* guide = Kit::Image("GuideLine", area, {}, {kRectSize + 12, kRectSize + 12});
    guide->SetSprite(lineArt);
    guide->SetColor(EngineCore::UI::Theme::kAccent);
    guide->raycastTarget = false;
    item->guideLine = guide;
    auto* line = Kit::Image("Line", area, {}, {kRectSize, kRectSize});
    line->SetSprite(lineArt);
    line->raycastTarget = false;
    item->line = line;
    // These masks are made as the board is built, not on first load as those of a picture are, and
    // are handed over through the item instead of a path.
    item->mask = PlaneMask(board.shapes[i]);
    item->maskLow = PlaneMaskLow(*item->mask);
    rects->items.emplace_back(item);
    const auto color = item->color;
    // Keeps the distinct colours in order of first use: two rects of the same colour add one
    // entry.
    if (std::find(rects->colors.begin(), rects->colors.end(), color) == rects->colors.end())
      rects->colors.push_back(color);
  }
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

}  // namespace

// The template captures the board by value, so it can go on building after the caller's temporary
// is gone.
void RegisterBoard(const ColoringBoard& board) {
  Engine::Resources::Register(
      board.folder + "/Rect",
      std::make_shared<Engine::TemplateAsset>(
          board.folder + "/Rect", [board](Engine::Transform* parent) { return BuildBoard(board, parent); }));
}

// Alpha is 0 where paint may show and 1 around it. A pixel centre exactly on the edge counts as
// outside, because the test is strictly below zero.
std::shared_ptr<Engine::Texture2D> PlaneMask(const PlaneShape& shape, int size) {
  std::vector<Engine::Color> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool inside =
          EdgeDistance(shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, size) < 0;
      pixels[static_cast<size_t>(y * size + x)] = {1, 1, 1, inside ? 0.0f : 1.0f};
    }
  return Made(size, pixels);
}

// Shrinks with the same ResizePixels that ColoringPlane::CalculatePercent uses on the painted
// snapshot, so a mask sample and a paint sample at one index cover the same spot. The low size
// therefore has to agree with the manager's LowSize.
std::shared_ptr<Engine::Texture2D> PlaneMaskLow(const Engine::Texture2D& mask, int lowSize) {
  auto low = ResizePixels(mask.GetPixels(), mask.width(), mask.height(), lowSize, lowSize);
  return Made(lowSize, low);
}

// Half the line's width on the 512 canvas.
constexpr float kLineHalf = 5;
std::shared_ptr<Engine::Texture2D> PlaneLineArt(const PlaneShape& shape, int size) {
  std::vector<Engine::Color> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
  const Engine::Color ink{0.15f, 0.15f, 0.2f, 1};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // The line straddles the edge, 5 pixels to either side at size 512 and 2.5 at 256, so its
      // weight relative to the picture stays the same. Details use the same half width but a plain
      // line distance, as they enclose nothing.
      bool inked = std::abs(EdgeDistance(shape, px, py, size)) < kLineHalf * static_cast<float>(size) / 512;
      for (const auto& detail : shape.details)
        inked = inked || LineDistance(detail, px, py, static_cast<float>(size)) <
                             kLineHalf * static_cast<float>(size) / 512;
      pixels[static_cast<size_t>(y * size + x)] = inked ? ink : Engine::Color{1, 1, 1, 0};
    }
  return Made(size, pixels);
}

// The paths made here must match the formats in ColoringPlane::Init: folder "Coloring10001" gives
// "Coloring10001/plane0_mask", which is what Init builds from exercise 10001 and index 0.
void RegisterPicture(const ColoringPicture& picture) {
  const std::string& f = picture.folder;
  // Painted when the picture is first opened.
  for (size_t i = 0; i < picture.planes.size(); ++i) {
    // The reference lives only during this pass; the lambdas below capture copies of the plane, as
    // they run later.
    const PlaneShape& plane = picture.planes[i];
    std::string mask = Engine::Format("{0}/plane{1}_mask", f, i);
    Engine::RegisterLazyAsset(mask, [plane] { return PlaneMask(plane); });
    // Loads the full mask by its path instead of working out 512 * 512 distances a second time. If
    // that load gives nothing, the low mask is null as well.
    Engine::RegisterLazyAsset(Engine::Format("{0}/plane{1}_mask_low", f, i),
                              [mask]() -> std::shared_ptr<Engine::Asset> {
                                auto full = Engine::Resources::Load<Engine::Texture2D>(mask);
                                return full ? PlaneMaskLow(*full) : nullptr;
                              });
    Engine::RegisterLazyAsset(Engine::Format("{0}/plane{1}", f, i),
                              [plane] { return Engine::Sprite::FromTexture(PlaneLineArt(plane)); });
  }
  Engine::Resources::Register(f + "/Assistance", std::make_shared<Engine::TemplateAsset>(
                                                     f + "/Assistance", [picture](Engine::Transform* parent) {
                                                       return BuildAssistance(picture, parent);
                                                     }));
  // The showcase needs only the number of planes, so the picture is not copied into its template.
  // The parent handed to that template is not used.
  const size_t planes = picture.planes.size();
  Engine::Resources::Register(f + "/Direction", std::make_shared<Engine::TemplateAsset>(
                                                    f + "/Direction", [planes](Engine::Transform*) {
                                                      return BuildShowcase(planes);
                                                    }));
  // Unlike the planes' textures, this small flat background is made at once, during registration.
  auto bg = Engine::Texture2D::Create(64, 64, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> sky(64 * 64, Engine::Color{0.75f, 0.88f, 1, 1});
  bg->SetPixels(sky);
  bg->Apply();
  Engine::Resources::Register(f + "/bg", Engine::Sprite::FromTexture(bg));
}
namespace {

// A plain shape of `kind` in the box centred on (cx, cy), w by h.
PlaneShape Shape(PlaneShape::Kind kind, float cx, float cy, float w, float h) {
  PlaneShape shape;
  shape.kind = kind;
  shape.cx = cx;
  shape.cy = cy;
  shape.w = w;
  shape.h = h;
  return shape;
}

// Two eyes and a smile inside a shape centred on (cx, cy), `r` its half size.
std::vector<Polyline> Face(float cx, float cy, float r) {
  // The eyes are short upright lines above the centre. The smile runs from 205 to 335 degrees,
  // through 270 at the bottom, which curves it upwards at both ends; for the sun's r of 0.14 its
  // radius is 0.063.
  return {{{cx - 0.35f * r, cy + 0.15f * r}, {cx - 0.35f * r, cy + 0.38f * r}},
          {{cx + 0.35f * r, cy + 0.15f * r}, {cx + 0.35f * r, cy + 0.38f * r}},
          Arc(cx, cy - 0.05f * r, 0.45f * r, 205, 335, 10)};
}

// The numeral's strokes in the box centred on (cx, cy), `h` high.
PlaneShape Numeral(char digit, float cx, float cy, float h) {
  // The strokes scale with u, half the height, while the width of the band stays 0.11 whatever the
  // height.
  const float u = h / 2;
  PlaneShape shape = Shape(PlaneShape::Kind::Stroke, cx, cy, 0.11f, h);
  if (digit == '2') {
    // The arc runs clockwise from the upper left over the top to the lower right. The two added
    // points draw the slope down to the left and the foot to the right: for h = 0.8 about 0.5, the
    // foot lies at y = 0.14.
    shape.path = Arc(cx, cy + 0.45f * u, 0.5f * u, 165, -40, 14);
    shape.path.push_back({cx - 0.55f * u, cy - 0.9f * u});
    shape.path.push_back({cx + 0.6f * u, cy - 0.9f * u});
  } else {
    // Any character but '2' ends up here. The upper bowl ends at its lowest point, cy + 0.04 * u,
    // exactly where the lower one begins, so the lower bowl's first point is skipped and the path
    // holds no duplicate.
    shape.path = Arc(cx, cy + 0.47f * u, 0.43f * u, 150, -90, 14);
    auto lower = Arc(cx, cy - 0.43f * u, 0.47f * u, 90, -150, 14);
    shape.path.insert(shape.path.end(), lower.begin() + 1, lower.end());
  }
  return shape;
}

}  // namespace

void RegisterSamplePictures() {
  using K = PlaneShape::Kind;
  // A smiling sun with its rays, top right, over a house with a roof, a chimney, a door and a window.
  PlaneShape sun = Shape(K::Circle, 0.75f, 0.77f, 0.28f, 0.28f);
  sun.details = Face(0.75f, 0.77f, 0.14f);
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees puts the eight rays between the axes. They run from 0.175 to 0.22
    // from the centre, clear of the disc's radius of 0.14, and as details they are drawn but never
    // need painting.
    const float a = (22.5f + 45.0f * static_cast<float>(i)) * 3.14159265f / 180;
    sun.details.push_back({{0.75f + 0.175f * std::cos(a), 0.77f + 0.175f * std::sin(a)},
                           {0.75f + 0.22f * std::cos(a), 0.77f + 0.22f * std::sin(a)}});
  }
  PlaneShape house = Shape(K::Rect, 0.42f, 0.28f, 0.5f, 0.36f);
  // The roof's base and the top of the walls both lie at 0.46, so the parts meet without a gap.
  // The chimney starts at 0.51, inside the roof.
  house.joined = {Shape(K::Triangle, 0.42f, 0.56f, 0.64f, 0.2f), Shape(K::Rect, 0.57f, 0.58f, 0.07f, 0.14f)};
  // The door is left open at the bottom because it stands on the walls' lower edge at 0.1. The
  // window repeats its first point to close its frame.
  house.details = {{{0.35f, 0.1f}, {0.35f, 0.3f}, {0.46f, 0.3f}, {0.46f, 0.1f}},
                   {{0.53f, 0.24f}, {0.53f, 0.36f}, {0.63f, 0.36f}, {0.63f, 0.24f}, {0.53f, 0.24f}},
                   {{0.58f, 0.24f}, {0.58f, 0.36f}},
                   {{0.53f, 0.3f}, {0.63f, 0.3f}}};
  // With no places, both parts cover the whole board, which keeps the sun above the house as
  // drawn.
  RegisterPicture({"Coloring10001", {sun, house}, {1.2f, 1.2f}, {5, 5}, {}});
  // A circle and a square, each with a face, each filling its own sheet while it is painted; side
  // by side on the board.
  PlaneShape circle = Shape(K::Circle, 0.5f, 0.5f, 0.74f, 0.74f);
  circle.details = Face(0.5f, 0.5f, 0.37f);
  PlaneShape square = Shape(K::Rect, 0.5f, 0.5f, 0.68f, 0.68f);
  square.details = Face(0.5f, 0.5f, 0.34f);
  // Sides of 160 at -85 and 85 span -165 to -5 and 5 to 165: a gap of 10, within the 360 wide
  // background.
  RegisterPicture(
      {"Shapes_Coloring10001", {circle, square}, {1.2f, 1.2f}, {}, {{{-85, 0}, 160}, {{85, 0}, 160}}});
  // The numerals of the lesson, 2 and 3, each filling its own sheet while it is painted; side by
  // side on the board.
  RegisterPicture({"Numbers_Coloring10001",
                   {Numeral('2', 0.5f, 0.5f, 0.8f), Numeral('3', 0.5f, 0.5f, 0.8f)},
                   {1.2f, 1.2f},
                   {},
                   {{{-85, 0}, 160}, {{85, 0}, 160}}});
  // A red circle, a green triangle, a blue square.
  RegisterBoard({"Colors_Coloring10001",
                 {Shape(K::Circle, 0.5f, 0.5f, 0.7f, 0.7f), Shape(K::Triangle, 0.5f, 0.5f, 0.7f, 0.7f),
                  Shape(K::Rect, 0.5f, 0.5f, 0.7f, 0.7f)},
                 {1, 6, 2}});
}

}  // namespace Colouring
