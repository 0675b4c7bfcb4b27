#include "platform/ui/GraphicRaycaster.h"
#include "platform/runtime/FastCast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

Camera* GraphicRaycaster::eventCamera() const {
  auto* canvas = OwnCanvas();
  return canvas ? canvas->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  auto* canvas = OwnCanvas();
  if (canvas && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
    return canvas->sortingOrder;
  return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
  auto* canvas = OwnCanvas();
  if (canvas) {
    Canvas* root = canvas->rootCanvas();
    // Between overlays of the same sorting order: the one drawn last, on top, is hit first.
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return root->renderOrder();
  }
  return BaseRaycaster::renderOrderPriority();
}

namespace {

struct Candidate {
  Graphic* graphic;
  int depth;
  Quaternion rotation;
  Rect rect;
  bool blocksRaycasts;
  // Its objects with raycast filters: filterObjects[filterBegin, filterEnd).
  std::size_t filterBegin, filterEnd;
};

// The enabled canvases' objects, where the walk stops at nested canvases.
class CanvasObjects {
 public:
  CanvasObjects() {
    const auto& all = Canvas::allCanvases();
    count_ = all.size();
    if (count_ <= few_.size()) {
      for (std::size_t i = 0; i < count_; ++i) few_[i] = all[i]->gameObject();
    } else {
      for (Canvas* c : all) many_.insert(c->gameObject());
    }
  }
  std::size_t size() const { return count_; }
  bool Contains(const GameObject* g) const {
    if (count_ > few_.size()) return many_.count(g) != 0;
    for (std::size_t i = 0; i < count_; ++i)
      if (few_[i] == g) return true;
    return false;
  }

 private:
  std::size_t count_ = 0;
  std::array<const GameObject*, 16> few_{};
  std::unordered_set<const GameObject*> many_;
};

bool HasRaycastFilter(const GameObject* g) {
  for (int i = 0; i < g->componentCount(); ++i)
    if (FastCast<const CanvasRaycastFilter>(g->GetComponentAt(i))) return true;
  return false;
}

// Where the search for raycast filters above a graphic ends (after this object's own).
bool EndsFilterSearch(const GameObject* g) {
  auto* c = g->GetComponent<Canvas>();
  return c && (c->overrideSorting || c->isRootCanvas());
}

// What the full test of a graphic needs from its parents, found once per object and raycast
// (and only for the objects above a graphic under the ray): the world rotation as
// Transform::rotation() computes it, the canvas groups' block as CanvasGroupsAbove finds it, and
// whether the object holds raycast filters or ends the search for them as Graphic::Raycast does.
struct Level {
  Quaternion rotation;
  bool blocksRaycasts = true;
  bool hasFilter = false;
  bool endsFilterSearch = false;
};

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Bit for bit (a zero's sign and NaNs count).
bool SameBits(const Quaternion& a, const Quaternion& b) {
  return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

bool NoPadding(const Vector4& pad) {
  uint64_t halves[2];
  static_assert(sizeof(halves) == sizeof(Vector4));
  std::memcpy(halves, &pad, sizeof(halves));
  return (halves[0] | halves[1]) == 0;
}

// The lists one raycast fills.
struct Walk {
  Transform* self;
  std::vector<Candidate> candidates;
  std::vector<const GameObject*> filterObjects;
  bool aboveKnown = false;
  std::vector<const GameObject*> filtersAbove;  // above the canvas, when its own search goes on

  void Clear() {
    candidates.clear();
    filterObjects.clear();
    aboveKnown = false;
    filtersAbove.clear();
  }
};

// The walk's lists, kept between raycasts; a raycast made inside another (from a graphic's own
// test) gets fresh ones. Per thread, not per world: scratch space, cleared before each use.
class WalkLease {
 public:
  WalkLease() : walk_(inUse_ ? &own_.emplace() : &spare_) {
    if (walk_ == &spare_) inUse_ = true;
    walk_->Clear();
  }
  ~WalkLease() {
    if (walk_ == &spare_) inUse_ = false;
  }
  WalkLease(const WalkLease&) = delete;
  WalkLease& operator=(const WalkLease&) = delete;
  Walk& operator*() { return *walk_; }

 private:
  static thread_local Walk spare_;
  static thread_local bool inUse_;
  std::optional<Walk> own_;  // made only for a nested raycast
  Walk* walk_;
};

thread_local Walk WalkLease::spare_;
thread_local bool WalkLease::inUse_ = false;

}  // namespace

// The walk down the canvas, kept: the active objects in drawing order that have enabled
// graphics at or below them (parents before children), and those graphics. Each object also
// keeps its rectangle and, where it asked, the pointer's ray carried into its local space, each
// made from its parent's with the arithmetic of Transform::InverseTransformPoint, so that every
// graphic costs a few multiplications. The list is made again after any change of the tree, of
// activity or of components; an object's rectangle is made again when its own placement or its
// parent's changes, its ray when that or the ray changes.
//
// An object that is only moved and scaled from the canvas's parent (nothing turned on the way)
// also keeps its placement there (an offset and a scale): a graphic whose rectangle a straight-on
// ray clearly misses is passed over with a few comparisons, without carrying the ray down to it.
// "Clearly" leaves a margin far wider than the rounding of the two ways of reckoning, so every
// graphic the carried ray could meet is still tested with it.
struct GraphicRaycaster::Kept {
  struct Node {
    Transform* transform = nullptr;
    int id = 0;  // the transform's instance id
    RectTransform* rect = nullptr;
    int parent = -1;     // index, -1 for the canvas
    int subtreeEnd = 0;  // one past its last node below (the nodes are in hierarchy order)
    uint64_t stamp = 0;
    Rect r;
    bool changed = false, rectChanged = false;  // in the current placement
    // The ray in its space, made for ray generation rayMade.
    uint64_t rayMade = 0;
    Vector3 origin, direction;
    // Not turned (see above): a local point x lies at offset + scale * x in the canvas's parent;
    // offsetSize sums the sizes of the parts of the offset (for the margin).
    bool moveOnly = false;
    int depth = 0;
    Vector3 offset, scale;
    float offsetSize = 0;
    // Its rectangle there, widened by the margin but for the ray's own part (an unpadded
    // graphic's quick test).
    float missLeft = 0, missRight = 0, missBottom = 0, missTop = 0;
    // Its components that the full tests of the graphics below read (their settings are read
    // at each raycast): canvas groups[groupsBegin, groupsEnd), raycast filters, a canvas.
    std::size_t groupsBegin = 0, groupsEnd = 0;
    bool hasFilter = false;
    Canvas* canvas = nullptr;
    uint64_t levelRaycast = 0;
    Level level;
    // The world rotation of its level, kept with the rotations it was made from: the same
    // ones again make the same one.
    bool rotationKept = false;
    Quaternion rotationFromUp, rotationFromLocal;
  };
  struct Entry {
    Graphic* graphic;
    int node;
    int depth;
  };

  // The object's canvas, looked up again after any change of the tree or of components.
  Canvas* canvas = nullptr;
  bool canvasKnown = false;
  uint64_t canvasStamp = 0;

  std::vector<Node> nodes;
  std::vector<Entry> entries;
  std::vector<CanvasGroup*> groups;
  Transform* root = nullptr;
  uint64_t treeStamp = 0;
  // The ray and the parent's rectangle the nodes were placed for, and the placement then.
  bool placed = false;
  Vector3 origin, direction;
  Rect parentRect;
  uint64_t placementStamp = 0;
  uint64_t raycasts = 0;
  // Nodes new since the last placement (or under a new parent) carry this stamp until placed.
  static constexpr uint64_t kUnplaced = ~uint64_t{0};
  bool unplaced = false;
  // Counts the changes of the ray or of any placement: a node's ray is good while it was made
  // for the current one.
  uint64_t rayGeneration = 1;
  // The ray's part of the quick test's margin.
  float rayMarginX = 0, rayMarginY = 0;

  void Build(Transform* self) {
    // The placement of the objects still below the canvas under the same parent is kept: a change
    // of the tree elsewhere, or of other objects, places nothing anew.
    std::vector<Node> before;
    bool keep = placed && root == self;
    if (keep) before.swap(nodes);
    nodes.clear();
    entries.clear();
    groups.clear();
    root = self;
    treeStamp = Transform::lastTreeStamp();
    CanvasObjects canvases;
    int order = 0;
    Collect(canvases, self, -1, order);
    placed = keep;
    if (!keep) return;
    // By instance id: a transform destroyed since is never read.
    std::unordered_map<int, int> kept;
    kept.reserve(before.size());
    for (int i = 0; i < static_cast<int>(before.size()); ++i) kept.emplace(before[i].id, i);
    auto parentId = [](const std::vector<Node>& list, const Node& n) {
      return n.parent >= 0 ? list[n.parent].id : std::numeric_limits<int>::min();
    };
    for (Node& n : nodes) {
      auto found = kept.find(n.id);
      if (found != kept.end() && parentId(before, before[found->second]) == parentId(nodes, n)) {
        TakePlacement(n, before[found->second]);
      } else {
        n.stamp = kUnplaced;
        unplaced = true;
      }
    }
  }

  static void TakePlacement(Node& to, const Node& from) {
    to.stamp = from.stamp;
    to.r = from.r;
    to.changed = from.changed;
    to.rectChanged = from.rectChanged;
    to.rayMade = from.rayMade;
    to.origin = from.origin;
    to.direction = from.direction;
    to.moveOnly = from.moveOnly;
    to.depth = from.depth;
    to.offset = from.offset;
    to.scale = from.scale;
    to.offsetSize = from.offsetSize;
    to.missLeft = from.missLeft;
    to.missRight = from.missRight;
    to.missBottom = from.missBottom;
    to.missTop = from.missTop;
    // The kept rotation is the level's; the rest of the level is made again at the next raycast.
    to.rotationKept = from.rotationKept;
    to.rotationFromUp = from.rotationFromUp;
    to.rotationFromLocal = from.rotationFromLocal;
    to.level = from.level;
  }

  void Collect(const CanvasObjects& canvases, Transform* t, int parent, int& order) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    if (parent >= 0 && canvases.size() > 1 && canvases.Contains(g)) return;
    int index = static_cast<int>(nodes.size());
    Node& node = nodes.emplace_back();
    node.transform = t;
    node.id = t->GetInstanceID();
    node.rect = FastCast<RectTransform>(t);
    node.parent = parent;
    node.groupsBegin = groups.size();
    for (int i = 0; i < g->componentCount(); ++i) {
      Component* c = g->GetComponentAt(i);
      if (auto* group = FastCast<CanvasGroup>(c)) groups.push_back(group);
      if (FastCast<CanvasRaycastFilter>(c)) node.hasFilter = true;
    }
    node.groupsEnd = groups.size();
    node.canvas = g->GetComponent<Canvas>();
    std::size_t entriesBefore = entries.size();
    // Every enabled graphic takes a place in the drawing order, raycast target or not.
    if (const auto* graphics = Graphic::EnabledOn(g))
      for (Graphic* graphic : *graphics) entries.push_back({graphic, index, order++});
    for (Transform* child : t->children()) Collect(canvases, child, index, order);
    if (entries.size() == entriesBefore)
      nodes.pop_back();
    else
      nodes[index].subtreeEnd = static_cast<int>(nodes.size());
  }

  void Place(Vector3 rayOrigin, Vector3 rayDirection, const Rect& canvasParentRect) {
    uint64_t placement = Transform::lastPlacementStamp();
    bool first = !placed;
    bool samePlacement = placed && placement == placementStamp;
    bool sameParentRect = placed && canvasParentRect == parentRect;
    if (placed && !unplaced && samePlacement && sameParentRect && Same(rayOrigin, origin) &&
        Same(rayDirection, direction))
      return;
    ++rayGeneration;
    placed = true;
    rayMarginX = std::fabs(rayOrigin.x) * 1e-4f;
    rayMarginY = std::fabs(rayOrigin.y) * 1e-4f;
    origin = rayOrigin;
    direction = rayDirection;
    parentRect = canvasParentRect;
    placementStamp = placement;
    const bool anyUnplaced = unplaced;
    unplaced = false;
    // A moving pointer alone changes no rectangle and no offset.
    if (samePlacement && sameParentRect && !anyUnplaced) return;
    if (first || !sameParentRect) {
      for (int i = 0; i < static_cast<int>(nodes.size()); ++i)
        PlaceNode(i, first, canvasParentRect, !sameParentRect);
      return;
    }
    // Only the subtrees of the nodes placed anew change: each is placed again as a whole (its
    // nodes' rectangles and offsets follow their parents'), the rest is passed over.
    for (int i = 0; i < static_cast<int>(nodes.size());) {
      Node& n = nodes[i];
      if (n.transform->placementStamp() == n.stamp) {
        ++i;
        continue;
      }
      int end = n.subtreeEnd;
      for (int j = i; j < end; ++j) PlaceNode(j, false, canvasParentRect, false, i);
      i = end;
    }
  }

  // Places node `index` for a change of its own placement, of its parent's (in the subtree of
  // `movedRoot`, or of every node when `first`) or of the canvas's parent's rectangle.
  void PlaceNode(int index, bool first, const Rect& canvasParentRect, bool parentRectChanged,
                 int movedRoot = -1) {
    Node& n = nodes[index];
    const Node* up = n.parent >= 0 ? &nodes[n.parent] : nullptr;
    Transform* t = n.transform;
    bool moved = first || t->placementStamp() != n.stamp;
    bool inMoved = movedRoot >= 0 && index != movedRoot;
    n.changed = moved || (up && (inMoved || up->changed));
    n.rectChanged = moved || (up ? inMoved || up->rectChanged : parentRectChanged);
    if (n.rectChanged) n.r = n.rect ? n.rect->RectInParent(up ? up->r : canvasParentRect) : Rect();
    n.stamp = t->placementStamp();
    if (!n.changed) {
      if (n.rectChanged && n.moveOnly) Widen(n);
      return;
    }
    Quaternion q = t->localRotation();
    Vector3 s = t->localScale(), p = t->localPosition();
    n.moveOnly = (!up || up->moveOnly) && q.x == 0 && q.y == 0 && q.z == 0;
    if (!n.moveOnly) return;
    Vector3 upScale = up ? up->scale : Vector3::one();
    Vector3 shift = Vector3::Scale(upScale, p);
    n.depth = up ? up->depth + 1 : 1;
    n.offset = up ? up->offset + shift : p;
    n.scale = Vector3::Scale(upScale, s);
    n.offsetSize = (up ? up->offsetSize : 0) + std::fabs(shift.x) + std::fabs(shift.y) + std::fabs(shift.z);
    // Out of the range where the margin holds (and the carried ray's point stays finite):
    // carried as any other.
    auto usable = [](float f) { return std::fabs(f) >= 1e-6f && std::fabs(f) <= 1e6f; };
    if (!(n.offsetSize < 1e20f) || n.depth > 64 || !usable(n.scale.x) || !usable(n.scale.y) ||
        !usable(n.scale.z))
      n.moveOnly = false;
    if (n.moveOnly) Widen(n);
  }

  // The margin of a moved-only node's quick test: far wider than the rounding of either way.
  static float Margin(float at, const Node& n, float a, float b) {
    return (std::fabs(at) + n.offsetSize + std::fabs(a) + std::fabs(b)) * 1e-4f;
  }

  // Edges a and b of a rectangle (lo, hi in the node's space) in the canvas's parent.
  static void Edges(float offset, float scale, float lo, float hi, float& a, float& b) {
    a = offset + scale * lo;
    b = offset + scale * hi;
    if (a > b) std::swap(a, b);
  }

  static void Widen(Node& n) {
    float a, b;
    Edges(n.offset.x, n.scale.x, n.r.xMin(), n.r.xMax(), a, b);
    n.missLeft = a - Margin(0, n, a, b);
    n.missRight = b + Margin(0, n, a, b);
    Edges(n.offset.y, n.scale.y, n.r.yMin(), n.r.yMax(), a, b);
    n.missBottom = a - Margin(0, n, a, b);
    n.missTop = b + Margin(0, n, a, b);
  }

  // The ray in node `index`'s space, carried down from the canvas's parent.
  const Node& RayOf(int index) {
    Node& n = nodes[index];
    if (n.rayMade == rayGeneration) return n;
    const Node* up = n.parent >= 0 ? &RayOf(n.parent) : nullptr;
    Transform* t = n.transform;
    Vector3 o = (up ? up->origin : origin) - t->localPosition();
    Vector3 d = up ? up->direction : direction;
    // Most UI objects are neither turned nor scaled: skip that arithmetic for them.
    Quaternion q = t->localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) {
      Quaternion inverse = Quaternion::Inverse(q);
      o = inverse * o;
      d = inverse * d;
    }
    Vector3 s = t->localScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) {
      auto unscale = [&](Vector3 v) {
        return Vector3(s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0);
      };
      o = unscale(o);
      d = unscale(d);
    }
    n.origin = o;
    n.direction = d;
    n.rayMade = rayGeneration;
    return n;
  }

  const Level& LevelOf(int index) {
    Node& n = nodes[index];
    if (n.levelRaycast == raycasts) return n.level;
    Transform* t = n.transform;
    Level level;
    bool parentBlocks;
    if (n.parent < 0) {
      level.rotation = t->rotation();
      parentBlocks = t->parent() ? CanvasGroupsAbove(t->parent()).blocksRaycasts : true;
    } else {
      const Level& up = LevelOf(n.parent);
      Quaternion local = t->localRotation();
      if (n.rotationKept && SameBits(up.rotation, n.rotationFromUp) && SameBits(local, n.rotationFromLocal)) {
        level.rotation = n.level.rotation;
      } else {
        level.rotation = (up.rotation * local).normalized();
        n.rotationKept = true;
        n.rotationFromUp = up.rotation;
        n.rotationFromLocal = local;
      }
      parentBlocks = up.blocksRaycasts;
    }
    bool blocks = true, stop = false;
    for (std::size_t i = n.groupsBegin; i < n.groupsEnd; ++i) {
      CanvasGroup* group = groups[i];
      if (!group->enabled()) continue;
      blocks = blocks && group->blocksRaycasts;
      if (group->ignoreParentGroups) stop = true;
    }
    level.blocksRaycasts = blocks && (stop || parentBlocks);
    level.hasFilter = n.hasFilter;
    level.endsFilterSearch = n.canvas && (n.canvas->overrideSorting || n.canvas->isRootCanvas());
    n.level = level;
    n.levelRaycast = raycasts;
    return n.level;
  }

  void AddCandidate(Walk& walk, const Entry& entry) {
    const Level& own = LevelOf(entry.node);
    std::size_t begin = walk.filterObjects.size();
    bool ended = false;
    for (int i = entry.node; i >= 0; i = nodes[i].parent) {
      const Level& level = LevelOf(i);
      if (level.hasFilter) walk.filterObjects.push_back(nodes[i].transform->gameObject());
      if (level.endsFilterSearch) {
        ended = true;
        break;
      }
    }
    if (!ended) {
      if (!walk.aboveKnown) {
        walk.aboveKnown = true;
        for (Transform* t = walk.self->parent(); t; t = t->parent()) {
          GameObject* g = t->gameObject();
          if (HasRaycastFilter(g)) walk.filtersAbove.push_back(g);
          if (EndsFilterSearch(g)) break;
        }
      }
      walk.filterObjects.insert(walk.filterObjects.end(), walk.filtersAbove.begin(), walk.filtersAbove.end());
    }
    walk.candidates.push_back({entry.graphic, entry.depth, own.rotation, nodes[entry.node].r,
                               own.blocksRaycasts, begin, walk.filterObjects.size()});
  }

  // A straight-on ray meets a moved-only node's rectangle (grown by `pad`) nowhere near: the
  // carried ray's point differs from the ray less the offset by rounding alone.
  bool ClearlyMissed(const Node& n, const Vector4& pad) const {
    // NaN anywhere never counts as a miss. No padding at all (every bit clear) takes the
    // kept edges; any other, -0 included, the general test.
    if (NoPadding(pad))
      return origin.x + rayMarginX < n.missLeft || origin.x - rayMarginX > n.missRight ||
             origin.y + rayMarginY < n.missBottom || origin.y - rayMarginY > n.missTop;
    const Rect& r = n.r;
    // The ray's point and the rectangle's edges in the canvas's parent.
    auto outside = [&](float at, float offset, float scale, float lo, float hi) {
      float a, b;
      Edges(offset, scale, lo, hi, a, b);
      float margin = Margin(at, n, a, b);
      return at + margin < a || at - margin > b;
    };
    return outside(origin.x, n.offset.x, n.scale.x, r.xMin() - pad.x, r.xMax() + pad.z) ||
           outside(origin.y, n.offset.y, n.scale.y, r.yMin() - pad.y, r.yMax() + pad.w);
  }

  // The graphics whose rectangle (grown by its padding) the ray meets, in drawing order.
  void FindCandidates(Walk& walk) {
    ++raycasts;
    // Straight on, with every value far from overflow (the carried ray's point stays finite).
    bool straight = direction.x == 0 && direction.y == 0 && std::fabs(direction.z) >= 1e-3f &&
                    std::fabs(origin.x) < 1e20f && std::fabs(origin.y) < 1e20f && std::fabs(origin.z) < 1e20f;
    for (const Entry& entry : entries) {
      Graphic* graphic = entry.graphic;
      if (!graphic->raycastTarget || !nodes[entry.node].rect) continue;
      if (straight && nodes[entry.node].moveOnly && ClearlyMissed(nodes[entry.node], graphic->raycastPadding))
        continue;
      const Node& n = RayOf(entry.node);
      if (n.direction.z == 0) continue;
      float along = -n.origin.z / n.direction.z;
      Vector3 p = n.origin + n.direction * along;
      const Rect& r = n.r;
      const Vector4& pad = graphic->raycastPadding;
      if (p.x < r.xMin() - pad.x || p.x > r.xMax() + pad.z || p.y < r.yMin() - pad.y ||
          p.y > r.yMax() + pad.w)
        continue;
      AddCandidate(walk, entry);
    }
  }
};

