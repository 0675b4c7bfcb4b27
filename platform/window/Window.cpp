#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace Engine {

struct Window::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  bool video = false;

  ~Sdl() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw InvalidOperationException(what + ": " + SDL_GetError());
}

// The screen's size scaled down (aspect kept) to fit the desktop's usable area.
void FitToDesktop(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // Room for the window's frame and title bar.
  double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.9 / height});
  width = std::max(1, static_cast<int>(std::lround(width * scale)));
  height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

// The keys a field or a page reads: Escape (the phone's back key) and the editing keys.
constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},             {SDLK_RETURN, KeyCode::Return},  {SDLK_KP_ENTER, KeyCode::KeypadEnter},
};

KeyCode KeyOf(SDL_Keycode sym) {
  for (auto [desktop, key] : kKeys)
    if (desktop == sym) return key;
  return KeyCode::None;
}

}  // namespace

Window::Window(WindowOptions options) : sdl_(std::make_unique<Sdl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No window can be opened");
  sdl_->video = true;
  int width = options.width, height = options.height;
  if (width <= 0 || height <= 0) {
    width = Screen::width();
    height = Screen::height();
    FitToDesktop(width, height);
  }
  sdl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE);
  if (!sdl_->window) Fail("The window could not be opened");
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
  // Without a graphics driver (or a display) the software renderer still draws.
  if (!sdl_->renderer) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_->renderer) Fail("The window cannot be drawn");
  Input::Install();
  // Typed characters arrive as text events (off by default on some desktops).
  SDL_StartTextInput();
  hook_ = Runtime::AddHook(FramePhase::EndOfFrame, [this] {
    Present();
    PumpEvents();
  });
}

Window::~Window() {
  if (hook_) Runtime::RemoveHook(hook_);
}

Vector2Int Window::size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  return {w, h};
}

Rect Window::pictureRect() const {
  Vector2Int window = size();
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  float scale = std::min(window.x / sw, window.y / sh);
  // Whole pixels, so that the picture and the input mapping agree exactly.
  float w = std::max(1.0f, std::round(sw * scale)), h = std::max(1.0f, std::round(sh * scale));
  return {std::floor((window.x - w) / 2), std::floor((window.y - h) / 2), w, h};
}

bool Window::WindowToScreenPoint(Vector2 windowPixel, Vector2& screenPoint) const {
  Rect picture = pictureRect();
  // Pixel centres: the screen point drawn at the middle of that window pixel.
  float fx = (windowPixel.x + 0.5f - picture.x) / picture.width;
  float fy = (windowPixel.y + 0.5f - picture.y) / picture.height;
  screenPoint = {fx * Screen::width(), (1 - fy) * Screen::height()};
  return fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1;
}

Vector2 Window::ScreenToWindowPoint(Vector2 screenPoint) const {
  Rect picture = pictureRect();
  return {picture.x + screenPoint.x / Screen::width() * picture.width,
          picture.y + (1 - screenPoint.y / Screen::height()) * picture.height};
}

void Window::Present() {
  int sw = std::max(1, Screen::width()), sh = std::max(1, Screen::height());
  // Rows from the top, as the window's picture takes them: uploaded as they are.
  if (!frame_ || frame_->width() != sw || frame_->height() != sh)
    frame_ = std::make_unique<Compositor>(sw, sh, RowOrder::TopDown);
  // Only what changed is drawn again; nothing changed, nothing is uploaded or shown.
  const auto& changed = frame_->UpdateScreen();
  bool whole = false;
  if (!sdl_->texture || sdl_->textureWidth != sw || sdl_->textureHeight != sh) {
    if (sdl_->texture) SDL_DestroyTexture(sdl_->texture);
    // RGBA32 names the byte order R, G, B, A: the compositor's own.
    sdl_->texture =
        SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, sw, sh);
    if (!sdl_->texture) Fail("The window's picture cannot be made");
    // Opaque pixels copied as they are, each window pixel from the nearest screen pixel.
    SDL_SetTextureBlendMode(sdl_->texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(sdl_->texture, SDL_ScaleModeNearest);
    sdl_->textureWidth = sw;
    sdl_->textureHeight = sh;
    whole = true;
  }
  const uint8_t* px = frame_->pixels().data();
  const int pitch = sw * 4;
  if (whole) {
    if (SDL_UpdateTexture(sdl_->texture, nullptr, px, pitch) != 0)
      Fail("The window's picture cannot be drawn");
  } else {
    // The changed rows, counted from the bottom, lie from row height - last down in the picture.
    for (auto rows : changed) {
      SDL_Rect part{0, sh - rows.last, sw, rows.last - rows.first};
      if (part.h <= 0) continue;
      if (SDL_UpdateTexture(sdl_->texture, &part, px + static_cast<size_t>(part.y) * pitch, pitch) != 0)
        Fail("The window's picture cannot be drawn");
    }
  }
  if (!whole && changed.empty() && !redraw_) return;
  DrawPicture();
  SDL_RenderPresent(sdl_->renderer);
  redraw_ = false;
  ++presentedFrames_;
}

