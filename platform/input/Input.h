#pragma once
// Touches, mouse, keys and the accelerometer, as read once per frame. Nothing comes from a real
// device: tests and the binary's touch script inject events, which take effect at the start of
// the next frame (a press and its release injected together show as two frames).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

VESK_ENUM(KeyCode, int, None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Alpha0 = 48,
          Alpha1 = 49, Alpha2 = 50, Alpha3 = 51, Alpha4 = 52, Alpha5 = 53, Alpha6 = 54, Alpha7 = 55,
          Alpha8 = 56, Alpha9 = 57, A = 97, B = 98, C = 99, D = 100, E = 101, F = 102, G = 103, H = 104,
          I = 105, J = 106, K = 107, L = 108, M = 109, N = 110, O = 111, P = 112, Q = 113, R = 114, S = 115,
          T = 116, U = 117, V = 118, W = 119, X = 120, Y = 121, Z = 122, Delete = 127, KeypadEnter = 271,
          UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276, F1 = 282, F2 = 283, F3 = 284,
          LeftShift = 304, LeftControl = 306, Menu = 319, Mouse0 = 323, Mouse1 = 324, Mouse2 = 325)

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static int touchCount();
  // ArgumentOutOfRangeException outside 0..touchCount-1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool touchSupported() { return true; }
  // The first finger also drives mouse button 0, as phones report it.
  static PerWorld<bool> simulateMouseWithTouches;

  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();
  static bool mousePresent() { return true; }

  // Escape stands for the phone's back key.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Characters typed this frame.
  static const std::string& inputString();

  // In g; (0, 0, -1) for a phone lying face up.
  static Vector3 acceleration();

  // "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels (the first touch's
  // while a finger is down, else the mouse's) times the axis's sensitivity (0.1 unless set);
  // 0 without movement. Another name: ArgumentException.
  static float GetAxis(std::string_view axisName);
  static void SetAxisSensitivity(std::string_view axisName, float sensitivity);

  // Injection.
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId);
  static void TouchCancel(int fingerId);
  static void MouseMove(Vector2 position);
  static void MouseButton(int button, bool down);
  static void Scroll(Vector2 delta);
  static void Key(KeyCode key, bool down);
  // A press and release of the key on two frames.
  static void PressKey(KeyCode key);
  static void TypeText(std::string text);
  static void SetAcceleration(Vector3 g);
  // One reading per frame from the next one on; the last stays.
  static void SetAccelerationScript(std::vector<Vector3> readings);

  // Applies the events of this frame (the frame loop calls it first thing).
  static void BeginFrame();
  // Frame hooks that run right after the input is read (the event system's dispatch).
  static void AddAfterInputHook(std::function<void()> hook);
  static void Install();
};

}  // namespace Engine
