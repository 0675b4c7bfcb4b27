/*
 * Draws a lane and draws or shifts again when it falls on or beside the previous one, so no lane
 * comes twice running.
 */
#include "activities/counting/balloon/BalloonLanes.h"

#include "platform/runtime/Random.h"

namespace BalloonLanes {

// With 6 lanes and 2 as the previous one, a draw of 2 gives 0 or 4, a draw of 1 gives 3 to 5, and
// a draw of 3 gives 0.
int NextLane(int laneCount, int previous, const Draw& draw) {
  const int n = laneCount, p = previous;
  const int s = draw(0, n);
  if (s == p) {
    if (s <= 1) return s + 2;
    if (s > n - 3) return s - 2;
    return draw(0, 2) == 1 ? s + 2 : s - 2;
  }
  if (s == p - 1 && s <= n - 3) return draw(s + 2, n);
  if (s == p + 1 && s >= 2) return s == 2 ? 0 : draw(0, s - 2);
  return s;
}

int NextLane(int laneCount, int previous) {
  return NextLane(laneCount, previous, [](int a, int b) { return Engine::Random::Range(a, b); });
}

}  // namespace BalloonLanes
