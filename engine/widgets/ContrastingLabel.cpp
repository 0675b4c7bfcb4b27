#include "engine/widgets/ContrastingLabel.h"

#include "engine/widgets/Theme.h"

namespace EngineCore::UI {

void ContrastingLabel::Refresh() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return;
  auto now = text->color();
  // A colour set by other code since the last choice is kept.
  if (chosen_ && (now.r != ink_.r || now.g != ink_.g || now.b != ink_.b)) {
    SetEnabled(false);
    return;
  }
  ink_ = Theme::LabelColorOn(Theme::FillBehind(text));
  ink_.a = now.a;
  chosen_ = true;
  text->SetColor(ink_);
}

void ContrastingLabel::LateUpdate() { Refresh(); }

}  // namespace EngineCore::UI
