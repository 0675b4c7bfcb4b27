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
  Engine::Color fill = Theme::FillBehind(text, behind_);
  // The ink of the same fill is the same: only a new fill is measured again.
  if (!fillKnown_ || fill.r != fill_.r || fill.g != fill_.g || fill.b != fill_.b || fill.a != fill_.a) {
    fill_ = fill;
    fillKnown_ = true;
    ink_ = Theme::LabelColorOn(fill);
  }
  ink_.a = now.a;
  chosen_ = true;
  text->SetColor(ink_);
}

void ContrastingLabel::LateUpdate() { Refresh(); }

}  // namespace EngineCore::UI
