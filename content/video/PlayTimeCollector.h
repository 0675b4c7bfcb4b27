#pragma once
// The stretches of video time that were played, as segments between a start and an end, and the
// watched share they give: distinct whole seconds covered over the video's length in whole seconds.
// Watching a part again does not count twice; skipped seconds stay out. Also the wall-clock time
// since the video started.
#include <map>
#include <optional>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace VeskMedia {

class TimeCollection {
 public:
  explicit TimeCollection(double start) : start_(start) {}
  void AddEndTime(double end) { end_ = end; }
  double StartTime() const { return start_; }
  double EndTime() const { return end_; }

 private:
  double start_;
  double end_ = 0;
};

class PlayTimeCollector {
 public:
  void StartCollection(double startTime);
  void EndOfCollection(double endTime);
  // 0 to 1, cut to four decimals; 0 without closed segments or for a length of 0 or below, or
  // one that rounds to 0 seconds.
  double GetPlayingPercentage(double totalPlayTime);
  void StartTotalTimer();
  // Milliseconds since StartTotalTimer.
  double GetTotalTime() const;
  const std::vector<TimeCollection>& Collections() const { return timeCollections; }

 private:
  std::map<int, int> collectedTimer;
  std::vector<TimeCollection> timeCollections;
  std::optional<TimeCollection> currectTimer;
  Engine::DateTime totalTimer = Engine::DateTime::Now();
};

}  // namespace VeskMedia
