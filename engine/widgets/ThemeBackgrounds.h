#pragma once
// A daytime scene drawn by code for an activity's background in one colour: a sky lighter than the
// colour above, a sun and soft clouds, and rolling hills in deeper shades of it. Labels on it take
// the ink that stands out from the colour itself.
//
//   Theme::SetDayScene(background, {0.95f, 0.85f, 0.6f, 1});
#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"

namespace EngineCore::UI::Theme {

// The scene in `tint` (one per colour and world; its pixels are drawn once per process).
std::shared_ptr<Engine::Sprite> DaySceneSprite(Engine::Color tint);
// Shows the scene on `image`, drawn as it is (the image's colour white). An image the size of the
// scene builders' layout is taken for the scene's background and grown to cover the screen.
void SetDayScene(Engine::Image* image, Engine::Color tint);
// The same drawn at the image's shape once grown, so that its sun stays round, with the sun's
// centre `sunFromTopRight` units left of and below the image's top right corner. The sun's glow
// has a radius of an eighth of the image's height.
void SetDaySceneWithSun(Engine::Image* image, Engine::Color tint, Engine::Vector2 sunFromTopRight);
// The same in the colour the image has now.
inline void SetDayScene(Engine::Image* image) {
  if (image) SetDayScene(image, image->color());
}

}  // namespace EngineCore::UI::Theme
