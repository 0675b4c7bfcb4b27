#pragma once
// Shows the theme's backdrop image on its object only while nothing else is drawn beneath its
// canvas: it is the first root canvas drawn and no picture of the world (sprite or textured mesh)
// is there for the camera to draw first. Checked each frame, since scenes add their own pictures
// and canvases as they go.
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace EngineCore::UI {

class SceneBackdrop : public Engine::MonoBehaviour {
 public:
  // Whether the backdrop should show now.
  bool NothingBeneath() const;
  // Shows or hides it as NothingBeneath says.
  void Refresh();

 protected:
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  Engine::Ref<Engine::Image> image_;
};

}  // namespace EngineCore::UI
