#pragma once
// Real-time frames keep fixed deadlines: the next one period after the last, so that sleeping a
// little long never stretches the period. When `now` is already past that, the latest deadline
// not after `now` (the whole periods in between are skipped) and the frame runs at once.
#include <chrono>

namespace Engine {

std::chrono::steady_clock::time_point NextFrameDeadline(std::chrono::steady_clock::time_point last,
                                                        std::chrono::steady_clock::duration period,
                                                        std::chrono::steady_clock::time_point now);

}  // namespace Engine
