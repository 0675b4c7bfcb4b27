/*
 * Builds the meshes of UI graphics and decides whether a screen point hits them. GetMesh rebuilds
 * only when the dirty flag is set: OnPopulateMesh fills a VertexHelper, the enabled mesh effects
 * rewrite it in turn, and the result is kept as a triangle list. Enabling a graphic enters it in a
 * per-world table by object, which raycasters read, and disabling takes it out. Raycast tests the
 * padded rectangle first, then the canvas groups and the filters above, taking these from a
 * per-thread hint when one matches.
 */
#include "platform/ui/Graphic.h"
#include "platform/runtime/FastCast.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// Indices count from the vertices already present: with 4 in the mesh, the new triangles are 4, 5,
// 6 and 6, 7, 4, sharing one diagonal.
void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  int start = currentVertCount();
  for (int i = 0; i < 4; ++i) AddVert(quad[i]);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  Clear();
  for (std::size_t i = 0; i < stream.size(); ++i) {
    verts_.push_back(stream[i]);
    indices_.push_back(static_cast<int>(i));
  }
}

// Shared vertices are written out once per use, so a quad's 4 vertices become 6. An index outside
// the vertices throws from at().
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int i : indices_) stream.push_back(verts_.at(i));
}

namespace {

// The enabled graphics by object, in the order they were enabled. Raycasts look every object of
// a canvas up, so the lists are also reached through an open-addressed table of their objects.
class EnabledGraphicsByObject {
 public:
  // The table always keeps an empty slot, which ends the probe for an absent object. The list
  // returned is never empty, and its pointer holds only until the object's last graphic is
  // removed.
  const std::vector<Graphic*>* Find(const GameObject* object) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(object);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.object == object) return slot.graphics;
      if (!slot.object) return nullptr;
    }
  }

  void Add(const GameObject* object, Graphic* graphic) {
    auto [it, added] = lists_.try_emplace(object);
    it->second.push_back(graphic);
    if (!added) return;
    // Keeps the table at most half full. The first object makes 16 slots; the eighth gives (8 + 1)
    // * 2 = 18 > 16 and doubles them to 32.
    if ((lists_.size() + 1) * 2 > slots_.size())
      Rehash(std::max<std::size_t>(16, slots_.size() * 2));  // places the new list too
    else
      Place(object, &it->second);
  }

  void Remove(const GameObject* object, Graphic* graphic) {
    auto it = lists_.find(object);
    if (it == lists_.end()) return;
    std::erase(it->second, graphic);
    if (!it->second.empty()) return;
    lists_.erase(it);
    // Backward-shift deletion keeps every probe run unbroken.
    std::size_t mask = slots_.size() - 1, hole = Home(object);
    while (slots_[hole].object != object) hole = (hole + 1) & mask;
    // An entry moves into the hole only if its home is not past the hole. With the hole at 5, an
    // entry at 6 whose home is 6 stays (0 < 1), while one at 7 whose home is 5 moves (2 >= 2) and
    // leaves the hole at 7.
    for (std::size_t next = (hole + 1) & mask; slots_[next].object; next = (next + 1) & mask) {
      std::size_t home = Home(slots_[next].object);
      if (((next - home) & mask) >= ((next - hole) & mask)) {
        slots_[hole] = slots_[next];
        hole = next;
      }
    }
    slots_[hole] = {};
  }

 private:
  struct Slot {
    const GameObject* object = nullptr;
    const std::vector<Graphic*>* graphics = nullptr;
  };

  std::size_t Home(const GameObject* object) const {
    // Aligned addresses share their low bits, so the slot is taken from the upper half of the
    // product.
    auto bits = reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 32) & (slots_.size() - 1);
  }
  void Place(const GameObject* object, const std::vector<Graphic*>* graphics) {
    std::size_t i = Home(object);
    while (slots_[i].object) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {object, graphics};
  }
  void Rehash(std::size_t size) {
    slots_.assign(size, Slot{});
    // Binding by reference matters: the slots must hold the addresses of the lists in the map, not
    // of copies.
    for (const auto& [object, graphics] : lists_) Place(object, &graphics);
  }

  // Node-based, so the lists stay where they are while others come and go.
  std::unordered_map<const GameObject*, std::vector<Graphic*>> lists_;
  // The size is zero or a power of two, as the masks used for wrapping require.
  std::vector<Slot> slots_;
};

