/*
 * Adds frame time to a running clock and rewrites its label only when the whole second changes.
 * The formatted text also decides when the clock stops.
 */
#include "activities/nature/mazehunter/MazeHunterTimer.h"

#include <cmath>

#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

namespace MazeHunter {

namespace {
std::string TwoDigits(int value) {
  return value < 10 ? Engine::Format("0{0}", value) : std::to_string(value);
}
}  // namespace

std::string MazeHunterTimer::GetTimeText() const {
  int minutes = static_cast<int>(currentTime / 60);
  // Only the minutes are clamped; the seconds keep cycling, so 6000 gives "99:00".
  std::string m = minutes < 0 ? "00" : minutes > 99 ? "99" : TwoDigits(minutes);
  int seconds = static_cast<int>(std::fmod(currentTime, 60.0f));
  return Engine::Format("{0}:{1}", m, TwoDigits(seconds));
}

void MazeHunterTimer::Update() {
  if (!isStarted) return;
  currentTime += Engine::Time::deltaTime();
  // Truncation compares whole seconds: 2.3 to 2.9 leaves the label alone, 2.9 to 3.0 rewrites it.
  if (static_cast<int>(currentTime) == static_cast<int>(beforeTime)) return;
  beforeTime = currentTime;
  if (!txt) txt = GetComponentInChildren<Engine::Text>(true);
  auto text = GetTimeText();
  if (txt) txt->SetText(text);
  if (text == "99:59") StopTimer();
}

}  // namespace MazeHunter
