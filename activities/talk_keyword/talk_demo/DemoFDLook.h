#pragma once
// What the talk-demo board looks like: the drawn window (a wooden frame round a pane of sky, with
// a sill for the word), the mud on a dirty pane, the shine of a wiped one, the bars across a
// closed window, the curtains drawn back once it opens, and Fennix's sponge.
#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace TalkDemo::Art {

// The sill's colour, which the word on it is read against.
inline constexpr Engine::Color kSill{0.93f, 0.79f, 0.56f, 1};

// The window, 1 : 1; its pane is the box of 190 × 160 whose centre lies 20 above the window's,
// out of 240 × 240, and its sill the strip below the pane.
std::shared_ptr<Engine::Sprite> Window();
// Each of the following fills the pane (190 : 160).
std::shared_ptr<Engine::Sprite> Dirt();
std::shared_ptr<Engine::Sprite> Shine();
std::shared_ptr<Engine::Sprite> Bars();
std::shared_ptr<Engine::Sprite> Curtains();
// A yellow sponge, 3 : 2.
std::shared_ptr<Engine::Sprite> Sponge();

}  // namespace TalkDemo::Art
