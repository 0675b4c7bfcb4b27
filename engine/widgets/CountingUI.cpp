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
    if (onFinish) onFinish();
    isPlaying = false;
  }
}
