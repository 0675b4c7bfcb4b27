#pragma once
// Test helper of the tracing games: a finger pressed on the first of some points, moved along them
// in short steps (one frame each) and lifted.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Runtime.h"

namespace TraceTest {

// `toScreen` maps a point to the screen; `stepLength` is the longest move of one frame in point
// units; with `lift` the finger is lifted at the end after `holdFrames` more moves on the last point.
inline void DragAlong(const std::vector<Engine::Vector2>& points,
                      const std::function<Engine::Vector2(Engine::Vector2)>& toScreen, float stepLength = 10,
                      int holdFrames = 1, bool lift = true, float frame = 0.1f) {
  if (points.empty()) return;
  Engine::Input::TouchDown(0, toScreen(points.front()));
  Engine::Runtime::Step(frame);
  for (size_t i = 1; i < points.size(); ++i) {
    auto from = points[i - 1], to = points[i];
    int steps = std::max(1, static_cast<int>(std::ceil(Engine::Vector2::Distance(from, to) / stepLength)));
    for (int k = 1; k <= steps; ++k) {
      Engine::Input::TouchMove(0, toScreen(from + (to - from) * (static_cast<float>(k) / steps)));
      Engine::Runtime::Step(frame);
    }
  }
  for (int k = 0; k < holdFrames; ++k) {
    // A small wiggle on the last point, so that each hold frame is a move.
    auto at = points.back() + Engine::Vector2{k % 2 == 0 ? 1.0f : 0.0f, 0};
    Engine::Input::TouchMove(0, toScreen(at));
    Engine::Runtime::Step(frame);
  }
  if (lift) {
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(frame);
  }
}

}  // namespace TraceTest
