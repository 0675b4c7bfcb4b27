#pragma once
// Keeps a label readable on what it is drawn on, as it moves over other pictures: in the theme's
// ink that stands out from it until other code sets the label's colour (from then on that colour
// stays), and ringed with a halo in the opposite ink where even the best ink does not stand out
// enough (a mid-tone fill, or the colour other code chose).
#include "engine/widgets/Theme.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace EngineCore::UI {

class ContrastingLabel : public Engine::MonoBehaviour {
 public:
  // Chooses the ink and the halo now (the label on the same object); true when either changed.
  bool Refresh();

 protected:
  void LateUpdate() override;

 private:
  bool UpdateHalo(Engine::Text* text, Engine::Color ink, bool newFill);

  bool chosen_ = false;
  // The label's colour was set by other code: only its halo is looked after.
  bool othersInk_ = false;
  Engine::Color ink_;
  // The fill the ink was chosen for, and what the look for it found.
  Engine::Color fill_;
  bool fillKnown_ = false;
  Theme::FillsBehind behind_;
  // The halo this added to the label, when it needed one.
  Engine::Ref<Engine::Outline> halo_;
  // The ink the halo was last decided for.
  Engine::Color haloInk_;
  bool haloKnown_ = false;
};

}  // namespace EngineCore::UI
