#pragma once
// The maze's foe drawn by code: a grumpy storm cloud with frowning brows and two little horns,
// seen from the front.
#include <memory>

#include "platform/assets/Texture2D.h"

namespace MazeHunter {

// The foe's picture (square, drawn anew on each call).
std::shared_ptr<Engine::Sprite> ScowlbyPicture();

}  // namespace MazeHunter
