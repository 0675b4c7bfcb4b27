#pragma once
// The tracing games' learning records: a traced segment's points and its timing. Positions are
// local, each coordinate truncated toward zero; durations are whole milliseconds of real time.
#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"

namespace TraceRecords {

struct CoordinateData {
  int x = 0;
  int y = 0;
  VESK_RECORD(CoordinateData, x, y)
};

// One traced segment: `traceType` 1 for the guided pass, 2 for the free one.
struct AdditionalData {
  int index = 0;
  CoordinateData startPoint;
  std::vector<CoordinateData> line;
  int tracingOutcome = 0;
  int traceType = 1;
  int64_t tracingDuration = 0;
  int pointCount = 0;
  VESK_RECORD(AdditionalData, index, startPoint, line, tracingOutcome, traceType, tracingDuration, pointCount)
};

inline CoordinateData Coordinate(Engine::Vector2 p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }
inline CoordinateData Coordinate(Engine::Vector3 p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

// When a segment began, on the real-time clock.
class TraceStopwatch {
 public:
  void Reset();
  // Whole milliseconds since the last Reset (since start-up before the first).
  int64_t ElapsedMilliseconds() const;

 private:
  double start_ = 0;
};

// The record of a segment that began when `began` was last reset; `success` gives outcome 1, else 0.
AdditionalData SegmentRecord(int index, CoordinateData startPoint, std::vector<CoordinateData> line,
                             bool success, int traceType, const TraceStopwatch& began, int pointCount);

}  // namespace TraceRecords
