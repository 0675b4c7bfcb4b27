/*
 * Builds UI objects in layers: Rect makes a named object with a placed rectangle, Image and Text
 * add a graphic to it, Button turns an image into a themed control, and the last two builders put
 * an icon or a caption on a button. Canvas makes the root they hang from, together with its event
 * system, scaling and backdrop. ScreenInUnits works out the size such a scaled canvas has, for
 * rectangles that must fill the screen.
 */
#include "engine/widgets/SceneBuilders.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/GraphicRaycaster.h"

namespace EngineCore::UI::SceneBuilders {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

void EnsureEventSystem() {
  // An event system already in place is kept, which lets Canvas call this every time without
  // adding a second one.
  if (Engine::EventSystem::current()) return;
  auto* system = GameObject::Create("EventSystem");
  system->AddComponent<Engine::EventSystem>();
  system->AddComponent<Engine::StandaloneInputModule>();
}

void ScaleWithScreen(Engine::Canvas* canvas, Vector2 layoutSize) {
  if (!canvas) return;
  auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
  // A scaler already on the canvas is reused, so a later call with another layout size changes the
  // scaling in place.
  if (!scaler) scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = layoutSize;
  // The smaller of the two ratios: the side the layout meets first fills the screen.
  scaler->screenMatchMode = Engine::ScreenMatchMode::Expand;
  scaler->Apply();
}

Vector2 ScreenInUnits(Vector2 layoutSize) {
  float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  // A side of zero or less would give a useless factor or a division by zero, so the screen's size
  // comes back in pixels, unscaled.
  if (w <= 0 || h <= 0 || layoutSize.x <= 0 || layoutSize.y <= 0) return {w, h};
  // The same choice as Expand above. A 1600 by 900 screen with a 1000 by 500 layout has the ratios
  // 1.6 and 1.8; 1.6 wins and the result is 1000 by 562.5 units.
  float factor = std::min(w / layoutSize.x, h / layoutSize.y);
  return {w / factor, h / factor};
}

Engine::Canvas* Canvas(std::string name) {
  EnsureEventSystem();
  auto* object = GameObject::Create(std::move(name));
  object->AddComponent<Engine::RectTransform>();
  auto* canvas = object->AddComponent<Engine::Canvas>();
  object->AddComponent<Engine::GraphicRaycaster>();
  ScaleWithScreen(canvas, kLayoutSize);
  Theme::AddBackdrop(canvas);
  return canvas;
}

Engine::RectTransform* Rect(std::string name, Transform* parent, Vector2 position, Vector2 size) {
  auto* object = GameObject::Create(std::move(name), parent);
  auto* rect = object->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Engine::Image* Image(std::string name, Transform* parent, Vector2 position, Vector2 size) {
  return Rect(std::move(name), parent, position, size)->gameObject()->AddComponent<Engine::Image>();
}

Engine::Text* Text(std::string name, Transform* parent, Vector2 position, Vector2 size) {
  auto* text = Rect(std::move(name), parent, position, size)->gameObject()->AddComponent<Engine::Text>();
  text->raycastTarget = false;
  // A word on a card, a tile or a button sits in the middle of it.
  text->alignment = Engine::TextAnchor::MiddleCenter;
  // Styled once the text hangs under its parent, since the ink depends on what lies behind it.
  Theme::StyleLabel(text);
  return text;
}

Engine::Button* Button(std::string name, Transform* parent, Vector2 position, Vector2 size) {
  auto* image = Image(std::move(name), parent, position, size);
  auto* button = image->gameObject()->AddComponent<Engine::Button>();
  Theme::StyleButton(button);
  return button;
}

Engine::Button* IconButton(std::string name, Transform* parent, Vector2 position, Vector2 size,
                           Theme::Icon icon) {
  auto* button = Button(std::move(name), parent, position, size);
  Theme::SetIcon(button, icon);
  return button;
}

Engine::Button* LabelledButton(std::string name, Transform* parent, Vector2 position, Vector2 size,
                               const std::string& caption, int fontSize) {
  auto* button = Button(std::move(name), parent, position, size);
  // As large as the button and at its centre, so the caption is centred on the whole face. The
  // button has its theme look by now, before the label's ink is chosen.
  auto* label = Text("Text", button->transform(), {}, size);
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->SetText(caption);
  // Zero or less leaves the size the label already has.
  if (fontSize > 0) label->SetFontSize(fontSize);
  return button;
}

}  // namespace EngineCore::UI::SceneBuilders
