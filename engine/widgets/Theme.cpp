#include "engine/widgets/Theme.h"

#include "engine/widgets/ContrastingLabel.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/SceneBackdrop.h"

#include <algorithm>
#include <cmath>
#include <map>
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
  std::unordered_map<const Engine::Sprite*, SpriteKey> keyOf;
  std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> drawn;
  std::unordered_set<const Engine::Sprite*> pictures;
  std::shared_ptr<Engine::Sprite> plain;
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

std::shared_ptr<Engine::Sprite> RoundedSprite(Color fill) {
  Engine::Color32 bytes(fill);
  SpriteKey key = KeyOf(fill);
  auto& slot = sprites->byKey[key];
  if (slot) return slot;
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
      auto pixel = bytes;
      pixel.a = static_cast<uint8_t>(std::lround(bytes.a * coverage));
      pixels[y * kSize + x] = pixel;
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  float border = kCornerRadius + 1;
  slot = Engine::Sprite::Create(texture, Engine::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, 100.0f,
                                {border, border, border, border});
  sprites->keyOf[slot.get()] = key;
  return slot;
}

std::shared_ptr<Engine::Sprite> DrawnSprite(const std::string& name, int width, int height,
                                            const std::function<void(PixelPainter&)>& draw, Engine::Vector4 border,
                                            std::optional<Color> fill) {
  auto& slot = sprites->drawn[name];
  if (slot) return slot;
  auto painted = PaintOnce(name, width, height, draw);
  auto texture = Engine::Texture2D::Create(painted->width, painted->height, Engine::TextureFormat::RGBA32, false);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->SetPixels32(painted->pixels);
  texture->Apply(false);
  slot = Engine::Sprite::Create(texture,
                                Engine::Rect(0, 0, static_cast<float>(painted->width), static_cast<float>(painted->height)),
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
        const Engine::Vector2 stars[] = {{40, 240}, {92, 214}, {150, 252}, {205, 226}, {262, 248}, {318, 205},
                                         {36, 180}, {118, 170}, {236, 186}, {300, 168}, {420, 250}, {452, 196},
                                         {178, 196}, {70, 130}, {388, 150}, {344, 238}};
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

// The fill an image shows: a generated sprite's colour, else the image's own.
std::optional<Color> FillOf(const Engine::GameObject* object) {
  auto* image = object->GetComponent<Engine::Image>();
  if (!object->activeSelf() || !image || !image->enabled() || image->color().a < 0.5f) return std::nullopt;
  if (auto sprite = image->sprite()) {
    const auto& keys = sprites->keyOf;
    if (auto found = keys.find(sprite.get()); found != keys.end()) {
      const SpriteKey& key = found->second;
      return Color(Engine::Color32(std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)));
    }
    // An icon or a character lies on the fill beneath it.
    if (sprites->pictures.count(sprite.get())) return std::nullopt;
  }
  return image->color();
}

Engine::Rect WorldBox(const Engine::Transform* t) {
  auto* rect = dynamic_cast<const Engine::RectTransform*>(t);
  if (!rect) return {};
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  return Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

bool Contains(Engine::Rect box, Engine::Vector2 point) {
  return box.width > 0 && box.height > 0 && point.x >= box.x && point.x <= box.x + box.width &&
         point.y >= box.y && point.y <= box.y + box.height;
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
  for (std::size_t i = 0; stands && placement != kept.placement && i < kept.looked.size(); ++i)
    stands = kept.looked[i] && kept.looked[i]->placementStamp() <= kept.placement;
  if (stands) {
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
  auto under = [&](const Engine::Transform* t) {
    kept.under.emplace_back(t->gameObject());
    return FillOf(t->gameObject());
  };
  for (const Engine::Transform* t = text->transform(); t; t = t->parent())
    kept.looked.emplace_back(const_cast<Engine::Transform*>(t));
  auto box = WorldBox(text->transform());
  Engine::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
  // Up the tree: the images drawn before the label at each level (earlier siblings over its
  // centre, latest first), then the parent itself.
  for (const Engine::Transform* node = text->transform(); node->parent(); node = node->parent()) {
    auto* parent = node->parent();
    for (int i = node->GetSiblingIndex() - 1; i >= 0; --i) {
      auto* sibling = parent->GetChild(i);
      kept.looked.emplace_back(sibling);
      if (!Contains(WorldBox(sibling), centre)) continue;
      if (auto fill = under(sibling)) return *fill;
    }
    if (!Contains(WorldBox(parent), centre)) continue;
    if (auto fill = under(parent)) return *fill;
  }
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
  if (image) button->targetGraphic = image;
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
