#pragma once
// Keeps a label in the theme's ink that stands out from what it is drawn on, as it moves over
// other pictures, until the label's colour is set by other code: from then on that colour stays.
#include "engine/widgets/Theme.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace EngineCore::UI {

class ContrastingLabel : public Engine::MonoBehaviour {
 public:
  // Chooses the ink now (the label on the same object).
  void Refresh();

 protected:
  void LateUpdate() override;

 private:
  bool chosen_ = false;
  Engine::Color ink_;
  // The fill the ink was chosen for, and what the look for it found.
  Engine::Color fill_;
  bool fillKnown_ = false;
  Theme::FillsBehind behind_;
};

}  // namespace EngineCore::UI