Canvas* GraphicRaycaster::OwnCanvas() const {
  Kept& kept = *kept_;
  uint64_t stamp = Transform::lastTreeStamp();
  if (!kept.canvasKnown || kept.canvasStamp != stamp) {
    kept.canvas = gameObject()->GetComponent<Canvas>();
    kept.canvasKnown = true;
    kept.canvasStamp = stamp;
  }
  return kept.canvas;
}

GraphicRaycaster::GraphicRaycaster() : kept_(std::make_unique<Kept>()) {}

GraphicRaycaster::GraphicRaycaster(const GraphicRaycaster& other)
    : BaseRaycaster(other),
      ignoreReversedGraphics(other.ignoreReversedGraphics),
      blockingObjects(other.blockingObjects),
      kept_(std::make_unique<Kept>()) {}

GraphicRaycaster::~GraphicRaycaster() = default;

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  auto* canvas = OwnCanvas();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Camera* camera = eventCamera();
  Vector2 position = eventData.position;
  if (camera && !camera->pixelRect().Contains(position)) return;
  Ray ray = RectTransformUtility::ScreenPointRay(position, camera);
  // The walk starts in the canvas's parent space.
  Transform* self = transform();
  Vector3 origin = ray.origin, direction = ray.direction;
  Transform* parent = self->parent();
  if (parent) {
    origin = parent->InverseTransformPoint(origin);
    direction = parent->InverseTransformVector(direction);
  }
  auto* parentRect = parent ? FastCast<RectTransform>(parent) : nullptr;
  Kept& kept = *kept_;
  if (kept.root != self || kept.treeStamp != Transform::lastTreeStamp()) kept.Build(self);
  if (kept.entries.empty()) return;
  kept.Place(origin, direction, parentRect ? parentRect->rect() : Rect());
  WalkLease lease;
  Walk& walk = *lease;
  walk.self = self;
  kept.FindCandidates(walk);
  if (walk.candidates.empty()) return;
  // From here on nothing kept is read: a graphic's own test may raycast this canvas again.

  // Topmost first: the walk met them in drawing order, each deeper than the one before.
  std::reverse(walk.candidates.begin(), walk.candidates.end());
  bool viewKnown = false;
  Vector3 view = Vector3::forward(), cameraPosition;
  for (const Candidate& hit : walk.candidates) {
    Graphic* graphic = hit.graphic;
    if (!graphic->isActiveAndEnabled()) continue;
    // The full test (masks, canvas groups, the graphic's own rule) for what lies under the ray,
    // told what the walk found on the way.
    GraphicRaycastHint hint;
    hint.graphic = graphic;
    hint.screenPoint = position;
    hint.camera = camera;
    hint.ray = ray;
    hint.rotation = hit.rotation;
    hint.rect = hit.rect;
    hint.blocksRaycasts = hit.blocksRaycasts;
    hint.filterObjects = walk.filterObjects.data() + hit.filterBegin;
    hint.filterCount = hit.filterEnd - hit.filterBegin;
    GraphicRaycastHint* outer = Graphic::SwapRaycastHint(&hint);
    bool hitsGraphic = graphic->Raycast(position, camera);
    Graphic::SwapRaycastHint(outer);
    if (!hitsGraphic) continue;
    if (!viewKnown && camera) {
      Transform* ct = camera->transform();
      view = ct->rotation() * Vector3::forward();
      cameraPosition = ct->position();
    }
    viewKnown = true;
    Vector3 facing = hit.rotation * Vector3::forward();
    if (ignoreReversedGraphics && Vector3::Dot(view, facing) <= 0) continue;
    RaycastResult r;
    r.gameObject = graphic->gameObject();
    r.module = this;
    r.depth = hit.depth;
    r.sortingLayer = canvas->sortingLayerID;
    r.sortingOrder = canvas->sortingOrder;
    r.screenPosition = position;
    r.index = static_cast<float>(results.size());
    Vector3 world;
    bool onPlane = hint.worldKnown;
    if (onPlane)
      world = hint.world;
    else
      onPlane = RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), position,
                                                                         camera, world);
    if (onPlane) {
      r.worldPosition = world;
      if (camera) r.distance = Vector3::Distance(cameraPosition, world);
    }
    r.worldNormal = -facing;
    results.push_back(r);
  }
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAt(Vector2 screenPoint) {
  PointerEventData data(EventSystem::current());
  data.position = screenPoint;
  std::vector<RaycastResult> results;
  Raycast(data, results);
  return results;
}

}  // namespace Engine
