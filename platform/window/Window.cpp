#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace Engine {

struct Window::Sdl {
  SDL_Window* window = nullptr;
  // Null when the picture goes straight into the window's surface.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  std::string rendererName;
  // The surface last drawn into and its size: another one (after a resize) is drawn in full.
  SDL_Surface* surface = nullptr;
  int surfaceWidth = 0, surfaceHeight = 0;
  // For each window column of the picture, the screen column it shows (a scaled picture).
  std::vector<int> columns;
  std::vector<SDL_Rect> rects;
  std::vector<uint8_t> line;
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

constexpr const char* kSoftware = "software";

// The name OpenGL gives its renderer, for a renderer that draws through OpenGL; empty otherwise.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's and others' rasterisers on the CPU: slower than writing the window's surface.
bool IsSoftwareRasteriser(const std::string& glName) {
  std::string lower = glName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* cpu : {"llvmpipe", "softpipe", "software", "swrast", "swr ", "lavapipe"})
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

// Whether this machine may have a graphics device at all (the kernel's render nodes or NVIDIA's).
bool MayHaveGpu() {
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("render", 0) == 0) return true;
  return false;
}

// A renderer by SDL's driver name, null (with SDL's error) when it cannot draw this window.
SDL_Renderer* RendererNamed(SDL_Window* window, const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return SDL_CreateRenderer(window, i, 0);
  }
  SDL_SetError("no renderer is named '%s'", name.c_str());
  return nullptr;
}

// The first hardware-accelerated renderer that runs on a graphics device; null when there is none.
SDL_Renderer* FastestRenderer(SDL_Window* window) {
  if (!MayHaveGpu()) return nullptr;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED) ||
        info.name == std::string_view(kSoftware))
      continue;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
    if (!renderer) continue;
    if (!IsSoftwareRasteriser(GlRendererName(renderer))) return renderer;
    SDL_DestroyRenderer(renderer);
  }
  return nullptr;
}

// Screen pixels (R, G, B, A bytes) into a surface row of `format`: as they are, or red and blue
// swapped for the X server's usual B, G, R, X.
void CopyPixels(const uint8_t* from, uint8_t* to, int n, Uint32 format) {
  if (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888) {
    std::memcpy(to, from, static_cast<size_t>(n) * 4);
    return;
  }
  for (int i = 0; i < n; ++i) {
    uint32_t v;
    std::memcpy(&v, from + 4 * i, 4);
    v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
    std::memcpy(to + 4 * i, &v, 4);
  }
}

bool SwapsOrCopies(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888 ||
         format == SDL_PIXELFORMAT_BGRA32 || format == SDL_PIXELFORMAT_XRGB8888;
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
  std::string asked = options.renderer;
  if (asked.empty())
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) asked = hint;
  if (asked.empty()) {
    sdl_->renderer = FastestRenderer(sdl_->window);
  } else if (asked != kSoftware) {
    sdl_->renderer = RendererNamed(sdl_->window, asked);
    if (!sdl_->renderer) Fail("The window cannot be drawn by '" + asked + "'");
  }
  if (sdl_->renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_->renderer, &info);
    sdl_->rendererName = info.name;
    if (std::string gl = GlRendererName(sdl_->renderer); !gl.empty()) sdl_->rendererName += " (" + gl + ")";
  } else {
    // The window's own surface, written by the CPU: SDL is kept from putting OpenGL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(sdl_->window)) Fail("The window cannot be drawn");
    sdl_->rendererName = kSoftware;
  }
  Input::Install();
  // Typed characters arrive as text events (off by default on some desktops).
  SDL_StartTextInput();
  hook_ = Runtime::AddHook(FramePhase::EndOfFrame, [this] {
    Present();
    PumpEvents();
    // What the desktop sent reaches the app through input, which counts for itself.
    DrawActivity::Quiet();
  });
}

Window::~Window() {
  if (hook_) Runtime::RemoveHook(hook_);
}

const std::string& Window::renderer() const { return sdl_->rendererName; }

Vector2Int Window::size() const {
  int w = 0, h = 0;
  if (sdl_->renderer)
    SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  else
    SDL_GetWindowSizeInPixels(sdl_->window, &w, &h);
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
  // Rows from the top, as the window's picture takes them.
  bool whole = false;
  if (!frame_ || frame_->width() != sw || frame_->height() != sh) {
    frame_ = std::make_unique<Compositor>(sw, sh, RowOrder::TopDown);
    whole = true;
  }
  // Only what changed is drawn again; nothing changed, nothing reaches the window. While nothing
  // that may change the drawing ran since the last frame, the frame is not even recorded.
  static const std::vector<Compositor::RowSpan> none;
  const uint64_t activity = DrawActivity::Count();
  const bool idle = !whole && activity == drawnActivity_;
  drawnActivity_ = activity;
  if (!idle) ++recordedFrames_;
  const auto& changed = idle ? none : frame_->UpdateScreen();
  if (sdl_->renderer)
    PresentWithRenderer(changed, whole);
  else
    PresentToSurface(changed, whole);
}

