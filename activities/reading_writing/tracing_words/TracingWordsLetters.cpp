#include <algorithm>
#include <map>

#include "activities/common/SceneKit.h"
#include "activities/reading_writing/tracing_words/TracingWords.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace TracingWords {

using Engine::Vector2;

namespace {

constexpr int kTexel = 4;  // template units per texel of the outline and mask pictures
constexpr float kOutlineRadius = 56;
constexpr float kMaskRadius = 52;
constexpr float kRimWidth = 8;  // the dark edge that sets a band off from the sky
// Strokes reach the letter box's edge; the pictures reach past it by a band's radius.
constexpr float kPad = 64;
constexpr float kPictureWidth = LetterBox::width + 2 * kPad, kPictureHeight = LetterBox::height + 2 * kPad;

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = Vector2::Dot(ab, ab);
  float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
  return Vector2::Distance(p, a + ab * t);
}

// A band of `radius` around the strokes, on a clear ground, the size of the letter's picture;
// its outer `rimWidth` in `rim`. A `soft` band's edges blend over a texel and a half, wider than
// a step to any neighbouring texel: no fully drawn texel stands beside a clear one, and the band
// drawn larger than its picture keeps smooth edges. A mask's band stays hard, its edge where the
// ink stops.
std::shared_ptr<Engine::Sprite> Band(const std::vector<Stroke>& strokes, float radius, Engine::Color color,
                                     bool soft, float rimWidth = 0, Engine::Color rim = {}) {
  const int w = static_cast<int>(kPictureWidth) / kTexel, h = static_cast<int>(kPictureHeight) / kTexel;
  auto texture = Engine::Texture2D::Create(w, h);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h), Engine::Color32{0, 0, 0, 0});
  // How far a texel whose centre lies `nearest` from the strokes stands inside `edge`, 0 to 1.
  const float blend = soft ? 1.5f * kTexel : 0;
  auto within = [blend](float nearest, float edge) {
    if (blend <= 0) return nearest <= edge ? 1.0f : 0.0f;
    return std::clamp((edge - nearest) / blend + 0.5f, 0.0f, 1.0f);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Vector2 p{(x + 0.5f) * kTexel - kPictureWidth / 2, (y + 0.5f) * kTexel - kPictureHeight / 2};
      float nearest = radius + blend + 1;
      for (auto& s : strokes)
        for (size_t i = 0; i < s.size(); ++i)
          nearest = std::min(nearest, SegmentDistance(p, s[i], s[i + 1 < s.size() ? i + 1 : i]));
      const float cover = within(nearest, radius);
      if (cover <= 0) continue;
      Engine::Color c =
          rimWidth > 0 ? Engine::Color::Lerp(rim, color, within(nearest, radius - rimWidth)) : color;
      c.a *= cover;
      pixels[static_cast<size_t>(y * w + x)] = c;
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

struct LetterPictures {
  std::shared_ptr<Engine::Sprite> outline;
  std::vector<std::shared_ptr<Engine::Sprite>> masks;
};

const LetterPictures& PicturesOf(const LetterShape& shape) {
  static std::map<char, LetterPictures> made;
  auto it = made.find(shape.letter);
  if (it != made.end()) return it->second;
  LetterPictures pictures;
  pictures.outline =
      Band(shape.drawn, kOutlineRadius, {0.97f, 0.95f, 0.9f, 1}, true, kRimWidth, {0.24f, 0.27f, 0.36f, 1});
  for (auto& s : shape.drawn) pictures.masks.push_back(Band({s}, kMaskRadius, {1, 1, 1, 1}, false));
  return made.emplace(shape.letter, std::move(pictures)).first->second;
}

Engine::RectTransform* Box(const std::string& name, Engine::Transform* parent) {
  return Activities::SceneKit::Rect(name, parent, {}, {LetterBox::width, LetterBox::height});
}

}  // namespace

Engine::GameObject* BuildLetter(char c, Engine::Transform* parent) {
  auto shape = LetterStrokes(c);
  if (!shape) return nullptr;
  const auto& pictures = PicturesOf(*shape);
  auto* letter =
      Activities::SceneKit::Image(std::string("gr_") + c, parent, {}, {kPictureWidth, kPictureHeight});
  letter->SetSprite(pictures.outline);
  letter->raycastTarget = false;
  auto* root = letter->transform();
  const int strokes = static_cast<int>(shape->strokes.size());
  for (int s = 0; s < strokes; ++s) {
    auto* stroke = Box(Engine::Format("Stroke{0}", s), root);
    int k = 0;
    for (auto p : shape->strokes[static_cast<size_t>(s)])
      Activities::SceneKit::Rect(Engine::Format("Point{0}", k++), stroke, p, {8, 8});
  }
  for (int s = 0; s < strokes; ++s) {
    auto* guide = Activities::SceneKit::Image(Engine::Format("line{0}", s), root, {}, {1, 1});
    guide->SetColor({1, 1, 1, 0});
    guide->raycastTarget = false;
    guide->SetEnabled(false);
    const auto& points = shape->strokes[static_cast<size_t>(s)];
    for (size_t i = 0; i < points.size(); ++i) {
      auto* dot = Activities::SceneKit::Image("Guide", guide->transform(), points[i],
                                              i == 0 ? Vector2{44, 44} : Vector2{22, 22});
      dot->SetSprite(EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Lamp));
      dot->SetColor(i == 0 ? Engine::Color{0.95f, 0.55f, 0.2f, 1} : Engine::Color{0.98f, 0.75f, 0.35f, 1});
      dot->raycastTarget = false;
      dot->SetEnabled(false);
    }
  }
  auto* shadow = Box("Shadow", root);
  shadow->SetAnchoredPosition({10, -10});
  auto* shadowInk = Box("ShadowInk", shadow);
  shadowInk->gameObject()->SetActive(false);
  for (int s = 0; s < strokes; ++s) {
    auto* mask = Activities::SceneKit::Image("Mask", root, {}, {kPictureWidth, kPictureHeight});
    mask->SetSprite(pictures.masks[static_cast<size_t>(s)]);
    mask->raycastTarget = false;
    mask->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
    Box("Ink", mask->transform());
  }
  return letter->gameObject();
}

void RegisterLetterTemplates() {
  for (char c = 'a'; c <= 'z'; ++c) {
    const std::string path =
        Engine::Format("{0}/gr_{1}", TracingWordsManager::LetterFolder, std::string(1, c));
    Engine::Resources::Register(
        path, std::make_shared<Engine::TemplateAsset>(
                  std::string("gr_") + c, [c](Engine::Transform* parent) { return BuildLetter(c, parent); }));
  }
}

}  // namespace TracingWords
