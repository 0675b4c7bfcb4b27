#pragma once
// The widgets' artwork drawn by code: smooth discs, rings and round-ended bars (white, tinted by
// the image colour) and the one-pixel white sprite of thin guide lines.
#include <memory>

namespace Engine {
class Sprite;
}

namespace VazDashboard::Artwork {

// A filled circle `size` pixels across with a one-pixel soft edge.
std::shared_ptr<Engine::Sprite> Disc(int size);
// A circle outline `size` pixels across, `thickness` pixels wide.
std::shared_ptr<Engine::Sprite> Ring(int size, int thickness);
// A bar `width` × `height` pixels with half-round ends at the top and bottom.
std::shared_ptr<Engine::Sprite> RoundBar(int width, int height);
std::shared_ptr<Engine::Sprite> White();

}  // namespace VazDashboard::Artwork
