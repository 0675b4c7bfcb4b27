#include "platform/scene/Screen.h"

#include <algorithm>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

struct ScreenState {
  int width = 1920, height = 1080;
  float dpi = 320;
  Rect safeArea{0, 0, 1920, 1080};
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = -2;
};

PerWorld<ScreenState> state;

ScreenState& State() { return *state; }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() { return State().safeArea; }
ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
bool Screen::fullScreen() { return true; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

void Screen::SetResolution(int width, int height, float dpi) {
  auto& s = State();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  s.dpi = dpi;
  s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

}  // namespace Engine
