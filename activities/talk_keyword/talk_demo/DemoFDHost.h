#pragma once
// What the windows and Fennix of the talk demo ask of the game: whether the affordance runs, a
// window's tap and the end of Fennix's wipe. The game hands itself to each window it lays out and
// to Fennix as it wakes.
#include "activities/common/PartHost.h"

namespace TalkDemo {

class DemoFDWindow;

class DemoFDHost {
 public:
  virtual ~DemoFDHost() = default;

  // Set by the game as a window's affordance starts; the window clears it when its blinking ends.
  bool isAffordance = true;

  virtual void ClickWindow(DemoFDWindow* window) = 0;
  virtual void CheckWipeAniEnd() = 0;
};

using Host = Activities::PartHost<DemoFDHost>;

}  // namespace TalkDemo
