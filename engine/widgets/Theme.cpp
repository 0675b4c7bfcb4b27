#include "engine/widgets/Theme.h"

#include "engine/widgets/ContrastingLabel.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/SceneBackdrop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace EngineCore::UI::Theme {

namespace {

using Engine::Color;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Generated sprites by their colour bytes: the same fill shares one texture. Each one's bytes are
// kept by the sprite too, for the labels that ask every frame what fill lies behind them.
// Drawn sprites by name, and those that are no fill (pictures labels do not sit on).
using SpriteKey = std::tuple<uint8_t, uint8_t, uint8_t, uint8_t>;
struct GeneratedSprites {
  std::map<SpriteKey, std::shared_ptr<Engine::Sprite>> byKey;
  // Buttons' faces, ringed in the ink of their fill.
  std::map<SpriteKey, std::shared_ptr<Engine::Sprite>> buttons;
  std::unordered_map<const Engine::Sprite*, SpriteKey> keyOf;
  std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> drawn;
  std::unordered_set<const Engine::Sprite*> pictures;
  std::shared_ptr<Engine::Sprite> plain;
  // Loaded pictures by what they show in their middle, measured once each.
  struct Middle {
    std::weak_ptr<Engine::Sprite> sprite;
    std::optional<Color> colour;
  };
  std::unordered_map<const Engine::Sprite*, Middle> middles;
};
Engine::PerWorld<GeneratedSprites> sprites;

SpriteKey KeyOf(Color fill) {
  Engine::Color32 bytes(fill);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// The pixels of drawn pictures, painted once per process: they never change once made.
struct Painted {
  int width = 0, height = 0;
  std::vector<Engine::Color32> pixels;
};
std::shared_ptr<const Painted> PaintOnce(const std::string& name, int width, int height,
                                         const std::function<void(PixelPainter&)>& draw) {
  static std::mutex lock;
  static std::unordered_map<std::string, std::shared_ptr<const Painted>> painted;
  {
    std::lock_guard guard(lock);
    if (auto found = painted.find(name); found != painted.end()) return found->second;
  }
  PixelPainter painter(width, height);
  if (draw) draw(painter);
  auto made = std::make_shared<Painted>(Painted{width, height, painter.Pixels()});
  std::lock_guard guard(lock);
  return painted.emplace(name, std::move(made)).first->second;
}

}  // namespace

float Luminance(Color c) {
  return 0.2126f * Linear(std::clamp(c.r, 0.0f, 1.0f)) + 0.7152f * Linear(std::clamp(c.g, 0.0f, 1.0f)) +
         0.0722f * Linear(std::clamp(c.b, 0.0f, 1.0f));
}

float ContrastRatio(Color a, Color b) {
  float la = Luminance(a);
  float lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color LabelColorOn(Color background) {
  return ContrastRatio(kLightInk, background) >= ContrastRatio(kDarkInk, background) ? kLightInk : kDarkInk;
}

namespace {

// A rounded rectangle in `fill`, ringed `rim` pixels wide in `rimColour` when `rim` > 0.
std::shared_ptr<Engine::Sprite> MakeRounded(Color fill, int rim, Color rimColour) {
  Engine::Color32 bytes(fill), rimBytes(rimColour);
  constexpr int kSize = 2 * kCornerRadius + 4;
  auto texture = Engine::Texture2D::Create(kSize, kSize, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(kSize * kSize);
  constexpr float r = kCornerRadius;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Distance from the nearest corner's centre, for pixels in a corner square.
      float px = x + 0.5f, py = y + 0.5f;
      float cx = std::clamp(px, r, kSize - r), cy = std::clamp(py, r, kSize - r);
      float outside = std::hypot(px - cx, py - cy) - r;
      float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
      // How deep inside the edge the pixel lies (exact wherever it is less than the radius).
      float depth = -outside;
      float ring = rim > 0 ? std::clamp(rim + 0.5f - depth, 0.0f, 1.0f) : 0.0f;
      Engine::Color32 pixel(static_cast<uint8_t>(std::lround(bytes.r + (rimBytes.r - bytes.r) * ring)),
                            static_cast<uint8_t>(std::lround(bytes.g + (rimBytes.g - bytes.g) * ring)),
                            static_cast<uint8_t>(std::lround(bytes.b + (rimBytes.b - bytes.b) * ring)),
                            static_cast<uint8_t>(std::lround(bytes.a * coverage)));
      pixels[y * kSize + x] = pixel;
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  float border = kCornerRadius + 1;
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, 100.0f,
                                       {border, border, border, border});
  // Labels on it sit on its fill.
  sprites->keyOf[sprite.get()] = KeyOf(fill);
  return sprite;
}

}  // namespace

std::shared_ptr<Engine::Sprite> RoundedSprite(Color fill) {
  auto& slot = sprites->byKey[KeyOf(fill)];
  if (!slot) slot = MakeRounded(fill, 0, fill);
  return slot;
}

std::shared_ptr<Engine::Sprite> ButtonSprite(Color fill) {
  auto& slot = sprites->buttons[KeyOf(fill)];
  if (!slot) slot = MakeRounded(fill, kButtonRim, LabelColorOn(fill));
  return slot;
}

std::shared_ptr<Engine::Sprite> DrawnSprite(const std::string& name, int width, int height,
                                            const std::function<void(PixelPainter&)>& draw,
                                            Engine::Vector4 border, std::optional<Color> fill) {
  auto& slot = sprites->drawn[name];
  if (slot) return slot;
  auto painted = PaintOnce(name, width, height, draw);
  auto texture =
      Engine::Texture2D::Create(painted->width, painted->height, Engine::TextureFormat::RGBA32, false);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->SetPixels32(painted->pixels);
  texture->Apply(false);
  slot = Engine::Sprite::Create(
      texture, Engine::Rect(0, 0, static_cast<float>(painted->width), static_cast<float>(painted->height)),
      {0.5f, 0.5f}, 100.0f, border);
  if (fill)
    sprites->keyOf[slot.get()] = KeyOf(*fill);
  else
    sprites->pictures.insert(slot.get());
  return slot;
}

bool IsThemeSprite(const Engine::Sprite* sprite) {
  if (!sprite) return false;
  const auto& s = *sprites;
  return s.keyOf.count(sprite) || s.pictures.count(sprite) || sprite == s.plain.get();
}

std::shared_ptr<Engine::Sprite> PlainSprite() {
  auto& plain = sprites->plain;
  if (!plain) {
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, false);
    std::vector<Engine::Color32> white(16, Engine::Color32(255, 255, 255, 255));
    texture->SetPixels32(white);
    texture->Apply(false);
    plain = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
  }
  return plain;
}

void MarkPlain(Engine::Image* image) {
  if (image) image->SetSprite(PlainSprite());
}

bool IsPlain(const Engine::Image* image) {
  return image && image->sprite() && image->sprite() == sprites->plain;
}

std::shared_ptr<Engine::Sprite> BackdropSprite() {
  // Small and smooth: stretched over any screen, it stays soft.
  constexpr int kWidth = 480, kHeight = 270;
  return DrawnSprite(
      "theme/backdrop", kWidth, kHeight,
      [](PixelPainter& p) {
        const Color sky{0.2f, 0.286f, 0.498f, 1};  // #33497F
        p.VerticalGradient(kBackground, sky);
        // Stars: a fixed scatter, softly glowing.
        const Engine::Vector2 stars[] = {
            {40, 240},  {92, 214},  {150, 252}, {205, 226}, {262, 248}, {318, 205}, {36, 180},  {118, 170},
            {236, 186}, {300, 168}, {420, 250}, {452, 196}, {178, 196}, {70, 130},  {388, 150}, {344, 238}};
        int i = 0;
        for (auto star : stars) {
          float size = 1.2f + static_cast<float>(i++ % 3) * 0.6f;
          p.Circle(star, size * 2.2f, {1, 0.95f, 0.75f, 0.12f});
          p.Circle(star, size, {1, 0.95f, 0.75f, 0.8f});
        }
        // A crescent moon.
        p.Circle({400, 214}, 18, {1, 0.94f, 0.72f, 1});
        p.Circle({410, 221}, 16, Color::Lerp(kBackground, sky, 221.0f / (kHeight - 1)));
        // Soft clouds.
        for (auto [x, y, w] : {std::tuple{120.0f, 120.0f, 60.0f}, {330.0f, 110.0f, 48.0f}}) {
          p.Ellipse({x, y}, {w, 12}, {1, 1, 1, 0.05f});
          p.Ellipse({x + w * 0.3f, y + 8}, {w * 0.5f, 12}, {1, 1, 1, 0.05f});
        }
        // Rolling hills, the far ones lighter.
        p.Ellipse({110, -30}, {220, 100}, {0.165f, 0.255f, 0.420f, 1});
        p.Ellipse({400, -40}, {200, 110}, {0.150f, 0.235f, 0.392f, 1});
        p.Ellipse({260, -90}, {300, 120}, {0.125f, 0.196f, 0.337f, 1});
      },
      {}, kBackground);
}

Engine::Image* AddBackdrop(Engine::Canvas* canvas) {
  if (!canvas) return nullptr;
  auto* object = Engine::GameObject::Create("ThemeBackdrop", canvas->transform());
  auto* rect = object->AddComponent<Engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetAsFirstSibling();
  auto* image = object->AddComponent<Engine::Image>();
  image->SetSprite(BackdropSprite());
  image->raycastTarget = false;
  object->AddComponent<SceneBackdrop>();
  return image;
}

namespace {

// What a loaded picture shows in its middle, where a label on it is drawn: the colour there,
// none where it is mostly see-through (or cannot be read).
std::optional<Color> MiddleOf(const std::shared_ptr<Engine::Sprite>& sprite) {
  auto& kept = sprites->middles[sprite.get()];
  if (kept.sprite.lock() == sprite) return kept.colour;
  kept = {sprite, std::nullopt};
  const auto& texture = sprite->texture();
  if (!texture || !texture->isReadable()) return std::nullopt;
  // A grid of 5 × 5 texels over the middle fifth of the picture, by their opacity.
  Engine::Rect r = sprite->rect();
  float red = 0, green = 0, blue = 0, opacity = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      int x = static_cast<int>(r.x + r.width * (0.4f + 0.05f * static_cast<float>(i)));
      int y = static_cast<int>(r.y + r.height * (0.4f + 0.05f * static_cast<float>(j)));
      Color c = texture->GetPixel(x, y);
      red += c.r * c.a, green += c.g * c.a, blue += c.b * c.a, opacity += c.a;
    }
  if (opacity < 0.5f * 25) return std::nullopt;
  kept.colour = Color(red / opacity, green / opacity, blue / opacity, 1);
  return kept.colour;
}

// The fill an image shows: a generated sprite's colour in the image's tint, a loaded picture's
// middle in it, else the image's own colour.
std::optional<Color> FillOf(const Engine::GameObject* object) {
  auto* image = object->GetComponent<Engine::Image>();
  if (!object->activeSelf() || !image || !image->enabled() || image->color().a < 0.5f) return std::nullopt;
  if (auto sprite = image->sprite()) {
    // One look-up of the world's tables: this runs for every label every frame.
    auto& table = *sprites;
    const auto& keys = table.keyOf;
    if (auto found = keys.find(sprite.get()); found != keys.end()) {
      const SpriteKey& key = found->second;
      // A sprite drawn in white takes the image's colour.
      Color fill(Engine::Color32(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)));
      Color tint = image->color();
      return Color(fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, fill.a);
    }
    // An icon or a character lies on the fill beneath it.
    if (table.pictures.count(sprite.get())) return std::nullopt;
    if (sprite.get() != table.plain.get()) {
      auto middle = MiddleOf(sprite);
      if (!middle) return std::nullopt;
      Color tint = image->color();
      return Color(middle->r * tint.r, middle->g * tint.g, middle->b * tint.b, tint.a);
    }
  }
  return image->color();
}