void Window::DrawPicture() const {
  Rect picture = pictureRect();
  SDL_Rect dest{static_cast<int>(picture.x), static_cast<int>(picture.y), static_cast<int>(picture.width),
                static_cast<int>(picture.height)};
  SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_->renderer);
  if (sdl_->texture) SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, &dest);
}

void Window::PumpEvents() {
  // Mouse coordinates are in window units, which differ from pixels on high-density displays.
  auto toScreen = [this](int x, int y, Vector2& point) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(sdl_->window, &ww, &wh);
    Vector2Int px = size();
    return WindowToScreenPoint(
        {static_cast<float>(x) * px.x / std::max(ww, 1), static_cast<float>(y) * px.y / std::max(wh, 1)},
        point);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    Vector2 point;
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            Application::Quit();
            break;
          // Uncovered, shown again or resized: the picture is drawn again though nothing changed.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            redraw_ = true;
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
        redraw_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The textures are gone with the device: the picture is made and uploaded again.
        if (sdl_->texture) SDL_DestroyTexture(sdl_->texture);
        sdl_->texture = nullptr;
        redraw_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN: {
        bool inside = toScreen(e.button.x, e.button.y, point);
        if (!inside) break;
        if (e.button.button == SDL_BUTTON_LEFT) {
          pressed_ = true;
          Input::TouchDown(0, point);
        } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
          Input::MouseMove(point);
          Input::MouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, true);
        }
        break;
      }
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          // A release in the bars still ends the touch, at the picture's edge.
          toScreen(e.button.x, e.button.y, point);
          point = {std::clamp(point.x, 0.0f, static_cast<float>(Screen::width())),
                   std::clamp(point.y, 0.0f, static_cast<float>(Screen::height()))};
          Input::TouchMove(0, point);
          Input::TouchUp(0);
          pressed_ = false;
        } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
          Input::MouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, false);
        }
        break;
      case SDL_MOUSEMOTION: {
        bool inside = toScreen(e.motion.x, e.motion.y, point);
        if (pressed_) {
          point = {std::clamp(point.x, 0.0f, static_cast<float>(Screen::width())),
                   std::clamp(point.y, 0.0f, static_cast<float>(Screen::height()))};
          Input::TouchMove(0, point);
        } else if (inside) {
          Input::MouseMove(point);
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        Input::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        KeyCode key = KeyOf(e.key.keysym.sym);
        if (key == KeyCode::None) break;
        bool down = e.type == SDL_KEYDOWN;
        // A held Backspace deletes again at the keyboard's repeat; the other keys act once.
        if (e.key.repeat) {
          // Let go and pressed again: a new press while the key stays down.
          if (key == KeyCode::Backspace && down) {
            Input::Key(key, false);
            Input::Key(key, true);
          }
          break;
        }
        Input::Key(key, down);
        break;
      }
      case SDL_TEXTINPUT:
        // What the keyboard (and the desktop's input method) made of the keys, in UTF-8.
        Input::TypeText(e.text.text);
        break;
      default:
        break;
    }
  }
}

void Window::PushClick(Vector2 screenPoint) {
  // In window units, as the mouse reports them.
  Vector2 pixel = ScreenToWindowPoint(screenPoint);
  int ww = 1, wh = 1;
  SDL_GetWindowSize(sdl_->window, &ww, &wh);
  Vector2Int px = size();
  auto x = static_cast<Sint32>(std::floor(pixel.x * ww / std::max(px.x, 1)));
  auto y = static_cast<Sint32>(std::floor(pixel.y * wh / std::max(px.y, 1)));
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(sdl_->window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

void Window::PushText(const std::string& text) {
  // One event per character: SDL's text event holds a few bytes only.
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 1;
    auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    length = std::min(length, text.size() - at);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(sdl_->window);
    text.copy(e.text.text, length, at);
    SDL_PushEvent(&e);
    at += length;
  }
}

bool Window::PushKey(KeyCode key) {
  SDL_Keycode sym = SDLK_UNKNOWN;
  for (auto [desktop, known] : kKeys)
    if (known == key && sym == SDLK_UNKNOWN) sym = desktop;
  if (sym == SDLK_UNKNOWN) return false;
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(sdl_->window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  }
  return true;
}

std::vector<uint8_t> Window::ReadShownPixels() const {
  Vector2Int s = size();
  std::vector<uint8_t> pixels(static_cast<size_t>(s.x) * s.y * 4);
  // The back buffer is undefined after presenting: the picture is drawn again to be read.
  DrawPicture();
  if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), s.x * 4) != 0)
    Fail("The window's pixels cannot be read");
  return pixels;
}

}  // namespace Engine
