#include "activities/colour/mixedcolor/LiquidPicture.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/widgets/PixelPainter.h"

namespace ZentriExerciseMixedColor {

namespace {

using Engine::Color;
constexpr Color kOutline{0.2f, 0.16f, 0.22f, 1};

Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), 1}; }

// A metal paint can with a wire handle, its paint showing on top, running down its side and on
// its label.
std::shared_ptr<Engine::Sprite> CanSprite(Color paint) {
  EngineCore::UI::PixelPainter p(128, 128);
  const Color metal{0.78f, 0.8f, 0.85f, 1};
  p.Arc({64, 76}, 44, 6, 15, 165, Darker(metal, 0.45f));
  p.RoundedBox({12, 6, 104, 88}, 12, kOutline);
  p.RoundedBox({17, 11, 94, 78}, 9, metal);
  p.RoundedBox({17, 30, 94, 34}, 4, paint);
  p.RoundedBox({26, 40, 12, 14}, 4, Color{1, 1, 1, 0.5f});
  p.Ellipse({64, 92}, {52, 13}, kOutline);
  p.Ellipse({64, 92}, {47, 9}, metal);
  p.Ellipse({64, 92}, {41, 6}, paint);
  p.RoundedBox({84, 60, 12, 32}, 6, paint);
  return Engine::Sprite::FromTexture(p.ToTexture());
}

// A tall glass bottle with a cork, `fill` of its body (0 to 1) holding the liquid.
std::shared_ptr<Engine::Sprite> BottleSprite(Color liquid, float fill, Color glass) {
  EngineCore::UI::PixelPainter p(128, 192);
  p.RoundedBox({10, 4, 108, 128}, 28, kOutline);
  p.RoundedBox({42, 120, 44, 58}, 10, kOutline);
  p.RoundedBox({16, 10, 96, 116}, 23, glass);
  p.RoundedBox({48, 118, 32, 54}, 6, glass);
  if (fill > 0) p.RoundedBox({16, 10, 96, 8 + 108 * fill}, 23, liquid);
  p.RoundedBox({26, 40, 12, 70}, 6, Color{1, 1, 1, 0.55f});
  p.RoundedBox({44, 166, 40, 24}, 8, {0.62f, 0.42f, 0.24f, 1});
  return Engine::Sprite::FromTexture(p.ToTexture());
}

// How full the liquid is, in tenths: its layers' share of a full bottle, else full when it has a
// level of its own.
int TenthsFull(const Engine::LiquidVolume& liquid) {
  float amount = 0;
  for (const auto& layer : liquid.layers) amount += layer.amount;
  if (amount > 0) return std::clamp(static_cast<int>(amount / 0.48f * 10 + 0.5f), 1, 10);
  return liquid.level > 0 ? 10 : 0;
}

}  // namespace

Engine::Color LiquidPicture::ShownColor(const Engine::LiquidVolume& liquid, Engine::Color empty) {
  for (auto it = liquid.layers.rbegin(); it != liquid.layers.rend(); ++it)
    if (it->amount > 0) return it->color;
  return liquid.level > 0 ? liquid.liquidColor1 : empty;
}

void LiquidPicture::LateUpdate() {
  if (!picture || !liquid) return;
  Engine::Color shown = ShownColor(*liquid, emptyGlass);
  shown.a = 1;
  // Each picture is drawn once per look, colour and fill; a round asks for a few.
  const int tenths = can ? 10 : TenthsFull(*liquid);
  if (!drawn_ || !(shown == drawnColor_) || tenths != drawnTenths_) {
    static std::map<std::tuple<bool, int, uint32_t>, std::shared_ptr<Engine::Sprite>> made;
    const Engine::Color32 key = shown;
    auto& sprite = made[{can, tenths, static_cast<uint32_t>(key.r << 16 | key.g << 8 | key.b)}];
    if (!sprite) sprite = can ? CanSprite(shown) : BottleSprite(shown, tenths / 10.0f, emptyGlass);
    picture->sprite = sprite;
    drawnColor_ = shown;
    drawnTenths_ = tenths;
    drawn_ = true;
  }
  Engine::Color tint = Engine::Color::white();
  if (fadeWith) {
    if (auto material = fadeWith->material()) tint.a = material->color().a;
  }
  picture->color = tint;
}

}  // namespace ZentriExerciseMixedColor
