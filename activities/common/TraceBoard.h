#pragma once
// A trace board: the child traces a guide over a free-writing board (`FreePenWriting`), one
// stroke at a time. The guide is one polyline per stroke in the local space of the board's
// picture (origin at its centre, one unit a pixel of its texture), as trace points are read from
// a picture; the records' points are in the same space, truncated toward zero.
//
// A line is what the finger draws from the moment the board starts painting until it stops (a
// release, or the finger leaving the board). At its end the line is judged: a point of a guide
// stroke is covered when the line passes within `tolerance` of it, and a stroke's coverage is the
// share of its length covered so far, kept across lines. With `inOrder` a line counts only for the
// stroke due (the first not done); otherwise for every stroke, and it is recorded against the
// stroke that most of its points lie near. A stroke is done once its coverage reaches
// `strokeDone`; `onStrokeDone` reports each, and `onComplete` runs once when all are done.
//
// Every line gives one record (`onLine`, before the stroke and completion reports) in the shape
// the tracing record takes: the stroke's index, the start point, the line's points and their
// count, the outcome (its stroke is done and at least `onGuideShare` of its points lie within
// tolerance of it) and the duration: milliseconds of unscaled time since the guide was set or
// restarted, or since the last line with a good outcome (a failed line does not restart it), as
// the tracing games time their records. A line cut off by the board being switched off is
// dropped unrecorded.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/FreePenWriting.h"
#include "platform/scene/Component.h"
#include "records/database/DataRecords.h"

namespace Activities {

class TraceBoard : public Engine::MonoBehaviour {
 public:
  struct LineRecord {
    int64_t index = 0;
    VeskData::TracePoint startPoint;
    std::vector<VeskData::TracePoint> line;
    int64_t pointCount = 0;
    bool outcome = false;
    int64_t duration = 0;
  };
  using Stroke = std::vector<Engine::Vector2>;

  Engine::Ref<Common::FreePenWriting::FreePenWriting> pen;
  // Pixels between the line and a guide point that still cover it; negative counts as 0.
  float tolerance = 12;
  float strokeDone = 0.8f;
  float onGuideShare = 0.8f;
  bool inOrder = true;

  std::function<void(const LineRecord&)> onLine;
  std::function<void(int stroke)> onStrokeDone;
  std::function<void()> onComplete;

  // A new guide, all progress cleared. A stroke without points is left out with an error log.
  void SetGuide(const std::vector<Stroke>& strokes);
  const std::vector<Stroke>& guide() const { return guide_; }
  // Coverage cleared and no stroke done; the guide stays.
  void Restart();

  int StrokeCount() const { return static_cast<int>(guide_.size()); }
  // 0 for a stroke that does not exist.
  float Coverage(int stroke) const;
  bool IsDone(int stroke) const;
  // The first stroke not done; -1 when the board is complete or has no guide.
  int DueStroke() const;
  bool IsComplete() const { return !guide_.empty() && DueStroke() < 0; }
  bool IsTracing() const { return tracing_; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Progress {
    // Guide points at even spacing along the stroke, each standing for an equal share of it.
    std::vector<Engine::Vector2> samples;
    std::vector<bool> covered;
    int coveredCount = 0;
    bool done = false;
  };
  void EndLine();
  float SampleSpacing() const;

  std::vector<Stroke> guide_;
  std::vector<Progress> progress_;
  bool completeReported_ = false;
  bool tracing_ = false;
  float stopwatchStart_ = 0;
  std::vector<Engine::Vector2> line_;
};

}  // namespace Activities
