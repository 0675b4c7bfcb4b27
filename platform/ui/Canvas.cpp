/*
 * Sizes and places root canvases over the screen or before a camera, computes their scale factors,
 * and combines the canvas groups above a component. Enabled canvases register in a per-world list;
 * a LateUpdate hook walks it, placing the roots first and then laying out the subtrees under
 * layout controllers. A scaler's factor arrives by two ways: from its own Update, and from
 * UpdatePlacement, which computes it afresh. The group functions stand apart and depend only on
 * the transform tree and its components.
 */
#include "platform/ui/Canvas.h"
#include "platform/runtime/FastCast.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

struct Canvases {
  // Raw pointers in enabling order, which renderOrder relies on; OnEnable appends and OnDisable
  // erases.
  std::vector<Canvas*> enabled;
  // Layout and placement once a frame, after the scene's late updates and before drawing.
  ScopedHook pass{FramePhase::LateUpdate, [] {
                    // Placing and laying out what is already placed moves nothing.
                    uint64_t before = Transform::lastChangeStamp();
                    Canvas::UpdateCanvases();
                    if (Transform::lastChangeStamp() == before) DrawActivity::Quiet();
                  }};
};

PerWorld<Canvases> state;

std::vector<Canvas*>& Enabled() { return state->enabled; }

}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() { return Enabled(); }

// Counts the roots enabled before this canvas. With root A, nested B and root C enabled in that
// order, A gets 0 and C gets 1, since B does not advance the count.
int Canvas::renderOrder() const {
  int order = 0;
  for (const Canvas* c : Enabled()) {
    if (c == this) return order;
    if (c->isRootCanvas()) ++order;
  }
  return -1;
}

