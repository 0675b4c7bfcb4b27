#pragma once
// How the parts of sound writing play their sounds and wait for them.
#include <functional>
#include <memory>
#include <string>

#include "activities/reading_writing/sound_writing/SoundWritingContent.h"

namespace SoundWriting {

// The seconds without a press before an idle prompt.
inline constexpr float kIdleSeconds = 10;

// Once on a free channel; `onComplete` after it (at once for an empty or missing sound).
void PlayOnce(const std::string& sound, std::function<void()> onComplete = {}, int channel = -1);

// A routine's end as an awaitable flag set by a callback.
struct Flag {
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  std::function<void()> Set() const {
    auto d = done;
    return [d] { *d = true; };
  }
  bool IsDone() const { return *done; }
};

// The pointer went down this frame.
bool PressedThisFrame();
}  // namespace SoundWriting