PerWorld<EnabledGraphicsByObject> enabledGraphics;

}  // namespace

const std::vector<Graphic*>* Graphic::EnabledOn(const GameObject* object) {
  return enabledGraphics->Find(object);
}

// An override must call this as well, or raycasters looking up the object will not find the
// graphic.
void Graphic::OnEnable() {
  SetAllDirty();
  enabledGraphics->Add(gameObject(), this);
}

void Graphic::OnDisable() { enabledGraphics->Remove(gameObject(), this); }

// The mesh and its dirty flag are left at their defaults, so the copy builds its own mesh on first
// use.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      raycastTarget(other.raycastTarget),
      raycastPadding(other.raycastPadding),
      material(other.material),
      color_(other.color_),
      rendererColor_(other.rendererColor_) {}

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return FastCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

namespace {

// Per thread, not per world: set by the caller around its own raycasts (SwapRaycastHint).
thread_local GraphicRaycastHint* raycastHint = nullptr;

// A filter that is not a Behaviour cannot be disabled and is always asked; one refusal is enough
// to reject the point.
bool FiltersAllow(const GameObject* g, Vector2 screenPoint, const Camera* eventCamera) {
  for (int i = 0; i < g->componentCount(); ++i) {
    auto* filter = FastCast<const CanvasRaycastFilter>(g->GetComponentAt(i));
    auto* behaviour = filter ? FastCast<const Behaviour>(g->GetComponentAt(i)) : nullptr;
    if (filter && (!behaviour || behaviour->enabled()) &&
        !filter->IsRaycastLocationValid(screenPoint, eventCamera))
      return false;
  }
  return true;
}

}  // namespace

// The caller puts the returned hint back after its test, so that a raycast nested in another
// leaves the outer one's hint in place.
GraphicRaycastHint* Graphic::SwapRaycastHint(GraphicRaycastHint* hint) {
  GraphicRaycastHint* previous = raycastHint;
  raycastHint = hint;
  return previous;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  GraphicRaycastHint* hint = raycastHint;
  // The hint counts only for exactly this graphic, point and camera; any other raycast made while
  // it is set takes the full path.
  if (hint && (hint->graphic != this || hint->screenPoint.x != screenPoint.x ||
               hint->screenPoint.y != screenPoint.y || hint->camera != eventCamera))
    hint = nullptr;
  Vector2 local;
  Rect r;
  if (hint) {
    Vector3 world;
    if (!RectTransformUtility::RayToWorldPointInRectangle(hint->ray, eventCamera != nullptr, hint->rotation,
                                                          rt->position(), world))
      return false;
    // Stored before the rectangle test, so a known world point does not by itself mean a hit.
    hint->worldKnown = true;
    hint->world = world;
    local = Vector2(rt->InverseTransformPoint(world));
    r = hint->rect;
  } else {
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
      return false;
    r = rt->rect();
  }
  // Points on the edge count as inside. For a rectangle from x = 0 to 100, padding.x = 10 and
  // padding.z = -20 accept -10 to 80.
  if (local.x < r.xMin() - raycastPadding.x || local.x > r.xMax() + raycastPadding.z ||
      local.y < r.yMin() - raycastPadding.y || local.y > r.yMax() + raycastPadding.w)
    return false;
  if (hint) {
    if (!hint->blocksRaycasts) return false;
    for (std::size_t i = 0; i < hint->filterCount; ++i)
      if (!FiltersAllow(hint->filterObjects[i], screenPoint, eventCamera)) return false;
    return true;
  }
  if (!CanvasGroupsAbove(this).blocksRaycasts) return false;
  for (Transform* t = transform(); t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!FiltersAllow(g, screenPoint, eventCamera)) return false;
    // Checked after the object's own filters, so those on the canvas that ends the walk still
    // apply.
    if (auto* c = g->GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas())) break;
  }
  return true;
}

