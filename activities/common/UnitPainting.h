#pragma once
// Pictures painted by code in world units, for games that draw their own: a picture `w` x `h`
// units at `ppu` pixels a unit, each pixel painted by a function of its centre, in units from the
// picture's centre (y up). A side always has one pixel at least.
#include <functional>
#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace Activities {

using Painting = std::function<Engine::Color(float x, float y)>;

// A clamped texture of the painted picture.
std::shared_ptr<Engine::Texture2D> UnitTexture(float w, float h, float ppu, const Painting& paint);
// The painted picture as a sprite pivoted at its centre, `ppu` pixels a unit.
std::shared_ptr<Engine::Sprite> UnitSprite(float w, float h, float ppu, const Painting& paint);

}  // namespace Activities
