/*
 * Turns injected touches, mouse moves, keys, text and scrolls into one steady snapshot per frame.
 * The injectors append events to a queue; BeginFrame, run by a PreUpdate hook, drains it into held
 * state, per-frame edges and the touch list, which the getters then read. Draining stops at an
 * event that would change the same finger, key or button twice in a frame, and what is left waits
 * in order for the next one. Acceleration bypasses the queue and is set directly or from a script.
 * Everything lives in one State per world.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

PerWorld<bool> Input::simulateMouseWithTouches{true};

namespace {

enum class EventKind {
  TouchDown,
  TouchMove,
  TouchUp,
  TouchCancel,
  MouseMove,
  MouseButton,
  Scroll,
  Key,
  Text
};

// One record serves every kind: id holds the finger, button or key code, and position doubles as
// the scroll delta. Kinds that need neither pass 0 and an empty vector.
struct Event {
  Event(EventKind kind, int id, Vector2 position, bool down = false, std::string text = {})
      : kind(kind), id(id), position(position), down(down), text(std::move(text)) {}
  EventKind kind;
  int id = 0;
  Vector2 position;
  bool down = false;
  std::string text;
};

struct FingerState {
  int id;
  Vector2 position, previous;
  TouchPhase phase;
  // Set when the finger lifts or is cancelled. The finger stays in the list for that frame so its
  // last phase can be read, and the next BeginFrame erases it.
  bool ending = false;
};

struct State {
  std::deque<Event> queue;
  // Kept in landing order across frames; the touches below are rebuilt from it each frame. The
  // front finger is the one that drives the mouse and the axes.
  std::vector<FingerState> fingers;
  std::vector<Touch> touches;
  bool multiTouch = true;
  Vector2 mouse, mouseDelta;
  float axisSensitivity[2] = {0.1f, 0.1f};  // Mouse X, Mouse Y
  bool buttons[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
  Vector2 scroll;
  std::set<int> keys, keysDown, keysUp;
  std::string typed;
  Vector3 acceleration{0, 0, -1};
  std::deque<Vector3> accelerationScript;
  std::vector<std::function<void()>> afterInput;
  std::optional<ScopedHook> frame;  // once installed
};

PerWorld<State> state;

State& S() { return *state; }

// The pointer leads into the fingers vector, so it holds only until a finger is added or erased.
FingerState* Finger(int id) {
  for (auto& f : S().fingers)
    if (f.id == id) return &f;
  return nullptr;
}

}  // namespace

void Input::Install() {
  // Every injector calls this, so an installed hook must be left as it is.
  if (S().frame) return;
  S().frame.emplace(FramePhase::PreUpdate, [] {
    // With nothing sent and nothing held, input changes nothing; the handlers the event system
    // calls count for themselves.
    const State& s = S();
    // Taken before BeginFrame, which empties the queue: afterwards, a frame that had just applied
    // a mouse move would look still.
    bool still = s.queue.empty() && s.fingers.empty() && s.keys.empty() && s.accelerationScript.empty() &&
                 !s.buttons[0] && !s.buttons[1] && !s.buttons[2];
    Input::BeginFrame();
    for (auto& hook : S().afterInput) hook();
    if (still) DrawActivity::Quiet();
  });
}

void Input::AddAfterInputHook(std::function<void()> hook) {
  Install();
  S().afterInput.push_back(std::move(hook));
}

void Input::BeginFrame() {
  State& s = S();
  // Last frame's ends and per-frame flags go.
  std::erase_if(s.fingers, [](const FingerState& f) { return f.ending; });
  for (auto& f : s.fingers) {
    // Moves within a frame are measured from here: a finger going from (500, 500) through (490,
    // 520) to (480, 540) reports one delta of (-20, 40).
    f.previous = f.position;
    f.phase = TouchPhase::Stationary;
  }
  for (int b = 0; b < 3; ++b) s.buttonsDown[b] = s.buttonsUp[b] = false;
  if (!s.keysDown.empty()) s.keysDown.clear();
  if (!s.keysUp.empty()) s.keysUp.clear();
  s.scroll = {};
  s.typed.clear();
  // Saved before the queue and the simulated mouse below can change the position.
  Vector2 mouseBefore = s.mouse;
  if (!s.accelerationScript.empty()) {
    s.acceleration = s.accelerationScript.front();
    s.accelerationScript.pop_front();
  }

  // Apply queued events until one would change something a second time in this frame.
  // Few ids change in a frame: a short list each.
  struct Ids {
    std::vector<int> ids;
    std::size_t count(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end() ? 1 : 0; }
    void insert(int id) {
      if (!count(id)) ids.push_back(id);
    }
  } touchedFingers, touchedKeys, touchedButtons;
  while (!s.queue.empty()) {
    // A copy, because the event is still used after pop_front has destroyed the queued one.
    Event e = s.queue.front();
    bool fingerEvent =
        e.kind == EventKind::TouchDown || e.kind == EventKind::TouchUp || e.kind == EventKind::TouchCancel;
    // Leaves the event queued, and all behind it, so the order holds. PressKey shows it: the first
    // frame applies the press and stops at the release, the second applies the release, and each
    // edge is seen for one frame.
    if (fingerEvent && touchedFingers.count(e.id)) break;
    if (e.kind == EventKind::Key && touchedKeys.count(e.id)) break;
    if (e.kind == EventKind::MouseButton && touchedButtons.count(e.id)) break;
    s.queue.pop_front();
    switch (e.kind) {
      case EventKind::TouchDown:
        touchedFingers.insert(e.id);
        // A second touch-down for a finger already down is dropped and does not restart it.
        if (!Finger(e.id)) s.fingers.push_back({e.id, e.position, e.position, TouchPhase::Began, false});
        break;
      case EventKind::TouchMove:
        if (auto* f = Finger(e.id)) {
          f->position = e.position;
          // A finger that landed this frame keeps Began although it moved, and one that ended
          // keeps its end phase. Moves are not counted as a change, so any number of them merge
          // and the last position wins.
          if (f->phase == TouchPhase::Stationary) f->phase = TouchPhase::Moved;
        }
        break;
      case EventKind::TouchUp:
      case EventKind::TouchCancel:
        touchedFingers.insert(e.id);
        if (auto* f = Finger(e.id)) {
          f->phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
          f->ending = true;
        }
        break;
      case EventKind::MouseMove:
        s.mouse = e.position;
        break;
      case EventKind::MouseButton:
        // Leaves the switch, not the loop: the event is already popped, so an unknown button is
        // simply dropped.
        if (e.id < 0 || e.id > 2) break;
        touchedButtons.insert(e.id);
        // Edges compare with the held state, so a repeated press without a release raises no
        // second down flag.
        if (e.down && !s.buttons[e.id]) s.buttonsDown[e.id] = true;
        if (!e.down && s.buttons[e.id]) s.buttonsUp[e.id] = true;
        s.buttons[e.id] = e.down;
        break;
      case EventKind::Scroll:
        // Scrolls of one frame add up: (0, 1) and (0, 2) read as (0, 3).
        s.scroll += e.position;
        break;
      case EventKind::Key:
        touchedKeys.insert(e.id);
        if (e.down && !s.keys.count(e.id)) s.keysDown.insert(e.id);
        if (!e.down && s.keys.count(e.id)) s.keysUp.insert(e.id);
        if (e.down)
          s.keys.insert(e.id);
        else
          s.keys.erase(e.id);
        break;
      case EventKind::Text:
        s.typed += e.text;
        break;
    }
  }

  // The frame's touches; with multi-touch off only the first finger counts.
  s.touches.clear();
  float dt = Time::unscaledDeltaTime();
  for (const auto& f : s.fingers) {
    // The other fingers are still tracked. Once the first one has ended and been erased, the next
    // in landing order takes its place.
    if (!s.multiTouch && !s.touches.empty()) break;
    Touch t;
    t.fingerId = f.id;
    t.position = t.rawPosition = f.position;
    t.deltaPosition = f.phase == TouchPhase::Began ? Vector2() : f.position - f.previous;
    t.deltaTime = dt;
    t.phase = f.phase;
    s.touches.push_back(t);
  }
  // Runs after the queue, so a touch overrides mouse events of the same frame. The edges are
  // worked out before the held flag is overwritten, as they compare against last frame's value.
  if (*simulateMouseWithTouches && !s.touches.empty()) {
    const Touch& first = s.touches.front();
    s.mouse = first.position;
    bool held = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
    if (first.phase == TouchPhase::Began && !s.buttons[0]) s.buttonsDown[0] = true;
    if (!held && s.buttons[0]) s.buttonsUp[0] = true;
    s.buttons[0] = held;
  }
  // Without touches the delta spans the whole frame's mouse movement. After a finger lifts, the
  // mouse rests where the touch left it, so the axes do not jump.
  s.mouseDelta = s.touches.empty() ? s.mouse - mouseBefore : s.touches.front().deltaPosition;
}

namespace {

// Names must match exactly, case included.
int AxisIndex(std::string_view axisName) {
  if (axisName == "Mouse X") return 0;
  if (axisName == "Mouse Y") return 1;
  throw ArgumentException("Unknown input axis '" + std::string(axisName) + "'", "axisName");
}

}  // namespace

float Input::GetAxis(std::string_view axisName) {
  int axis = AxisIndex(axisName);
  const State& s = S();
  // With the default sensitivity, 30 pixels to the right give 30 * 0.1 = 3.
  return (axis == 0 ? s.mouseDelta.x : s.mouseDelta.y) * s.axisSensitivity[axis];
}

void Input::SetAxisSensitivity(std::string_view axisName, float sensitivity) {
  S().axisSensitivity[AxisIndex(axisName)] = sensitivity;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) throw ArgumentOutOfRangeException("index", std::to_string(index));
  return S().touches[index];
}

const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
// A button outside 0 to 2 reads as not pressed and does not throw.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().buttonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().buttonsUp[b]; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode key) { return S().keys.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
// Mouse buttons count as keys here, and so does a finger while it drives button 0.
bool Input::anyKey() { return !S().keys.empty() || S().buttons[0] || S().buttons[1] || S().buttons[2]; }
bool Input::anyKeyDown() {
  return !S().keysDown.empty() || S().buttonsDown[0] || S().buttonsDown[1] || S().buttonsDown[2];
}
const std::string& Input::inputString() { return S().typed; }
Vector3 Input::acceleration() { return S().acceleration; }

void Input::TouchDown(int id, Vector2 p) {
  Install();
  S().queue.push_back(Event{EventKind::TouchDown, id, p});
}
void Input::TouchMove(int id, Vector2 p) {
  Install();
  S().queue.push_back(Event{EventKind::TouchMove, id, p});
}
void Input::TouchUp(int id) {
  Install();
  S().queue.push_back(Event{EventKind::TouchUp, id, Vector2()});
}
void Input::TouchCancel(int id) {
  Install();
  S().queue.push_back(Event{EventKind::TouchCancel, id, Vector2()});
}
void Input::MouseMove(Vector2 p) {
  Install();
  S().queue.push_back(Event{EventKind::MouseMove, 0, p});
}
void Input::MouseButton(int button, bool down) {
  Install();
  S().queue.push_back(Event{EventKind::MouseButton, button, Vector2(), down});
}
void Input::Scroll(Vector2 delta) {
  Install();
  S().queue.push_back(Event{EventKind::Scroll, 0, delta});
}
void Input::Key(KeyCode key, bool down) {
  Install();
  S().queue.push_back(Event{EventKind::Key, static_cast<int>(key), Vector2(), down});
}
void Input::PressKey(KeyCode key) {
  Key(key, true);
  Key(key, false);
}
void Input::TypeText(std::string text) {
  Install();
  S().queue.push_back(Event{EventKind::Text, 0, Vector2(), false, std::move(text)});
}
void Input::SetAcceleration(Vector3 g) {
  Install();
  // A script still running would overwrite the given value at the next frame.
  S().accelerationScript.clear();
  S().acceleration = g;
}
void Input::SetAccelerationScript(std::vector<Vector3> readings) {
  Install();
  // Replaces whatever is left of an earlier script; the current reading stays until the next
  // BeginFrame takes the first new one.
  S().accelerationScript.assign(readings.begin(), readings.end());
}

}  // namespace Engine