void Window::PresentToSurface(const std::vector<Compositor::RowSpan>& changed, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(sdl_->window);
  if (!surface) Fail("The window cannot be drawn");
  if (surface != sdl_->surface || surface->w != sdl_->surfaceWidth || surface->h != sdl_->surfaceHeight) {
    sdl_->surface = surface;
    sdl_->surfaceWidth = surface->w;
    sdl_->surfaceHeight = surface->h;
    whole = true;
  }
  if (!whole && changed.empty() && !redraw_) return;
  const int sw = frame_->width(), sh = frame_->height();
  Rect picture = pictureRect();
  const int px = static_cast<int>(picture.x), py = static_cast<int>(picture.y);
  const int pw = std::min(static_cast<int>(picture.width), surface->w - px),
            ph = std::min(static_cast<int>(picture.height), surface->h - py);
  const bool scaled = pw != sw || ph != sh;
  const Uint32 format = surface->format->format;
  const int bytes = surface->format->BytesPerPixel;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) Fail("The window cannot be drawn");
  auto* dest = static_cast<uint8_t*>(surface->pixels);
  const uint8_t* src = frame_->pixels().data();
  const size_t srcPitch = static_cast<size_t>(sw) * 4;
  // Made again for another picture or screen size.
  if (whole || redraw_ || sdl_->columns.size() != static_cast<size_t>(std::max(pw, 0))) sdl_->columns.clear();
  if (scaled && sdl_->columns.empty())
    for (int x = 0; x < pw; ++x)
      sdl_->columns.push_back(std::min(sw - 1, static_cast<int>((x + 0.5) * sw / pw)));
  // One window row from screen row `row` (from the top), scaled when it must be.
  std::vector<uint8_t>& line = sdl_->line;
  auto drawRow = [&](int windowRow, int row) {
    uint8_t* to = dest + static_cast<size_t>(windowRow) * surface->pitch + static_cast<size_t>(px) * bytes;
    const uint8_t* from = src + static_cast<size_t>(row) * srcPitch;
    if (!scaled) {
      if (SwapsOrCopies(format))
        CopyPixels(from, to, sw, format);
      else
        SDL_ConvertPixels(sw, 1, SDL_PIXELFORMAT_RGBA32, from, static_cast<int>(srcPitch), format, to,
                          sw * bytes);
      return;
    }
    line.resize(static_cast<size_t>(pw) * 4);
    for (int x = 0; x < pw; ++x) std::memcpy(line.data() + 4 * x, from + 4 * sdl_->columns[x], 4);
    if (SwapsOrCopies(format))
      CopyPixels(line.data(), to, pw, format);
    else
      SDL_ConvertPixels(pw, 1, SDL_PIXELFORMAT_RGBA32, line.data(), pw * 4, format, to, pw * bytes);
  };
  // The screen row a window row of the picture shows.
  auto sourceRow = [&](int windowRow) {
    return scaled ? std::min(sh - 1, static_cast<int>((windowRow - py + 0.5) * sh / ph)) : windowRow - py;
  };
  auto& rects = sdl_->rects;
  rects.clear();
  if (whole || redraw_) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    for (int y = std::max(py, 0); y < py + ph; ++y) drawRow(y, sourceRow(y));
    rects.push_back({0, 0, surface->w, surface->h});
  } else {
    // The changed rows, counted from the bottom, lie from row height - last down in the frame.
    for (auto rows : changed) {
      int top = sh - rows.last, bottom = sh - rows.first;
      // The window rows showing screen rows [top, bottom).
      int y0 = py + (scaled ? static_cast<int>(static_cast<double>(top) * ph / sh) - 1 : top);
      int y1 = py + (scaled ? static_cast<int>(static_cast<double>(bottom) * ph / sh) + 2 : bottom);
      y0 = std::max(y0, std::max(py, 0)), y1 = std::min(y1, py + ph);
      int first = -1, last = -1;
      for (int y = y0; y < y1; ++y) {
        int row = sourceRow(y);
        if (row < top || row >= bottom) continue;
        drawRow(y, row);
        if (first < 0) first = y;
        last = y;
      }
      if (first >= 0) rects.push_back({px, first, pw, last - first + 1});
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!rects.empty() &&
      SDL_UpdateWindowSurfaceRects(sdl_->window, rects.data(), static_cast<int>(rects.size())) != 0)
    Fail("The window's picture cannot be shown");
  redraw_ = false;
  ++presentedFrames_;
}

void Window::PresentWithRenderer(const std::vector<Compositor::RowSpan>& changed, bool whole) {
  const int sw = frame_->width(), sh = frame_->height();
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
  if (!sdl_->renderer) {
    SDL_Surface* surface = SDL_GetWindowSurface(sdl_->window);
    if (!surface || surface->w != s.x || surface->h != s.y ||
        SDL_ConvertPixels(s.x, s.y, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels.data(), s.x * 4) != 0)
      Fail("The window's pixels cannot be read");
    return pixels;
  }
  // The back buffer is undefined after presenting: the picture is drawn again to be read.
  DrawPicture();
  if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), s.x * 4) != 0)
    Fail("The window's pixels cannot be read");
  return pixels;
}

}  // namespace Engine
