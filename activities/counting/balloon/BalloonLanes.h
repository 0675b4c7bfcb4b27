#pragma once
// The lane a balloon takes next, away from the lane of the last one: `draw(min, max)` gives a
// uniform integer in [min, max). A draw equal to the previous lane moves two lanes over; a draw
// just left of it takes a lane from two right of the draw to the last; a draw just right of it
// takes a lane from the first to three left of the draw. At least four lanes.
#include <functional>

namespace BalloonLanes {

using Draw = std::function<int(int minInclusive, int maxExclusive)>;

int NextLane(int laneCount, int previous, const Draw& draw);
// The engine's random draw.
int NextLane(int laneCount, int previous);

}  // namespace BalloonLanes
