#pragma once
// What the two town screens draw alike: each curriculum's houses in a colour of their own.
#include <array>

#include "platform/runtime/Math.h"

namespace TownLook {

// The roof colour of curriculum `index`'s houses, in the order of the curricula.
inline Engine::Color RoofColour(int index) {
  static const std::array<Engine::Color, 8> kColours{{{0.91f, 0.36f, 0.33f, 1},
                                                      {0.98f, 0.67f, 0.22f, 1},
                                                      {0.40f, 0.72f, 0.35f, 1},
                                                      {0.25f, 0.62f, 0.55f, 1},
                                                      {0.33f, 0.55f, 0.90f, 1},
                                                      {0.58f, 0.42f, 0.85f, 1},
                                                      {0.90f, 0.42f, 0.68f, 1},
                                                      {0.55f, 0.40f, 0.30f, 1}}};
  return kColours[static_cast<size_t>(index) % kColours.size()];
}

// The cream of the name plates, with dark words on it.
inline Engine::Color PlateColour() { return {0.99f, 0.95f, 0.84f, 1}; }

}  // namespace TownLook