// From the world places of the lower-left and upper-right corners (as GetWorldCorners finds them).
Engine::Rect WorldBox(const Engine::Transform* t) {
  auto* rect = Engine::FastCast<const Engine::RectTransform>(t);
  if (!rect) return {};
  rect->ForceUpdateRectTransforms();
  Engine::Rect r = rect->rect();
  Engine::Vector3 low = rect->TransformPoint({r.xMin(), r.yMin(), 0});
  Engine::Vector3 high = rect->TransformPoint({r.xMax(), r.yMax(), 0});
  return Engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool Contains(Engine::Rect box, Engine::Vector2 point) {
  return box.width > 0 && box.height > 0 && point.x >= box.x && point.x <= box.x + box.width &&
         point.y >= box.y && point.y <= box.y + box.height;
}

using OwnRect = FillsBehind::OwnRect;

OwnRect OwnRectOf(const Engine::Transform* t) {
  auto* rect = Engine::FastCast<const Engine::RectTransform>(t);
  if (!rect) return {};
  return {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta()};
}

bool Same(Engine::Vector2 a, Engine::Vector2 b) { return a.x == b.x && a.y == b.y; }

bool SameOwnRect(const OwnRect& a, const OwnRect& b) {
  return Same(a.anchorMin, b.anchorMin) && Same(a.anchorMax, b.anchorMax) && Same(a.pivot, b.pivot) &&
         Same(a.sizeDelta, b.sizeDelta);
}

Engine::Rect RectOf(const Engine::Transform* t) {
  auto* rect = Engine::FastCast<const Engine::RectTransform>(t);
  return rect ? rect->rect() : Engine::Rect();
}

bool SameRect(Engine::Rect a, Engine::Rect b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The world images of the local unit axes of `t`: each level's scale and turn in turn.
void AxesOf(const Engine::Transform* t, Engine::Vector3 axes[3]) {
  axes[0] = {1, 0, 0};
  axes[1] = {0, 1, 0};
  axes[2] = {0, 0, 1};
  for (; t; t = t->parent()) {
    Engine::Vector3 scale = t->localScale();
    Engine::Quaternion turn = t->localRotation();
    bool turned = turn.x != 0 || turn.y != 0 || turn.z != 0;
    for (int i = 0; i < 3; ++i) {
      axes[i] = Engine::Vector3::Scale(scale, axes[i]);
      if (turned) axes[i] = turn * axes[i];
    }
  }
}

// Whether `now` is `then` scaled by a positive factor (within rounding).
bool PositivelyAlike(Engine::Vector3 now, Engine::Vector3 then) {
  float dot = Engine::Vector3::Dot(now, then);
  if (!(dot > 0)) return false;
  float cross = Engine::Vector3::Cross(now, then).sqrMagnitude();
  return cross <= 1e-8f * now.sqrMagnitude() * then.sqrMagnitude();
}

// Whether the world below a transform whose axes were `axes0` and are `axes` now moved by a shift
// and a positive stretch along x and along y only, so that the world boxes of what lies below it
// keep their overlaps: each of the world x and y rows of its axes is the old row stretched.
bool MovedAlongAxes(const Engine::Vector3 axes[3], const Engine::Vector3 axes0[3]) {
  return PositivelyAlike({axes[0].x, axes[1].x, axes[2].x}, {axes0[0].x, axes0[1].x, axes0[2].x}) &&
         PositivelyAlike({axes[0].y, axes[1].y, axes[2].y}, {axes0[0].y, axes0[1].y, axes0[2].y});
}

}  // namespace

Color FillBehind(const Engine::Transform* parent) {
  for (auto* t = parent; t; t = t->parent())
    if (auto fill = FillOf(t->gameObject())) return *fill;
  return kBackground;
}

Color FillBehind(const Engine::Text* text) {
  FillsBehind once;
  return FillBehind(text, once);
}

Color FillBehind(const Engine::Text* text, FillsBehind& kept) {
  uint64_t placement = Engine::Transform::lastPlacementStamp(), tree = Engine::Transform::lastTreeStamp();
  bool stands = kept.known && kept.tree == tree;
  // Moves of the top itself, and of its parents.
  bool topMoved = false, aboveMoved = false;
  for (std::size_t i = 0; stands && placement != kept.placement && i < kept.looked.size(); ++i) {
    if (!kept.looked[i]) {
      stands = false;
    } else if (kept.looked[i]->placementStamp() > kept.placement) {
      // In an unchanged tree the parents from the top up are still the top and its parents.
      stands = i >= kept.top && i < kept.parents;
      (i == kept.top ? topMoved : aboveMoved) = true;
    }
  }
  if (stands && (topMoved || aboveMoved)) {
    const Engine::Transform* top = kept.looked[kept.top].Get();
    if (!aboveMoved) {
      // Without a change above it, the top's rectangle changes only with its own values; and
      // while its parents stand where they stood when it was asked, a top moved, or scaled alike
      // on every axis, without a turn moves all below it alike.
      Engine::Quaternion turn = top->localRotation();
      stands = SameOwnRect(OwnRectOf(top), kept.topOwnRect);
      if (stands && kept.aboveStill && turn.x == kept.topTurn.x && turn.y == kept.topTurn.y &&
          turn.z == kept.topTurn.z && turn.w == kept.topTurn.w &&
          PositivelyAlike(top->localScale(), kept.topScale))
        topMoved = false;
    } else {
      stands = SameRect(RectOf(top), kept.topRect);
      kept.aboveStill = false;
    }
    if (stands && (topMoved || aboveMoved)) {
      Engine::Vector3 axes[3];
      AxesOf(top, axes);
      stands = MovedAlongAxes(axes, kept.topAxes);
    }
  }
  if (stands) {
    kept.placement = placement;
    for (const auto& object : kept.under)
      if (object)
        if (auto fill = FillOf(object.Get())) return *fill;
    if (kept.complete) return kBackground;
  }
  kept.known = true;
  kept.complete = false;
  kept.placement = placement;
  kept.tree = tree;
  kept.looked.clear();
  kept.under.clear();
  for (const Engine::Transform* t = text->transform(); t; t = t->parent())
    kept.looked.emplace_back(const_cast<Engine::Transform*>(t));
  kept.parents = kept.looked.size();
  std::size_t level = 0;
  // The look ends at `level` of the parents: the highest one asked.
  auto ends = [&] {
    kept.top = level;
    const Engine::Transform* top = kept.looked[level].Get();
    AxesOf(top, kept.topAxes);
    kept.topRect = RectOf(top);
    kept.topOwnRect = OwnRectOf(top);
    kept.topTurn = top->localRotation();
    kept.topScale = top->localScale();
    kept.aboveStill = true;
  };
  auto under = [&](const Engine::Transform* t) {
    kept.under.emplace_back(t->gameObject());
    auto fill = FillOf(t->gameObject());
    if (fill) ends();
    return fill;
  };
  auto box = WorldBox(text->transform());
  Engine::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
  // Up the tree: the images drawn before the label at each level (earlier siblings over its
  // centre, latest first), then the parent itself.
  for (const Engine::Transform* node = text->transform(); node->parent(); node = node->parent()) {
    auto* parent = node->parent();
    ++level;
    for (int i = node->GetSiblingIndex() - 1; i >= 0; --i) {
      auto* sibling = parent->GetChild(i);
      kept.looked.emplace_back(sibling);
      if (!Contains(WorldBox(sibling), centre)) continue;
      if (auto fill = under(sibling)) return *fill;
    }
    if (!Contains(WorldBox(parent), centre)) continue;
    if (auto fill = under(parent)) return *fill;
  }
  ends();
  kept.complete = true;
  return kBackground;
}

void StylePanel(Engine::Image* image, Color fill) {
  if (!image) return;
  image->SetSprite(RoundedSprite(fill));
  image->type = Engine::Image::Type::Sliced;
  image->SetColor(Color::white());
  for (auto* text : image->gameObject()->GetComponentsInChildren<Engine::Text>(true))
    if (text->transform() != image->transform()) StyleLabel(text);
}

void StyleButton(Engine::Button* button, Color fill) {
  if (!button) return;
  auto* image = button->GetComponent<Engine::Image>();
  StylePanel(image, fill);
  if (image) {
    image->SetSprite(ButtonSprite(fill));
    button->targetGraphic = image;
  }
  // A button that takes no taps yet is dimmed, not faded into what lies beneath it.
  button->colors.disabledColor = kDisabledTint;
  for (auto* text : button->gameObject()->GetComponentsInChildren<Engine::Text>(true)) {
    StyleLabel(text, fill);
    FitText(text);
  }
}

void StyleLabel(Engine::Text* text, Color background) {
  if (text) text->SetColor(LabelColorOn(background));
}

void StyleLabel(Engine::Text* text) {
  if (!text) return;
  auto* keeper = text->GetComponent<ContrastingLabel>();
  if (!keeper) keeper = text->gameObject()->AddComponent<ContrastingLabel>();
  keeper->SetEnabled(true);
  keeper->Refresh();
}

void FitText(Engine::Text* text) {
  if (!text) return;
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = std::max(text->fontSize(), 10);
  text->resizeTextMinSize = std::min(10, text->resizeTextMaxSize);
}

}  // namespace EngineCore::UI::Theme
