#include "engine/widgets/SceneBackdrop.h"

#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace EngineCore::UI {

namespace {

// The compositor's order of root canvases: camera and world canvases, then overlays, each by
// sorting order, in the order they were enabled.
bool DrawnBefore(const Engine::Canvas* a, const Engine::Canvas* b) {
  bool ao = a->renderMode == Engine::RenderMode::ScreenSpaceOverlay;
  bool bo = b->renderMode == Engine::RenderMode::ScreenSpaceOverlay;
  if (ao != bo) return !ao;
  return a->sortingOrder < b->sortingOrder;
}

}  // namespace

void SceneBackdrop::Awake() { image_ = GetComponent<Engine::Image>(); }

bool SceneBackdrop::WorldPicturesDrawn() const {
  if (!Engine::Camera::main()) return false;
  // The renderers are looked for again only when objects or components came, went, were switched
  // on or off or moved in the tree; what each shows is read every frame.
  if (renderersStamp_ != Engine::Transform::lastTreeStamp()) {
    renderersStamp_ = Engine::Transform::lastTreeStamp();
    sprites_.clear();
    meshes_.clear();
    for (auto* s : Engine::FindObjectsOfType<Engine::SpriteRenderer>()) sprites_.emplace_back(s);
    for (auto* m : Engine::FindObjectsOfType<Engine::MeshRenderer>()) meshes_.emplace_back(m);
  }
  for (const auto& s : sprites_)
    if (s && s->sprite && Engine::ActiveAndEnabled(*s)) return true;
  for (const auto& m : meshes_)
    if (m)
      if (auto material = m->sharedMaterial(); material && material->mainTexture() && Engine::ActiveAndEnabled(*m))
        return true;
  return false;
}

bool SceneBackdrop::NothingBeneath() const {
  auto* own = gameObject()->GetComponentInParent<Engine::Canvas>();
  // Inside another canvas it would cover what that one drew first.
  if (!own || !own->isRootCanvas()) return false;
  bool seen = false;
  for (auto* c : Engine::Canvas::allCanvases()) {
    if (c == own) {
      seen = true;
      continue;
    }
    if (!c->isRootCanvas() || !c->isActiveAndEnabled()) continue;
    // Enabled before this one, a canvas is drawn first unless it sorts after it; enabled after,
    // only when it sorts before it.
    if (seen ? DrawnBefore(c, own) : !DrawnBefore(own, c)) return false;
  }
  return !WorldPicturesDrawn();
}

void SceneBackdrop::Refresh() {
  if (!image_) return;
  bool show = NothingBeneath();
  if (image_->enabled() != show) image_->SetEnabled(show);
}

}  // namespace EngineCore::UI
