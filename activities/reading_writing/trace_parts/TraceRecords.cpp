/*
 * Times a traced segment on the real-time clock and packs its result into one record.
 */
#include "activities/reading_writing/trace_parts/TraceRecords.h"

#include <utility>

#include "platform/scene/Runtime.h"

namespace TraceRecords {

void TraceStopwatch::Reset() { start_ = Engine::Time::realtimeSinceStartupAsDouble(); }

int64_t TraceStopwatch::ElapsedMilliseconds() const {
  // The cast drops the fraction: 1.2345 s gives 1234.
  return static_cast<int64_t>((Engine::Time::realtimeSinceStartupAsDouble() - start_) * 1000);
}

AdditionalData SegmentRecord(int index, CoordinateData startPoint, std::vector<CoordinateData> line,
                             bool success, int traceType, const TraceStopwatch& began, int pointCount) {
  AdditionalData record;
  record.index = index;
  record.startPoint = startPoint;
  record.line = std::move(line);
  record.tracingOutcome = success ? 1 : 0;
  record.traceType = traceType;
  // The time is read here, so the duration runs up to this call; build the record when the segment
  // ends.
  record.tracingDuration = began.ElapsedMilliseconds();
  record.pointCount = pointCount;
  return record;
}

}  // namespace TraceRecords
