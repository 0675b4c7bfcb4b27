#pragma once
// A desktop window for people: it shows the screen as the compositor draws it at the end of each
// frame (scaled to the window, aspect kept, bars around), and turns the window's input into the
// app's: the left mouse button and motion while it is held into touch 0 (which also drives mouse
// button 0), other buttons and hovering into the mouse, the wheel into scrolling, Escape into the
// phone's back key, typed characters into the frame's typed text, Backspace, Tab and Enter into
// their keys for the focused input field, files dropped on the window into the drop handler, and
// closing the window into the app's quit. Points map through the
// drawn picture, so a click lands on what is drawn under it whatever the window's size.
//
// Opening one installs frame hooks (drawing, then reading events for the next frame) that the
// destructor removes. One window at a time; the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Math.h"

namespace Engine {

struct WindowOptions {
  std::string title = "Lumeno";
  // The window's size in pixels; 0: the screen's size, scaled down to fit the desktop.
  int width = 0, height = 0;
  // How the picture reaches the window: "software" writes it straight into the window's surface,
  // another name takes that SDL renderer ("opengl", ...). Empty: SDL_RENDER_DRIVER when set, else
  // the fastest here: a hardware-accelerated renderer when there is one (a software rasteriser
  // behind OpenGL does not count), else "software".
  std::string renderer;
};

class Window {
 public:
  // InvalidOperationException with SDL's reason when no window can be opened (no display).
  explicit Window(WindowOptions options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows the screen in the window now (the end-of-frame hook calls it): only the rows in which
  // something drawn changed are drawn and reach the window again (pixel for pixel when the window
  // holds the screen's size, else scaled once on the way), and a frame in which nothing did is not
  // shown again, unless the window was uncovered, shown or resized since. While nothing that may
  // change the drawing ran since the last call (DrawActivity), the frame is not even recorded:
  // code that changes the scene outside the frame loop notes it with DrawActivity::Note.
  void Present();
  // Hands the window's pending events to the app's input (the end-of-frame hook calls it after
  // Present, so they take effect in the next frame).
  void PumpEvents();

  // The window's drawing area in pixels.
  Vector2Int size() const;
  // The renderer that draws the window: "software" (its surface) or the SDL renderer's name, with
  // the OpenGL renderer's own name in brackets where there is one.
  const std::string& renderer() const;
  // Where the screen's picture is drawn in the window: pixels from the window's top-left.
  Rect pictureRect() const;
  // The screen point (from the bottom-left) shown at a window pixel (from the top-left); false
  // in the bars outside the picture.
  bool WindowToScreenPoint(Vector2 windowPixel, Vector2& screenPoint) const;
  // The window pixel showing a screen point.
  Vector2 ScreenToWindowPoint(Vector2 screenPoint) const;
  // Events as the desktop sends them, read by the next PumpEvents (unattended runs play a person
  // at the window with these): a left click at what is drawn at the screen point, characters
  // typed, a key pressed and released (Escape, Backspace, Tab, Return, KeypadEnter; false for
  // others).
  void PushClick(Vector2 screenPoint);
  void PushText(const std::string& text);
  bool PushKey(KeyCode key);
  // Called during PumpEvents with the path of each file dropped on the window; without one (at
  // first) drops are ignored.
  void SetDropHandler(std::function<void(const std::string& path)> handler);
  // What the window shows now: RGBA rows from the top, size() pixels.
  std::vector<uint8_t> ReadShownPixels() const;
  // True once the window was closed by its user.
  bool closed() const { return closed_; }
  // How many pictures the window has shown.
  int presentedFrames() const { return presentedFrames_; }
  // How many frames were recorded and compared with the last: none while nothing that may change
  // the drawing runs (DrawActivity).
  int recordedFrames() const { return recordedFrames_; }

 private:
  void DrawPicture() const;
  void PresentToSurface(const std::vector<Compositor::RowSpan>& changed, bool whole);
  void PresentWithRenderer(const std::vector<Compositor::RowSpan>& changed, bool whole);
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<Compositor> frame_;
  std::function<void(const std::string&)> dropHandler_;
  int hook_ = 0;
  bool pressed_ = false;
  bool closed_ = false;
  bool redraw_ = true;
  int presentedFrames_ = 0;
  int recordedFrames_ = 0;
  // The draw activity count when the frame was last brought up to date.
  uint64_t drawnActivity_ = 0;
};

}  // namespace Engine
