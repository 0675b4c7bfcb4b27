#pragma once
// Test helper of the activities: the learning events as the records facade receives them, with
// the lesson frame's texts and audio connected to it as the start-up connects them. The
// recording facade itself is in RecordingManagerTest.h; the bodies are in ActivitySceneTest.cpp.
#include <functional>
#include <string>
#include <vector>

namespace ActivityTest {

struct Events {
  std::vector<std::string> texts, audio, closes, records;
  int opens = 0, goals = 0;
  // Called as each unit close arrives, before it is written down.
  std::function<void()> onClose;
};

// The frame's texts shown and audio played reach the records facade.
void ConnectFrameEvents();

// Clears `events` and records into it from now on.
void RecordInto(Events& events);

}  // namespace ActivityTest
