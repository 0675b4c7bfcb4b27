#include "engine/widgets/CountingUI.h"

#include "platform/scene/Runtime.h"

void CountingUI::Awake() {
  isPlaying = false;
  time = 0;
  endTime = 6000;
}

void CountingUI::TimeUpdate() {
  if (!isPlaying) return;
  time += Engine::Time::deltaTime();
  if (isEnd()) {
    // A copy runs: the handler may clear or replace onFinish, and so itself.
    if (auto finish = onFinish) finish();
    isPlaying = false;
  }
}
