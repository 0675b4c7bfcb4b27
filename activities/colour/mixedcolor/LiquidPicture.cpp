#include "activities/colour/mixedcolor/LiquidPicture.h"

#include "engine/widgets/ThemeProps.h"

namespace ZentriExerciseMixedColor {

namespace Theme = EngineCore::UI::Theme;

Engine::Color LiquidPicture::ShownColor(const Engine::LiquidVolume& liquid, Engine::Color empty) {
  for (auto it = liquid.layers.rbegin(); it != liquid.layers.rend(); ++it)
    if (it->amount > 0) return it->color;
  return liquid.level > 0 ? liquid.liquidColor1 : empty;
}

void LiquidPicture::LateUpdate() {
  if (!picture || !liquid) return;
  Engine::Color shown = ShownColor(*liquid, emptyGlass);
  shown.a = 1;
  // A prop is drawn once per colour; the few colours of a round are asked for again only on a change.
  if (!drawn_ || !(shown == drawnColor_)) {
    picture->sprite = Theme::PropSprite(Theme::Prop::Potion, shown);
    drawnColor_ = shown;
    drawn_ = true;
  }
  Engine::Color tint = Engine::Color::white();
  if (fadeWith) {
    if (auto material = fadeWith->material()) tint.a = material->color().a;
  }
  picture->color = tint;
}

}  // namespace ZentriExerciseMixedColor
