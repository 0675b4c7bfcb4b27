/*
 * Draws a toggle's state on its background, label and icon, and reports clicks through
 * selectedEvent. The enabled flag of bgImage is the view's only record of being selected; each
 * image, label or button may be absent, and the methods then skip it.
 */
#include "dashboard/widgets/Toggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

// Without a background image the view always reports itself as unselected.
bool ToggleView::IsSelected() const { return bgImage && bgImage->enabled(); }

// Raises no event, so selecting from code does not look like a click to the handlers.
void ToggleView::SetIsSelected(bool selected) {
  if (bgImage) bgImage->SetEnabled(selected);
  Engine::Color color = selected ? selectedTextColor : deselectedTextColor;
  if (label) label->SetColor(color);
  if (icon) icon->SetColor(color);
}

std::shared_ptr<Engine::Sprite> ToggleView::Icon() const { return icon ? icon->sprite() : nullptr; }

void ToggleView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
  if (icon) icon->SetSprite(std::move(sprite));
}

std::string ToggleView::Text() const { return label ? label->text() : std::string(); }

void ToggleView::SetText(const std::string& text) {
  if (label) label->SetText(text);
}

void ToggleView::SetSelectedTextColor(Engine::Color color) {
  selectedTextColor = color;
  // The icon is not recoloured here; it takes the stored colour at the next SetIsSelected.
  if (label && IsSelected()) label->SetColor(color);
}

void ToggleView::SetDeselectedTextColor(Engine::Color color) {
  deselectedTextColor = color;
  if (label && !IsSelected()) label->SetColor(color);
}

Engine::Color ToggleView::IconColor() const { return icon ? icon->color() : Engine::Color(0, 0, 0, 0); }

void ToggleView::SetIconColor(Engine::Color color) {
  if (icon) icon->SetColor(color);
}

void ToggleView::Awake() {
  // Without a button, no click ever raises selectedEvent.
  if (!button) return;
  button->onClick.AddListener([this] { selectedEvent.Raise(); });
  button->onClick.AddListener([this] { SetIsSelected(true); });
}

}  // namespace VazDashboard