Graphic::ColorFader Graphic::colorFader = nullptr;
std::function<std::shared_ptr<Texture>()> Graphic::whiteTexture;

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useAlpha && !useRGB) return;
  // Channels not asked for take the current tint, so a fader can run all four and leave these
  // unchanged.
  if (!useAlpha) target.a = rendererColor_.a;
  if (!useRGB) target.r = rendererColor_.r, target.g = rendererColor_.g, target.b = rendererColor_.b;
  if (colorFader) {
    colorFader(*this, target, duration, ignoreTimeScale);
    return;
  }
  rendererColor_ = target;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = rendererColor_;
  target.a = alpha;
  // Goes through the virtual CrossFadeColor, so an override of it also receives alpha fades.
  CrossFadeColor(target, duration, ignoreTimeScale, true, false);
}

Color Graphic::EffectiveColor() const {
  Color c = color_ * rendererColor_;
  c.a *= CanvasGroupsAbove(this).alpha;
  return c;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  // Only the graphic's own colour goes into the vertices; the renderer tint and group alpha stay
  // out, so changing them needs no rebuild.
  Color32 c(color_);
  UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                      {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                      {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                      {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
  vh.AddUIVertexQuad(quad);
}

void Graphic::Rebuild() {
  VertexHelper vh;
  OnPopulateMesh(vh);
  for (auto* effect : gameObject()->GetComponents<BaseMeshEffect>())
    if (effect->enabled()) effect->ModifyMesh(vh);
  vh.GetUIVertexStream(mesh_);
  // Cleared last, so a dirty mark set by an effect while it rewrites the mesh does not cause
  // another rebuild.
  meshDirty_ = false;
}

// The reference is to the graphic's own storage, which the next rebuild overwrites.
const std::vector<UIVertex>& Graphic::GetMesh() {
  if (meshDirty_) Rebuild();
  return mesh_;
}

Graphic* BaseMeshEffect::graphic() const { return gameObject()->GetComponent<Graphic>(); }

// Rebuild skips disabled effects, so switching one either way changes the mesh and must mark it
// dirty.
void BaseMeshEffect::OnEnable() {
  if (auto* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (auto* g = graphic()) g->SetVerticesDirty();
}

// The caller fixes `count` before the stream grows, so only original vertices are copied, never
// earlier copies.
void Shadow::AddCopy(std::vector<UIVertex>& stream, std::size_t count, Vector2 offset) const {
  for (std::size_t i = 0; i < count; ++i) {
    UIVertex v = stream[i];
    v.position.x += offset.x;
    v.position.y += offset.y;
    Color32 c(effectColor);
    // Integer scaling by the vertex's alpha: 128 over 128 gives 128 * 128 / 255 = 64.
    if (useGraphicAlpha) c.a = static_cast<uint8_t>(c.a * stream[i].color.a / 255);
    v.color = c;
    stream.push_back(v);
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!enabled()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  std::size_t n = stream.size();
  AddCopy(stream, n, effectDistance);
  // The copies go first so that the original is drawn over them.
  std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
  vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!enabled()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  std::size_t n = stream.size();
  Vector2 d = effectDistance;
  // One copy per diagonal, each made from the first n vertices: a quad's 6 become 30, and the
  // rotation then puts the 24 copied ones in front.
  for (Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
    AddCopy(stream, n, offset);
  std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
  vh.AddUIVertexTriangleStream(stream);
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<RectTransform*>(transform()),
                                                            screenPoint, eventCamera);
}

// Padding shrinks the area here, unlike a graphic's raycastPadding: from 0 to 100, padding.x = 10
// and padding.z = 20 leave 10 to 80.
bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
    return false;
  Rect r = rt->rect();
  return local.x >= r.xMin() + padding.x && local.x <= r.xMax() - padding.z &&
         local.y >= r.yMin() + padding.y && local.y <= r.yMax() - padding.w;
}

}  // namespace Engine
