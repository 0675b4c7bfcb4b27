#pragma once
// An immediate-mode GUI for the debug tools: components that derive from GuiHandler get
// OnGUI() once a frame, in which they call Button, Label and Window. Nothing is drawn: each pass
// records its commands, which tests and the binary read. Coordinates are GUI pixels, from the
// top-left corner of the screen down. A button is pressed when the mouse (or first finger)
// goes up inside it after going down inside it.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextGenerator.h"

namespace Engine {

struct GuiStyle {
  int fontSize = 0;  // 0: 14
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor = Color::white();
  bool wordWrap = false;
  // Size of the text in this style (font metrics, with 2 px of padding each side).
  Vector2 CalcSize(std::string_view text) const;
};

enum class GuiEventType {
  MouseDown = 0,
  MouseUp = 1,
  MouseDrag = 3,
  ScrollWheel = 6,
  Repaint = 7,
  Layout = 8,
  Used = 12
};

struct GuiEvent {
  GuiEventType type = GuiEventType::Repaint;
  int button = 0;
  int clickCount = 0;
  Vector2 mousePosition;  // GUI pixels
  Vector2 delta;
  void Use() { type = GuiEventType::Used; }
};

struct GuiCommand {
  enum class Kind { Button, Label, Window, Box } kind;
  Rect rect;
  std::string text;
  int windowId = -1;
};

class GuiHandler {
 public:
  virtual ~GuiHandler() = default;
  virtual void OnGUI() = 0;
};

class DebugGui {
 public:
  static bool Button(Rect position, std::string_view text);
  static void Label(Rect position, std::string_view text, const GuiStyle& style = {});
  static void Box(Rect position, std::string_view text = {});
  // Draws a window and its contents (`contents` gets the id; positions inside are relative to
  // the window). Returns the window's rectangle, moved when it was dragged.
  static Rect Window(int id, Rect position, const std::function<void(int)>& contents,
                     std::string_view title = {});
  // Inside a window's contents: the window follows drags that start in `area` (all of it by default).
  static void DragWindow(Rect area = Rect(0, 0, 10000, 10000));

  static GuiEvent& currentEvent();
  static PerWorld<Color> color;
  // Commands of the last pass.
  static const std::vector<GuiCommand>& commands();
  // Runs one pass over every enabled handler (the frame loop calls it before drawing).
  static void Pass();
  static void Install();
};

}  // namespace Engine
