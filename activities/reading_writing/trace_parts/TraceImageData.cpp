/*
 * Turns a picture into trace points grouped by stroke and checks those strokes against a game's
 * rule. GetPixelData scans the texture and fills pointDic_, sorted within each stroke.
 * CheckStrokes takes such a map and returns the text of the first breach it meets, going through
 * the strokes in ascending number.
 */
#include "activities/reading_writing/trace_parts/TraceImageData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

#include "platform/scene/Transform.h"
#include "platform/runtime/Format.h"

namespace TraceParts {

// The pixel test below copies a whole Color32 into one uint32_t, which needs equal sizes.
static_assert(sizeof(Engine::Color32) == sizeof(uint32_t));

int TraceImageData::GetPixelData() {
  // Cleared before the null test, so a missing picture leaves no points of an earlier one.
  pointDic_.clear();
  if (!objectData_) return 0;
  const int w = objectData_->width(), h = objectData_->height();
  // Integer halves: a width of 5 gives x from -2 to 2, a width of 4 gives -2 to 1.
  const int hw = w / 2, hh = h / 2;
  // One pass over the readable copy in memory order (bottom row first); each stroke's points are
  // then put in column order (by x, then y), as a column-by-column visit finds them.
  const auto pixels = objectData_->GetPixels32();
  const Engine::Color32* row = pixels.data();
  for (int y = 0; y < h; ++y, row += w)
    for (int x = 0; x < w; ++x) {
      uint32_t bits;
      std::memcpy(&bits, row + x, sizeof bits);
      // All four bytes are compared at once, so white with a lower alpha still counts as a point.
      if (bits == 0xFFFFFFFFu) continue;  // opaque white: no point
      pointDic_[row[x].g].emplace_back(x - hw, y - hh, row[x].b);
    }
  for (auto& [stroke, points] : pointDic_)
    std::stable_sort(points.begin(), points.end(), [](const PointPos& a, const PointPos& b) {
      return a.PosX() != b.PosX() ? a.PosX() < b.PosX() : a.PosY() < b.PosY();
    });
  return static_cast<int>(pointDic_.size());
}

std::optional<std::string> CheckStrokes(const std::map<int, std::vector<TraceImageData::PointPos>>& strokes,
                                        const TraceStrokeRule& rule) {
  if (strokes.empty()) return "no trace point";
  int expected = 0;
  for (const auto& [stroke, points] : strokes) {
    // The map is ordered by key, so the first mismatch is the gap: strokes 0, 1, 3 report stroke 2
    // as missing.
    if (rule.contiguousStrokes && stroke != expected)
      return Engine::Format("stroke {0} is missing", expected);
    ++expected;
    if (rule.maxStroke && stroke > *rule.maxStroke)
      return Engine::Format("stroke {0} is above {1}", stroke, *rule.maxStroke);
    if (static_cast<int>(points.size()) < rule.minPoints)
      return Engine::Format("stroke {0} has {1} points", stroke, static_cast<int>(points.size()));
    std::set<int> orders;
    for (const auto& p : points) {
      if (rule.maxOrder && p.Id() > *rule.maxOrder)
        return Engine::Format("stroke {0} has order {1}, above {2}", stroke, p.Id(), *rule.maxOrder);
      if (rule.ordersComplete && !orders.insert(p.Id()).second)
        return Engine::Format("stroke {0} repeats order {1}", stroke, p.Id());
    }
    // Repeats are already ruled out here, so n points holding each of 0 to n - 1 can hold nothing
    // higher; orders 0, 1, 3 miss 2.
    if (rule.ordersComplete)
      for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (!orders.count(i)) return Engine::Format("stroke {0} misses order {1}", stroke, i);
  }
  return std::nullopt;
}

}  // namespace TraceParts
