#include "platform/ui/DebugGui.h"

#include <optional>

#include "platform/input/Input.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Font.h"

namespace Engine {

PerWorld<Color> DebugGui::color{Color::white()};

namespace {

struct GuiState {
  std::vector<GuiCommand> commands;
  GuiEvent event;
  int nextId = 0;
  int hot = -1;  // the control the press went down on
  Vector2 origin;
  Rect* window = nullptr;
  bool dragging = false;
  int dragWindow = -1;
  std::optional<Vector2> lastMouse;
  std::optional<ScopedHook> pass;  // once installed
};

PerWorld<GuiState> state;

GuiState& G() { return *state; }

Vector2 GuiMouse() {
  Vector3 m = Input::mousePosition();
  return {m.x, static_cast<float>(Screen::height()) - m.y};
}

bool Inside(Rect r, Vector2 p) {
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

Rect Absolute(Rect r) { return Rect(r.x + G().origin.x, r.y + G().origin.y, r.width, r.height); }

}  // namespace

Vector2 GuiStyle::CalcSize(std::string_view text) const {
  TextGenerator generator;
  TextGenerationSettings s;
  s.font = Font::Default();
  s.fontSize = fontSize > 0 ? fontSize : 14;
  return {generator.GetPreferredWidth(text, s) + 4, generator.GetPreferredHeight(text, s) + 4};
}

GuiEvent& DebugGui::currentEvent() { return G().event; }
const std::vector<GuiCommand>& DebugGui::commands() { return G().commands; }

bool DebugGui::Button(Rect position, std::string_view text) {
  GuiState& g = G();
  int id = g.nextId++;
  Rect r = Absolute(position);
  g.commands.push_back({GuiCommand::Kind::Button, r, std::string(text)});
  GuiEvent& e = g.event;
  if (e.type == GuiEventType::MouseDown && Inside(r, e.mousePosition)) {
    g.hot = id;
    e.Use();
    return false;
  }
  if (e.type == GuiEventType::MouseUp && g.hot == id) {
    g.hot = -1;
    bool inside = Inside(r, e.mousePosition);
    e.Use();
    return inside;
  }
  return false;
}

void DebugGui::Label(Rect position, std::string_view text, const GuiStyle&) {
  G().nextId++;
  G().commands.push_back({GuiCommand::Kind::Label, Absolute(position), std::string(text)});
}

void DebugGui::Box(Rect position, std::string_view text) {
  G().nextId++;
  G().commands.push_back({GuiCommand::Kind::Box, Absolute(position), std::string(text)});
}

Rect DebugGui::Window(int id, Rect position, const std::function<void(int)>& contents,
                      std::string_view title) {
  GuiState& g = G();
  g.commands.push_back({GuiCommand::Kind::Window, position, std::string(title), id});
  Rect result = position;
  Vector2 savedOrigin = g.origin;
  Rect* savedWindow = g.window;
  g.origin = {position.x, position.y};
  g.window = &result;
  int savedDrag = g.dragWindow;
  if (g.dragging && g.dragWindow == id && g.event.type == GuiEventType::MouseDrag) {
    result.x += g.event.delta.x;
    result.y += g.event.delta.y;
  }
  if (contents) contents(id);
  (void)savedDrag;
  g.origin = savedOrigin;
  g.window = savedWindow;
  return result;
}

void DebugGui::DragWindow(Rect area) {
  GuiState& g = G();
  if (!g.window) return;
  Rect r = Absolute(area);
  Rect clipped = Rect::MinMaxRect(std::max(r.x, g.window->x), std::max(r.y, g.window->y),
                                  std::min(r.xMax(), g.window->xMax()), std::min(r.yMax(), g.window->yMax()));
  if (g.event.type == GuiEventType::MouseDown && Inside(clipped, g.event.mousePosition)) {
    g.dragging = true;
    g.dragWindow = g.commands.empty() ? -1 : -2;
    for (auto it = g.commands.rbegin(); it != g.commands.rend(); ++it)
      if (it->kind == GuiCommand::Kind::Window) {
        g.dragWindow = it->windowId;
        break;
      }
    g.event.Use();
  }
}

void DebugGui::Pass() {
  GuiState& g = G();
  g.commands.clear();
  g.nextId = 0;
  g.origin = {};
  GuiEvent& e = g.event;
  e = {};
  e.mousePosition = GuiMouse();
  if (!g.lastMouse) g.lastMouse = e.mousePosition;
  e.delta = e.mousePosition - *g.lastMouse;
  g.lastMouse = e.mousePosition;
  if (Input::GetMouseButtonDown(0)) {
    e.type = GuiEventType::MouseDown;
  } else if (Input::GetMouseButtonUp(0)) {
    e.type = GuiEventType::MouseUp;
    g.dragging = false;
  } else if (Input::GetMouseButton(0) && g.dragging && e.delta != Vector2()) {
    e.type = GuiEventType::MouseDrag;
  } else if (Input::mouseScrollDelta() != Vector2()) {
    e.type = GuiEventType::ScrollWheel;
    e.delta = Input::mouseScrollDelta();
  }
  std::vector<Component*> handlers;
  detail::VisitAllObjects(
      false,
      [](void* c, GameObject* go) {
        auto* list = static_cast<std::vector<Component*>*>(c);
        for (int i = 0; i < go->componentCount(); ++i) {
          Component* comp = go->GetComponentAt(i);
          if (dynamic_cast<GuiHandler*>(comp) && comp->isActiveAndEnabled()) list->push_back(comp);
        }
        return true;
      },
      &handlers);
  for (Component* c : handlers) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    try {
      dynamic_cast<GuiHandler*>(c)->OnGUI();
    } catch (const std::exception& ex) {
      Log::Exception(ex, "OnGUI", true);
    }
  }
}

void DebugGui::Install() {
  if (!G().pass) G().pass.emplace(FramePhase::Render, [] { DebugGui::Pass(); });
}

}  // namespace Engine
