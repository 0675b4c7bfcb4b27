/*
 * Builds the objects of popup scenes in code, from small makers that rest on each other.
 * MakeCanvas gives the root of a scene, and MakeRect creates a bare placed object under a parent.
 * The image, text, panel, button and bar makers add components to what a simpler maker returns and
 * take their looks from the theme. The pointers they return refer to components already in place
 * under the given parent, so callers go on to attach listeners and keep references.
 */
#include "engine/popups/PopupSceneKit.h"

#include <algorithm>

#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Layout.h"

namespace PopupSceneKit {

using Engine::Vector2;

Engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder) {
  auto* root = Engine::GameObject::Create(name);
  auto* rect = root->AddComponent<Engine::RectTransform>();
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->overrideSorting = true;
  root->AddComponent<Engine::GraphicRaycaster>();
  EngineCore::UI::SceneBuilders::ScaleWithScreen(canvas, kLayoutSize);
  EngineCore::UI::Theme::AddBackdrop(canvas);
  // Made before any content, so what callers add to the root comes later among its children and is
  // drawn over the dim layer.
  auto* dim = MakeImage("Dim", rect, {0, 0}, {0, 0});
  auto* dimRect = dim->rectTransform();
  // Anchors at opposite corners with no extra size make the layer fill the canvas whatever the
  // shape of the screen.
  dimRect->SetAnchorMin({0, 0});
  dimRect->SetAnchorMax({1, 1});
  dimRect->SetSizeDelta({0, 0});
  dimRect->SetAnchoredPosition({0, 0});
  EngineCore::UI::Theme::MarkPlain(dim);
  // A scene's own canvas has nothing beneath it to dim; it still takes the touches.
  dim->SetColor({0, 0, 0, sortingOrder > 0 ? 0.5f : 0.0f});
  return rect;
}

// The size is set as a size delta, which equals the real size only while the anchors coincide.
// Makers that spread the anchors afterwards, as for the scroll content, pass 0 for the stretched
// direction.
Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Vector2 position,
                                Vector2 size) {
  auto* go = Engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
  return MakeRect(name, parent, position, size)->gameObject()->AddComponent<Engine::Image>();
}

Engine::Image* MakePanel(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
  auto* image = MakeImage(name, parent, position, size);
  EngineCore::UI::Theme::StylePanel(image);
  return image;
}

Engine::Image* MakeField(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
  auto* image = MakeImage(name, parent, position, size);
  EngineCore::UI::Theme::StylePanel(image, EngineCore::UI::Theme::kLightPanel);
  return image;
}

Engine::Slider* MakeProgressBar(const std::string& name, Engine::Transform* parent, Vector2 position,
                                Vector2 size) {
  auto* track = MakeImage(name, parent, position, size);
  EngineCore::UI::Theme::StylePanel(track, EngineCore::UI::Theme::kDarkInk);
  // The margin is a fifth of the height, at most 8. A height of 30 gives 6 and an area 12 smaller
  // each way; a height of 60 would give 12, is cut to 8, and makes the area 16 smaller.
  float inset = std::min(size.y * 0.2f, 8.0f);
  auto* area = MakeRect("Fill Area", track->transform(), {0, 0}, size - Vector2(2 * inset, 2 * inset));
  auto* fill = MakeImage("Fill", area, {0, 0}, {0, 0});
  // The slider sets the fill's horizontal anchors; it spans the area's height.
  fill->rectTransform()->SetAnchorMin({0, 0});
  fill->rectTransform()->SetAnchorMax({0, 1});
  EngineCore::UI::Theme::StylePanel(fill, EngineCore::UI::Theme::kAccent);
  fill->raycastTarget = false;
  auto* bar = track->gameObject()->AddComponent<Engine::Slider>();
  // The fill is handed over before the value is set, so the starting value of 0 has a rect to act
  // on.
  bar->fillRect = fill->rectTransform();
  // The bar only displays progress: the user cannot drag it, and code moves it by setting the
  // value.
  bar->SetInteractable(false);
  bar->SetValue(0);
  return bar;
}

Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
                       int fontSize, std::string text) {
  auto* label = MakeRect(name, parent, position, size)->gameObject()->AddComponent<Engine::Text>();
  label->SetFontSize(fontSize);
  label->SetText(std::move(text));
  // Text lets taps through, so a caption does not block the button image behind it.
  label->raycastTarget = false;
  EngineCore::UI::Theme::StyleLabel(label);
  return label;
}

// The button sits on the same object as its image, and that image receives the taps because the
// label on top lets them pass. The label has the full size of the button, so centring its text
// centres it on the button.
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
                           std::string caption) {
  auto* image = MakeImage(name, parent, position, size);
  auto* button = image->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = image;
  auto* label = MakeText("Text", image->transform(), {0, 0}, size, 32, std::move(caption));
  label->alignment = Engine::TextAnchor::MiddleCenter;
  EngineCore::UI::Theme::StyleButton(button);
  return button;
}

// Passes no caption, so the label gets MakeButton's default, and the icon is set on the finished
// button.
Engine::Button* MakeIconButton(const std::string& name, Engine::Transform* parent, Vector2 position,
                               Vector2 size, EngineCore::UI::Theme::Icon icon) {
  auto* button = MakeButton(name, parent, position, size);
  EngineCore::UI::Theme::SetIcon(button, icon);
  return button;
}

Engine::Button* MakeBackButton(const std::string& name, Engine::Transform* parent, Vector2 position,
                               Vector2 size) {
  return MakeIconButton(name, parent, position, size, EngineCore::UI::Theme::Icon::Back);
}

// Turns an existing rect into a vertical list and hands back the parent for the rows through the
// content reference, overwriting what that pointer held. Rows belong under the content, not under
// the view. A second call on the same view would add the components again along with another
// content object.
Engine::ScrollRect* MakeVerticalScroll(Engine::RectTransform* view, Engine::RectTransform*& content,
                                       float spacing) {
  // An alpha of 0 draws nothing but still gives touches a target, so a drag can start in the gaps
  // between rows.
  view->gameObject()->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  // Stretched across the view: its width is the view's, so the size adds nothing to it.
  content = MakeRect("Content", view, {0, 0}, {0, 0});
  // Anchors and pivot lie on the top edge, so the content grows downwards as rows are added and
  // the first row keeps its place at the top.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  auto* layout = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->childForceExpandHeight = false;
  // Rows keep their own heights; a list's remembered positions add them up.
  layout->childControlHeight = false;
  layout->spacing = spacing;
  // The content's height follows its rows: three rows of 100 with a spacing of 10 make 320, and
  // the list scrolls over that height.
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
      Engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->horizontal = false;
  return scroll;
}

}  // namespace PopupSceneKit
