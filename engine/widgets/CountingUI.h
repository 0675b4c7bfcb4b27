#pragma once
// Base of the counting widgets (clocks, counters, gauges): a running flag, the seconds counted so
// far, an end time and a callback when the end is reached. It counts up, never down.
#include <functional>

#include "platform/scene/GameObject.h"

class CountingUI : public Engine::MonoBehaviour {
 public:
  bool isPlaying = false;
  float time = 0;
  float endTime = 6000;
  std::function<void()> onFinish;

  virtual void SetEndTime(float seconds) { endTime = seconds; }
  virtual float GetCurrTime() { return time; }
  virtual float GetEndTime() { return endTime; }
  virtual bool isEnd() { return time >= endTime; }

  void PlayCountingUI() { isPlaying = true; }
  // Stops; the time counted is kept.
  void StopCountingUI() { isPlaying = false; }
  // While playing: adds the frame time; at the end runs `onFinish` and stops.
  void TimeUpdate();

 protected:
  // The creation step: not playing, time 0, end time 6000 s.
  void Awake() override;
};

// A count widget with a gauge; the lesson layer provides it.
class GaugeCountCountingUI : public CountingUI {
 public:
  int countLimit = 0;
  // The count at which the gauge is full.
  void SetCountLimit(int limit) { countLimit = limit; }
  int GetCountLimit() const { return countLimit; }
  void PlayGuageCount() { PlayCountingUI(); }
  // Stops and clears the count, the gauge, its text and its pending gauge values.
  virtual void StopGuageCount() = 0;
  // While playing: counts one, with the effect when asked; `onComplete` after the effect.
  virtual void Counting(bool withEffect, std::function<void()> onComplete) = 0;
};