// Adding a RectTransform replaces a plain transform, so that rectTransform() has something to
// return for placement and layout.
void Canvas::Awake() {
  if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Enabled().push_back(this);
  UpdatePlacement();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::SetScaleFactor(float factor) {
  // Zero, negative and NaN all fail the comparison and become 1, because placement divides by this
  // factor. An active scaler on the same object overrides the value in the UpdatePlacement call
  // that follows.
  scaleFactor_ = factor > 0 ? factor : 1;
  UpdatePlacement();
}

bool Canvas::isRootCanvas() const {
  Transform* p = transform()->parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

// Each canvas met on the way up overwrites the last, so the topmost one wins.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

Camera* Canvas::eventCamera() const {
  // The root's mode and camera decide; those set on a nested canvas are ignored.
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root->renderMode == RenderMode::ScreenSpaceCamera) return root->worldCamera.Get();
  return root->worldCamera ? root->worldCamera.Get() : Camera::main();
}

RectTransform* Canvas::rectTransform() const { return FastCast<RectTransform>(transform()); }

namespace {
// Bit for bit, so that a change of a zero's sign or of a NaN counts too.
bool SamePlacement(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }
}  // namespace

Vector2 Canvas::pixelSize() const {
  if (renderMode == RenderMode::ScreenSpaceCamera)
    if (Camera* camera = worldCamera.Get()) {
      Rect pixels = camera->pixelRect();
      return {pixels.width, pixels.height};
    }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Works out the whole target first and writes it only if something differs, so an unchanged canvas
// leaves the change stamps alone. Nested and world-space canvases keep the rectangle they have.
void Canvas::UpdatePlacement() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  // The scaler's factor for this screen, not the one it set at its last update: a screen that
  // changed since then must not place the canvas at the old factor.
  if (auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    float factor = scaler->ComputeScaleFactor();
    // A zero, negative, infinite or NaN result is dropped and the previous factor stays, since the
    // size is divided by it.
    if (factor > 0 && std::isfinite(factor)) scaleFactor_ = factor;
  }
  Vector2 size = pixelSize();
  float w = size.x, h = size.y;
  Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  Placed target;
  // At 1920 × 1080 and factor 1.92 the canvas is 1000 × 562.5 units, and the scale of 1.92 brings
  // it back to the full screen.
  target.size = {w / scaleFactor_, h / scaleFactor_};
  if (!camera) {
    target.position = {w / 2, h / 2, 0};
    target.rotation = Quaternion::identity();
    target.scale = Vector3::one() * scaleFactor_;
  } else {
    Transform* ct = camera->transform();
    // The height the camera sees at the plane: twice the orthographic size, or 2·d·tan(fov/2),
    // about 115.5 for 60 degrees at distance 100.
    float worldHeight = camera->orthographic
                            ? 2 * camera->orthographicSize
                            : 2 * planeDistance * std::tan(camera->fieldOfView * Mathf::Deg2Rad / 2);
    target.position = ct->position() + ct->forward() * planeDistance;
    target.rotation = ct->rotation();
    // World units per pixel times the factor. For a visible height of 10 over 500 pixels at factor
    // 2 the scale is 0.04, and the canvas's 250 units span 10 again.
    target.scale = Vector3::one() * (worldHeight / h * scaleFactor_);
  }
  // Both checks are needed: the stamp catches someone else moving the rectangle or its parents,
  // the comparisons catch a changed screen, camera or factor.
  if (placedKnown_ && !rt->PlacedSince(placedStamp_) &&
      SamePlacement(&target.size, &placed_.size, sizeof(Vector2)) &&
      SamePlacement(&target.position, &placed_.position, sizeof(Vector3)) &&
      SamePlacement(&target.scale, &placed_.scale, sizeof(Vector3)) &&
      SamePlacement(&target.rotation, &placed_.rotation, sizeof(Quaternion)))
    return;
  // With both anchors at one point the size delta is the full size, whatever the parent's size;
  // the centred pivot makes the position below the canvas's centre.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(target.size);
  rt->SetPosition(target.position);
  rt->SetRotation(target.rotation);
  rt->SetLocalScale(target.scale);
  placed_ = target;
  placedKnown_ = true;
  // Read after the setters, so that this placement's own writes do not count as a later change.
  placedStamp_ = Transform::lastChangeStamp();
}

void Canvas::ForceUpdateCanvases() {
  // A copy, because layout callbacks may enable or disable canvases during the loops. All roots
  // are placed before the first is laid out.
  auto canvases = Enabled();
  for (Canvas* c : canvases)
    if (c->IsAlive() && c->isRootCanvas()) c->UpdatePlacement();
  for (Canvas* c : canvases)
    if (c->IsAlive() && c->isRootCanvas())
      if (auto* rt = c->rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void Canvas::UpdateCanvases() {
  // By index: placing a canvas does not enable or disable any, but layout callbacks might.
  const auto& canvases = Enabled();
  for (std::size_t i = 0; i < canvases.size(); ++i)
    if (canvases[i]->isRootCanvas()) canvases[i]->UpdatePlacement();
  // Without layout controllers the pass ends here, with the roots placed.
  if (!LayoutRebuilder::AnyControllers()) return;
  // Copied for the layout loop, where callbacks may change the list; hence the alive check and the
  // second root check.
  auto roots = canvases;
  for (Canvas* c : roots)
    if (c->IsAlive() && c->isRootCanvas())
      for (RectTransform* root : LayoutRebuilder::ControlledRoots(c->transform()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

float CanvasScaler::ComputeScaleFactor() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (auto* canvas = gameObject()->GetComponent<Canvas>()) {
    Vector2 pixels = canvas->pixelSize();
    w = pixels.x, h = pixels.y;
  }
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      // Returned before the pixel check below, so the two constant modes do not depend on the
      // screen's size.
      return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return Screen::dpi() / 96.0f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  // No pixels to fit (a screen not set yet): the canvas keeps its units.
  if (w <= 0 || h <= 0) return 1;
  // A reference side of zero or less counts as ratio 1 instead of being divided by. 1920 × 1080
  // against 1000 × 500 gives 1.92 and 2.16: Expand takes 1.92, Shrink 2.16.
  float rw = referenceResolution.x > 0 ? w / referenceResolution.x : 1;
  float rh = referenceResolution.y > 0 ? h / referenceResolution.y : 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Interpolated in log space, so a match of 0.5 treats both ratios alike.
  float logW = std::log2(rw), logH = std::log2(rh);
  // For ratios 1.92 and 2.16 a match of 0.5 gives their geometric mean, about 2.036. The clamp
  // keeps a match outside 0 to 1 from extrapolating.
  return std::pow(2.0f, logW + (logH - logW) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

bool CanvasScaler::Apply() {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas) return false;
  float factor = ComputeScaleFactor();
  if (factor == canvas->scaleFactor() && canvas->referencePixelsPerUnit == referencePixelsPerUnit)
    return false;
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
  // Called only for a changed factor, as SetScaleFactor also places the canvas.
  if (factor != canvas->scaleFactor()) canvas->SetScaleFactor(factor);
  return true;
}

void CanvasScaler::Update() {
  if (!Apply()) DrawActivity::Quiet();
}

// Starts at the component's own object. Alphas multiply and the flags are and-ed, so one enabled
// group that says no is enough.
CanvasGroupState CanvasGroupsAbove(const Component* component) {
  CanvasGroupState state;
  for (Transform* t = component->transform(); t; t = t->parent()) {
    bool stop = false;
    GameObject* g = t->gameObject();
    for (int i = 0; i < g->componentCount(); ++i) {
      auto* group = FastCast<CanvasGroup>(g->GetComponentAt(i));
      if (!group || !group->enabled()) continue;
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      // Only a flag, so that further groups on this same object still count before the walk ends.
      if (group->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return state;
}

// Caches only which groups lie on the way up. Another component or a changed tree stamp rebuilds
// the list; otherwise the walk over transforms is skipped.
CanvasGroupState CanvasGroupChain::Above(const Component* component) {
  uint64_t stamp = Transform::lastTreeStamp();
  if (!kept_ || of_ != component || treeStamp_ != stamp) {
    links_.clear();
    for (Transform* t = component->transform(); t; t = t->parent()) {
      GameObject* g = t->gameObject();
      std::size_t before = links_.size();
      // Disabled groups and those beyond an ignoring one are kept too, since these settings may
      // change without a rebuild.
      for (int i = 0; i < g->componentCount(); ++i)
        if (auto* group = FastCast<CanvasGroup>(g->GetComponentAt(i))) links_.push_back({group, false});
      // Marks where an object ends in the flat list, which the loop below needs to stop between
      // objects.
      if (links_.size() > before) links_.back().lastOnObject = true;
    }
    kept_ = true;
    of_ = component;
    treeStamp_ = stamp;
  }
  // As CanvasGroupsAbove walks: a group that ignores its parents ends the walk after its object.
  CanvasGroupState state;
  bool stop = false;
  for (const Link& link : links_) {
    const CanvasGroup* group = link.group;
    if (group->enabled()) {
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      if (group->ignoreParentGroups) stop = true;
    }
    // With two groups on one object, the first ignoring its parents, the second is still applied
    // and the break comes after it, before the parent's groups.
    if (stop && link.lastOnObject) break;
  }
  return state;
}

}  // namespace Engine
