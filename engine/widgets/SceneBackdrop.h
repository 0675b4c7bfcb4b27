#pragma once
// Shows the theme's backdrop image on its object only while nothing else is drawn beneath its
// canvas: it is the first root canvas drawn and no picture of the world (sprite or textured mesh)
// is there for the camera to draw first. Checked each frame, since scenes add their own pictures
// and canvases as they go.
#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace EngineCore::UI {

class SceneBackdrop : public Engine::MonoBehaviour {
 public:
  // Whether the backdrop should show now.
  bool NothingBeneath() const;
  // Shows or hides it as NothingBeneath says; true when that changed it.
  bool Refresh();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Whether a sprite or textured mesh of the world is there for the main camera to draw.
  bool WorldPicturesDrawn() const;

  Engine::Ref<Engine::Image> image_;
  // The enabled renderer that showed a picture last, asked first while no renderer was enabled
  // or disabled since (the stamp of the renderers' list then).
  mutable Engine::Renderer* shown_ = nullptr;
  mutable uint64_t shownStamp_ = 0;
};

}  // namespace EngineCore::UI
