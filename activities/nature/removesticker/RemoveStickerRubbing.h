#pragma once
// The rub-off stickers' plain pieces: the stage plan read from a map bitmap (one marked texel per
// sticker: green 0 a correct sticker, green 1 a wrong one, blue its id; the texel's place centred on
// the bitmap's middle with integer halves is the sticker's), the rubbing of a segment of the finger's
// path into a sticker's texture (every texel within `lineWidth` of the segment's line, in the box
// around it, made transparent black), and the removed share of a sticker's opaque texels.
#include <memory>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace RemoveSticker {

struct StickerPlace {
  Engine::Vector2 position;
  bool answer = false;
  int id = 0;
  bool operator==(const StickerPlace&) const = default;
};

// Columns from the left, each from the bottom; other greens are background.
std::vector<StickerPlace> ReadStagePlan(const Engine::Texture2D& map);

// Clears the texels of the segment from `start` to `end` (texels from the lower-left corner) in
// `texture`, touching only the box around it, clamped to the texture. A first touch whose two points
// coincide clears the square of side 2 x lineWidth around the point; a later one clears nothing.
// The caller applies the texture once per pointer event.
void PaintTexture(Engine::Texture2D& texture, Engine::Vector2 start, Engine::Vector2 end, bool first,
                  int lineWidth = 25);

// The distance of `p` from the straight line through `p1` and `p2`.
float GetDistanceLineBetweenPoint(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p);

// A new texture of `width` x `height`, each texel sampled bilinearly from `source` at
// (x / width, y / height), applied.
std::shared_ptr<Engine::Texture2D> ScaleTexture(const Engine::Texture2D& source, int width, int height);

// The share in percent of the originally opaque texels (every second one sampled) whose colour
// has changed; 0 when none was opaque.
float CalculatePercent2(const std::vector<Engine::Color>& original,
                        const std::vector<Engine::Color>& removed);

}  // namespace RemoveSticker
