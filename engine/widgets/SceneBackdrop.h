#pragma once
// Shows the theme's backdrop image on its object only while nothing else is drawn beneath its
// canvas: it is the first root canvas drawn and no picture of the world (sprite or textured mesh)
// is there for the camera to draw first. Checked each frame, since scenes add their own pictures
// and canvases as they go.
#include <cstdint>
#include <vector>

#include "platform/anim/Material.h"
#include "platform/render/Compositor.h"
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
  // A sprite or textured mesh of the world is shown for the main camera to draw.
  bool WorldPicturesDrawn() const;

  Engine::Ref<Engine::Image> image_;
  // The world's renderers as of the tree's change stamp.
  mutable uint64_t renderersStamp_ = ~uint64_t{0};
  mutable std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites_;
  mutable std::vector<Engine::Ref<Engine::MeshRenderer>> meshes_;
};

}  // namespace EngineCore::UI
