#pragma once
// Pieces the reading and tracing scenes build from: a plain coloured image that takes no touch,
// and a round dot picture.
#include <memory>
#include <string>

#include "activities/common/SceneKit.h"
#include "platform/ui/Image.h"

namespace TraceScenes {

Engine::Image* Plain(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                     Engine::Vector2 size, Engine::Color color = Engine::Color::white());

// A 16 × 16 round dot of one colour on a clear ground.
std::shared_ptr<Engine::Sprite> Dot(Engine::Color color);

// Sizes a centred picture to cover the whole screen in its own shape (what is round in it stays
// round), whatever the screen's shape; a picture without a texture just takes the screen's size.
void CoverTheScreen(Engine::Image* image);

}  // namespace TraceScenes
