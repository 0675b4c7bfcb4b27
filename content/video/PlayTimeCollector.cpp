/*
 * Measures how much of a video was watched, counting a second once however often it is replayed.
 * Start and end calls build segments, and the percentage call spreads them over whole seconds and
 * divides by the video's length. The total timer is separate and measures elapsed clock time.
 */
#include "content/video/PlayTimeCollector.h"

#include <cmath>

#include "engine/debug/Debug.h"

namespace VeskMedia {

namespace {
// Nearest integer, halves to even (the default rounding mode).
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void PlayTimeCollector::StartCollection(double startTime) {
  // A second start replaces a segment that is still open.
  currectTimer.emplace(startTime);
  Debug::LogFormat("StartCollection   {0}", startTime);
}

void PlayTimeCollector::EndOfCollection(double endTime) {
  if (!currectTimer) return;
  // A segment that ends before it starts, as after a jump back, is dropped.
  if (endTime >= currectTimer->StartTime()) {
    currectTimer->AddEndTime(endTime);
    Debug::LogFormat("EndOfCollection    {0},   {1}", currectTimer->StartTime(), endTime);
    timeCollections.push_back(*currectTimer);
  }
  currectTimer.reset();
}

double PlayTimeCollector::GetPlayingPercentage(double totalPlayTime) {
  if (totalPlayTime <= 0 || timeCollections.empty()) return 0;
  // The end is exclusive: 2.4 to 5.6 gives seconds 2, 3, 4 and 5.
  for (const auto& segment : timeCollections)
    for (int second = RoundEven(segment.StartTime()); second < RoundEven(segment.EndTime()); ++second)
      collectedTimer.emplace(second, second);
  int a = RoundEven(totalPlayTime);
  // A video shorter than half a second has no whole second to watch.
  if (a <= 0) return 0;
  auto b = static_cast<int>(collectedTimer.size());
  float ratio = static_cast<float>(b) / static_cast<float>(a);
  Debug::LogFormat("playTime / totalTime = {0}", ratio);
  // Cuts to four decimals without rounding up: 2 of 3 seconds give 0.6666.
  double result = std::trunc(static_cast<double>(ratio) * 10000.0) / 10000.0;
  Debug::LogFormat("Percent = {0}", result);
  return result;
}

void PlayTimeCollector::StartTotalTimer() {
  totalTimer = Engine::DateTime::Now();
  Debug::LogFormat("Start total timer {0}", totalTimer.ToString());
}

double PlayTimeCollector::GetTotalTime() const {
  double ms = static_cast<double>((Engine::DateTime::Now() - totalTimer).Ticks()) / 10000.0;
  Debug::LogFormat("Play total time = {0}", ms);
  return ms;
}

}  // namespace VeskMedia
