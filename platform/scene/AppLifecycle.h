#pragma once
// Application focus, pause and quit, delivered to the components of active objects
// (OnApplicationFocus, OnApplicationPause, OnApplicationQuit) and to subscribers.
#include "platform/scene/Signal.h"

namespace Engine {

class AppLifecycle {
 public:
  // No-ops when the state does not change.
  static void SetFocus(bool hasFocus);
  static void SetPause(bool paused);
  static bool isFocused();
  static bool isPaused();

  // Asks the run loop to stop after the current frame.
  static void RequestQuit();
  static bool quitRequested();
  // Delivers OnApplicationQuit and the quitting event, once per world.
  static void DeliverQuit();
  static bool isQuitting();

  static Signal<bool>& focusChanged();
  static Signal<bool>& pauseChanged();
  static Signal<>& quitting();
};

}  // namespace Engine
