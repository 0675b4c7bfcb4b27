#include "engine/widgets/ContrastingLabel.h"

#include <algorithm>

#include "engine/widgets/Theme.h"
#include "platform/scene/DrawActivity.h"

namespace EngineCore::UI {

bool ContrastingLabel::Refresh() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return false;
  auto now = text->color();
  // A colour set by other code since the last choice is kept.
  if (chosen_ && !othersInk_ && (now.r != ink_.r || now.g != ink_.g || now.b != ink_.b)) othersInk_ = true;
  Engine::Color fill = Theme::FillBehind(text, behind_);
  // The ink of the same fill is the same: only a new fill is measured again.
  bool newFill =
      !fillKnown_ || fill.r != fill_.r || fill.g != fill_.g || fill.b != fill_.b || fill.a != fill_.a;
  if (newFill) {
    fill_ = fill;
    fillKnown_ = true;
  }
  if (othersInk_) return UpdateHalo(text, now, newFill);
  if (newFill || !chosen_) ink_ = Theme::LabelColorOn(fill_);
  ink_.a = now.a;
  chosen_ = true;
  bool inked = now.r != ink_.r || now.g != ink_.g || now.b != ink_.b;
  text->SetColor(ink_);
  return UpdateHalo(text, ink_, newFill) || inked;
}

bool ContrastingLabel::UpdateHalo(Engine::Text* text, Engine::Color ink, bool newFill) {
  // Only a new fill or a new ink changes the answer.
  if (!newFill && haloKnown_ && ink.r == haloInk_.r && ink.g == haloInk_.g && ink.b == haloInk_.b) return false;
  haloKnown_ = true;
  haloInk_ = ink;
  bool needed = Theme::ContrastRatio(ink, fill_) < Theme::kReadableContrast;
  if (!needed) {
    if (halo_) halo_->SetEnabled(false);
    return true;
  }
  if (!halo_) {
    // A halo the label already has (set by its scene) is that scene's.
    if (text->GetComponent<Engine::Outline>()) return false;
    halo_ = text->gameObject()->AddComponent<Engine::Outline>();
  }
  // A thin ring for small words, a little thicker for large ones.
  float ring = std::clamp(static_cast<float>(text->fontSize()) * 0.05f, 1.0f, 3.0f);
  halo_->effectDistance = {ring, -ring};
  // Black or white: one of them stands out from any ink.
  const Engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
  halo_->effectColor = Theme::ContrastRatio(ink, black) >= Theme::ContrastRatio(ink, white) ? black : white;
  halo_->SetEnabled(true);
  text->SetVerticesDirty();
  return true;
}

void ContrastingLabel::LateUpdate() {
  if (!Refresh()) Engine::DrawActivity::Quiet();
}

}  // namespace EngineCore::UI
