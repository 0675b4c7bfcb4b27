#include "engine/widgets/SceneBackdrop.h"

#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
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

// What each renderer shows is read anew each time: sprites and materials change without notice.
bool ShowsPicture(Engine::Renderer* renderer) {
  if (auto* sprite = Engine::FastCast<Engine::SpriteRenderer>(renderer)) return sprite->sprite != nullptr;
  // A skinned mesh is not drawn by cameras.
  if (!Engine::FastCast<Engine::MeshRenderer>(renderer)) return false;
  auto material = renderer->sharedMaterial();
  return material && material->mainTexture();
}

}  // namespace

bool SceneBackdrop::WorldPicturesDrawn() const {
  if (!Engine::Camera::main()) return false;
  // Only enabled renderers on active objects are looked at; while none came or went, the one that
  // showed a picture last is a pointer still alive and is asked first.
  uint64_t stamp = Engine::Renderer::enabledStamp();
  if (shown_ && shownStamp_ == stamp && ShowsPicture(shown_)) return true;
  shown_ = nullptr;
  for (auto* renderer : Engine::Renderer::enabledRenderers())
    if (ShowsPicture(renderer)) {
      shown_ = renderer;
      shownStamp_ = stamp;
      return true;
    }
  return false;
}

void SceneBackdrop::Awake() { image_ = GetComponent<Engine::Image>(); }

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

bool SceneBackdrop::Refresh() {
  if (!image_) return false;
  bool show = NothingBeneath();
  if (image_->enabled() == show) return false;
  image_->SetEnabled(show);
  return true;
}

void SceneBackdrop::Update() {
  if (!Refresh()) Engine::DrawActivity::Quiet();
}

}  // namespace EngineCore::UI
