#include "platform/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <queue>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Engine {

PerWorld<Vector3> Physics::gravity{Vector3{0, -9.81f, 0}};
PerWorld<bool> Physics::queriesHitTriggers{true};
PerWorld<Vector2> Physics2D::gravity{Vector2{0, -9.81f}};
PerWorld<bool> Physics2D::queriesHitTriggers{true};
PerWorld<bool> Physics2D::queriesStartInColliders{true};

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      force_ += force * mass;
      break;
    case ForceMode::Impulse:
      velocity += force / std::max(mass, 1e-6f);
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::MovePosition(Vector3 position) {
  hasMove_ = true;
  move_ = position;
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (mode == ForceMode2D::Impulse)
    velocity += force / std::max(mass, 1e-6f);
  else
    force_ += force;
}

void Rigidbody2D::MovePosition(Vector2 position) {
  hasMove_ = true;
  move_ = position;
}

Vector2 Rigidbody2D::position() const { return Vector2(transform()->position()); }

namespace {

bool InMask(const Component* c, int mask) { return (mask & (1 << c->gameObject()->layer())) != 0; }

template <class T>
std::vector<T*> Live(const std::vector<T*>& all) {
  std::vector<T*> out;
  out.reserve(all.size());
  for (T* c : all)
    if (c->isQueryable()) out.push_back(c);
  return out;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Live(detail::Colliders3D())) {
    if (!InMask(c, layerMask) || (c->isTrigger && !*queriesHitTriggers)) continue;
    if (auto hit = c->Intersect(ray, maxDistance)) hits.push_back(*hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
  std::vector<Collider*> out;
  for (Collider* c : Live(detail::Colliders3D())) {
    if (!InMask(c, layerMask) || (c->isTrigger && !*queriesHitTriggers)) continue;
    Bounds b = c->bounds();
    bool hit;
    if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
      float r = radius + sphere->worldRadius();
      hit = (sphere->worldCenter() - center).sqrMagnitude() <= r * r;
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
      hit = (capsule->ClosestPoint(center) - center).sqrMagnitude() <= radius * radius;
    } else {
      hit = b.SqrDistance(center) <= radius * radius;
    }
    if (hit) out.push_back(c);
  }
  return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask) {
  return !OverlapSphere(center, radius, layerMask).empty();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
  std::vector<RaycastHit2D> hits;
  Ray2D ray(origin, direction);
  for (Collider2D* c : Live(detail::Colliders2D())) {
    if (!InMask(c, layerMask) || (c->isTrigger && !*queriesHitTriggers)) continue;
    if (!*queriesStartInColliders && c->OverlapPoint(origin)) continue;
    if (auto hit = c->Intersect(ray, distance)) hits.push_back(*hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  for (Collider2D* c : Live(detail::Colliders2D())) {
    if (!InMask(c, layerMask) || (c->isTrigger && !*queriesHitTriggers)) continue;
    float z = c->transform()->position().z;
    if (std::fabs(ray.direction.z) < 1e-7f) continue;
    float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > distance) continue;
    Vector3 p = ray.GetPoint(t);
    if (!c->OverlapPoint(Vector2(p))) continue;
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = Vector2(p);
    hit.normal = Vector2(-ray.direction);
    hit.distance = t;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  auto hits = GetRayIntersectionAll(ray, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : Live(detail::Colliders2D()))
    if (InMask(c, layerMask) && (!c->isTrigger || *queriesHitTriggers) && c->OverlapPoint(point))
      out.push_back(c);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  for (Collider2D* c : Live(detail::Colliders2D())) {
    if (!InMask(c, layerMask) || (c->isTrigger && !*queriesHitTriggers)) continue;
    if (c->IsCircle()) {
      float r = radius + c->WorldRadius();
      if ((c->WorldCenter() - point).sqrMagnitude() <= r * r) return c;
    } else if (Geometry::CirclePolygonOverlap(point, radius, c->WorldPolygon())) {
      return c;
    }
  }
  return nullptr;
}

// Contacts: pairs seen in the last step, kept by weak handles so that a destroyed collider
// simply leaves the set.
namespace {

template <class C>
struct Pair {
  Ref<C> a, b;
  bool trigger = false;
};

template <class C>
using PairMap = std::map<std::pair<int, int>, Pair<C>>;

struct Contacts {
  PairMap<Collider> pairs3D;
  PairMap<Collider2D> pairs2D;
  std::optional<ScopedHook> step;  // once a collider exists
};

PerWorld<Contacts> contacts;

PairMap<Collider>& Contacts3D() { return contacts->pairs3D; }
PairMap<Collider2D>& Contacts2D() { return contacts->pairs2D; }

template <class F>
void ToHandlers(Component* on, F&& call) {
  GameObject* object = on->gameObject();
  for (int i = 0; i < object->componentCount(); ++i)
    if (auto* handler = dynamic_cast<ContactHandler*>(object->GetComponentAt(i))) call(*handler);
}

// Squared distance between two segments (closest points found by clamping each parameter).
float SegmentsSqrDistance(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1) {
  Vector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= 1e-12f && e <= 1e-12f) return r.sqrMagnitude();
  if (a <= 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
      s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p0 + d1 * s) - (q0 + d2 * t)).sqrMagnitude();
}

// A capsule against any collider: exact against spheres and capsules, against the box around
// the other shape otherwise (as spheres meet boxes).
bool CapsuleOverlaps(const CapsuleCollider& capsule, Collider* other) {
  auto shape = capsule.worldShape();
  if (auto* c = dynamic_cast<CapsuleCollider*>(other)) {
    auto o = c->worldShape();
    float r = shape.radius + o.radius;
    return SegmentsSqrDistance(shape.start, shape.end, o.start, o.end) <= r * r;
  }
  if (auto* s = dynamic_cast<SphereCollider*>(other)) {
    Vector3 centre = s->worldCenter();
    float r = shape.radius + s->worldRadius();
    return (centre - shape.ClosestOnSegment(centre)).sqrMagnitude() <= r * r;
  }
  Bounds b = other->bounds();
  Vector3 nearest = shape.ClosestOnSegment(b.center);
  return b.SqrDistance(nearest) <= shape.radius * shape.radius;
}

bool Overlap3D(Collider* a, Collider* b) {
  if (auto* ca = dynamic_cast<CapsuleCollider*>(a)) return CapsuleOverlaps(*ca, b);
  if (auto* cb = dynamic_cast<CapsuleCollider*>(b)) return CapsuleOverlaps(*cb, a);
  auto* sa = dynamic_cast<SphereCollider*>(a);
  auto* sb = dynamic_cast<SphereCollider*>(b);
  if (sa && sb) {
    float r = sa->worldRadius() + sb->worldRadius();
    return (sa->worldCenter() - sb->worldCenter()).sqrMagnitude() <= r * r;
  }
  if (sa) return b->bounds().SqrDistance(sa->worldCenter()) <= sa->worldRadius() * sa->worldRadius();
  if (sb) return a->bounds().SqrDistance(sb->worldCenter()) <= sb->worldRadius() * sb->worldRadius();
  return a->bounds().Intersects(b->bounds());
}

// Pushes a dynamic body out of a solid collider along the axis of least overlap; true when it moved.
bool Separate(Rigidbody* body, Collider* mine, Collider* other) {
  Bounds a = mine->bounds(), b = other->bounds();
  Vector3 d = a.center - b.center;
  Vector3 overlap = a.extents + b.extents - Vector3(std::fabs(d.x), std::fabs(d.y), std::fabs(d.z));
  if (overlap.x <= 0 || overlap.y <= 0 || overlap.z <= 0) return false;
  Vector3 push;
  if (overlap.x <= overlap.y && overlap.x <= overlap.z) {
    push.x = d.x < 0 ? -overlap.x : overlap.x;
    if (push.x * body->velocity.x < 0) body->velocity.x = 0;
  } else if (overlap.y <= overlap.z) {
    push.y = d.y < 0 ? -overlap.y : overlap.y;
    if (push.y * body->velocity.y < 0) body->velocity.y = 0;
  } else {
    push.z = d.z < 0 ? -overlap.z : overlap.z;
    if (push.z * body->velocity.z < 0) body->velocity.z = 0;
  }
  body->transform()->SetPosition(body->transform()->position() + push);
  return true;
}

// ---- Broad phase ----
// A contact needs a body on at least one side and two different bodies, and the boxes around
// the two shapes touch. The colliders without a body are sorted by their boxes' left edges once a
// step; each collider with a body finds the ones its box touches by a binary search, and the
// colliders with bodies are swept against each other the same way. Two colliders without a body
// are never looked at together.

struct Box {
  Vector3 min, max;
  bool Touches(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

// A little larger than the exact box, so that rounding never drops a pair the exact tests see touch.
Box Padded(Vector3 min, Vector3 max) {
  float reach = std::max({std::fabs(min.x), std::fabs(min.y), std::fabs(min.z), std::fabs(max.x),
                          std::fabs(max.y), std::fabs(max.z)});
  Vector3 pad = Vector3::one() * (1e-4f * (1 + reach));
  return {min - pad, max + pad};
}

Box BoxOf(const Collider& c) {
  Bounds b = c.bounds();
  return Padded(b.min(), b.max());
}

Box BoxOf(const Collider2D& c) {
  // A plain box needs no polygon: its corners are the centre plus or minus its two half axes.
  if (typeid(c) == typeid(BoxCollider2D)) {
    const Transform* t = c.transform();
    Vector2 h = static_cast<const BoxCollider2D&>(c).size * 0.5f;
    Vector3 center = t->TransformPoint(Vector3(c.offset.x, c.offset.y, 0));
    Vector3 ax = t->TransformVector(Vector3(h.x, 0, 0)), ay = t->TransformVector(Vector3(0, h.y, 0));
    float ex = std::fabs(ax.x) + std::fabs(ay.x), ey = std::fabs(ax.y) + std::fabs(ay.y);
    return Padded(Vector3(center.x - ex, center.y - ey, 0), Vector3(center.x + ex, center.y + ey, 0));
  }
  if (c.IsCircle()) {
    Vector2 center = c.WorldCenter();
    float r = c.WorldRadius();
    return Padded(Vector3(center.x - r, center.y - r, 0), Vector3(center.x + r, center.y + r, 0));
  }
  auto poly = c.WorldPolygon();
  if (poly.empty()) {
    Vector2 p(c.transform()->position());
    return Padded(Vector3(p.x, p.y, 0), Vector3(p.x, p.y, 0));
  }
  Vector3 lo(poly[0].x, poly[0].y, 0), hi = lo;
  for (Vector2 p : poly) {
    lo = Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), 0);
    hi = Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), 0);
  }
  return Padded(lo, hi);
}

// The values besides the transform that a collider's box depends on; false for shapes whose box
// is not kept between steps.
using ShapeValues = std::array<float, 8>;

bool ShapeOf(const Collider& c, ShapeValues& v) {
  const auto& type = typeid(c);
  if (type == typeid(BoxCollider)) {
    auto& box = static_cast<const BoxCollider&>(c);
    v = {box.center.x, box.center.y, box.center.z, box.size.x, box.size.y, box.size.z, 0, 0};
  } else if (type == typeid(SphereCollider)) {
    auto& sphere = static_cast<const SphereCollider&>(c);
    v = {sphere.center.x, sphere.center.y, sphere.center.z, sphere.radius, 0, 0, 0, 0};
  } else if (type == typeid(CapsuleCollider)) {
    auto& capsule = static_cast<const CapsuleCollider&>(c);
    v = {capsule.center.x, capsule.center.y, capsule.center.z, capsule.radius, capsule.height,
         static_cast<float>(capsule.direction), 0, 0};
  } else {
    return false;
  }
  return true;
}

bool ShapeOf(const Collider2D& c, ShapeValues& v) {
  const auto& type = typeid(c);
  if (type == typeid(BoxCollider2D)) {
    auto& box = static_cast<const BoxCollider2D&>(c);
    v = {c.offset.x, c.offset.y, box.size.x, box.size.y, 0, 0, 0, 0};
  } else if (type == typeid(CircleCollider2D)) {
    v = {c.offset.x, c.offset.y, static_cast<const CircleCollider2D&>(c).radius, 0, 0, 0, 0, 0};
  } else {
    return false;
  }
  return true;
}

// The colliders without a body of the last step, in the live list's order, with their boxes
// and their order by left edge. Between steps only the boxes of colliders whose transform (or one
// above it) was placed anew, or whose shape values changed, are made again: the transforms above
// them are kept once each (parents first) and a move of one marks everything kept below it. A
// change of the tree or of the colliders takes them all anew.
struct StillColliders {
  uint64_t tree = 0, checked = 0;
  bool known = false;
  std::vector<int> ids;     // instance ids, in the live list's order
  std::vector<int> nodeOf;  // each one's transform in `nodes`
  std::vector<const Transform*> nodes;
  std::vector<int> up;  // each node's parent in `nodes`, -1 at the top
  std::vector<char> moved;
  std::vector<char> shaped;
  std::vector<ShapeValues> shapes;
  std::vector<Box> boxes;
  std::vector<int> sorted;  // positions in the list above, by left edge
  std::vector<float> lefts;
  float widest = 0;
};

struct KeptBoxes {
  StillColliders three, two;
};

PerWorld<KeptBoxes> keptBoxes;

StillColliders& StillOf(const Collider*) { return keptBoxes->three; }
StillColliders& StillOf(const Collider2D*) { return keptBoxes->two; }

// Brings `kept` to the colliders `still` (indices into `live`) and their current boxes; false when
// any box or the list changed since the last step.
template <class C>
bool KeepStill(StillColliders& kept, const std::vector<C*>& live, const std::vector<int>& still) {
  const uint64_t tree = Transform::lastTreeStamp();
  bool sameList = kept.known && kept.tree == tree && kept.ids.size() == still.size();
  for (std::size_t k = 0; sameList && k < still.size(); ++k)
    sameList = kept.ids[k] == live[still[k]]->GetInstanceID();
  if (!sameList) {
    kept.known = true;
    kept.tree = tree;
    kept.checked = Transform::lastChangeStamp();
    kept.ids.clear();
    kept.nodeOf.clear();
    kept.nodes.clear();
    kept.up.clear();
    kept.shaped.clear();
    kept.shapes.clear();
    kept.boxes.clear();
    std::unordered_map<const Transform*, int> index;
    // A transform's node, its parents' first.
    auto nodeOf = [&](auto& self, const Transform* t) -> int {
      if (!t) return -1;
      if (auto found = index.find(t); found != index.end()) return found->second;
      int up = self(self, t->parent());
      int at = static_cast<int>(kept.nodes.size());
      kept.nodes.push_back(t);
      kept.up.push_back(up);
      index.emplace(t, at);
      return at;
    };
    for (int i : still) {
      const C& c = *live[i];
      kept.ids.push_back(c.GetInstanceID());
      kept.nodeOf.push_back(nodeOf(nodeOf, c.transform()));
      ShapeValues shape{};
      kept.shaped.push_back(ShapeOf(c, shape));
      kept.shapes.push_back(shape);
      kept.boxes.push_back(BoxOf(c));
    }
    kept.moved.assign(kept.nodes.size(), 0);
    return false;
  }
  bool same = true;
  const bool anyPlaced = Transform::lastPlacementStamp() > kept.checked;
  if (anyPlaced)
    for (std::size_t n = 0; n < kept.nodes.size(); ++n)
      kept.moved[n] =
          kept.nodes[n]->placementStamp() > kept.checked || (kept.up[n] >= 0 && kept.moved[kept.up[n]]);
  kept.checked = Transform::lastChangeStamp();
  for (std::size_t k = 0; k < still.size(); ++k) {
    const C& c = *live[still[k]];
    bool remake = !kept.shaped[k] || (anyPlaced && kept.moved[kept.nodeOf[k]]);
    if (!remake) {
      ShapeValues shape;
      ShapeOf(c, shape);
      remake = shape != kept.shapes[k];
      if (remake) kept.shapes[k] = shape;
    }
    if (!remake) continue;
    Box box = BoxOf(c);
    if (std::memcmp(&box, &kept.boxes[k], sizeof(Box)) != 0) {
      kept.boxes[k] = box;
      same = false;
    }
  }
  return same;
}

// The live colliders of the last step and each one's body, kept while the tree stands: enabling
// and disabling, activity, components added or destroyed and re-parenting all change the tree.
template <class C, class B>
struct LiveColliders {
  bool known = false;
  uint64_t tree = 0;
  std::vector<C*> live;
  std::vector<B*> bodies;
  // Each body once, in the order of its colliders.
  std::vector<B*> eachBody;
};

struct KeptLive {
  LiveColliders<Collider, Rigidbody> three;
  LiveColliders<Collider2D, Rigidbody2D> two;
};

PerWorld<KeptLive> keptLive;

LiveColliders<Collider, Rigidbody>& LiveOf(const Collider*) { return keptLive->three; }
LiveColliders<Collider2D, Rigidbody2D>& LiveOf(const Collider2D*) { return keptLive->two; }

// Each body once, in the order of its colliders.
template <class B>
std::vector<B*> BodiesOf(const std::vector<B*>& ofColliders) {
  std::vector<B*> bodies;
  std::unordered_set<B*> seen;
  // A few bodies are told apart by a look along the list; many by a set.
  constexpr std::size_t kFew = 16;
  for (B* body : ofColliders) {
    if (!body) continue;
    if (bodies.size() < kFew) {
      if (std::find(bodies.begin(), bodies.end(), body) != bodies.end()) continue;
    } else {
      if (seen.empty()) seen.insert(bodies.begin(), bodies.end());
      if (!seen.insert(body).second) continue;
    }
    bodies.push_back(body);
  }
  return bodies;
}

template <class C, class B>
const LiveColliders<C, B>& LiveNow(const std::vector<C*>& all) {
  auto& kept = LiveOf(static_cast<const C*>(nullptr));
  const uint64_t tree = Transform::lastTreeStamp();
  if (!kept.known || kept.tree != tree) {
    kept.known = true;
    kept.tree = tree;
    kept.live = Live(all);
    kept.bodies.clear();
    for (C* c : kept.live) kept.bodies.push_back(c->attachedRigidbody());
    kept.eachBody = BodiesOf(kept.bodies);
  }
  return kept;
}

// Colliders of one step by their index in the live list: each one's body and box, and the
// indices of those without a body sorted by left edge. Without any collider on a body no pair
// can touch, so no box is needed.
template <class C, class B>
class BroadPhase {
 public:
  BroadPhase(const std::vector<C*>& live, const std::vector<B*>& bodies)
      : boxes_(live.size()), bodies_(live.size(), nullptr) {
    for (std::size_t i = 0; i < live.size(); ++i) {
      B* body = bodies[i];
      if (!Takes(body)) continue;
      bodies_[i] = body;
      (body ? moving_ : still_).push_back(static_cast<int>(i));
    }
    if (moving_.empty()) {
      still_.clear();
      return;
    }
    for (int i : moving_) boxes_[i] = BoxOf(*live[i]);
    StillColliders& kept = StillOf(static_cast<const C*>(nullptr));
    bool same = KeepStill(kept, live, still_);
    for (std::size_t k = 0; k < still_.size(); ++k) boxes_[still_[k]] = kept.boxes[k];
    if (!same) {
      std::vector<int> order(still_.size());
      for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
      std::sort(order.begin(), order.end(), [&](int a, int b) {
        float la = kept.boxes[a].min.x, lb = kept.boxes[b].min.x;
        return la < lb || (la == lb && still_[a] < still_[b]);
      });
      kept.sorted = std::move(order);
      kept.lefts.clear();
      kept.widest = 0;
      for (int k : kept.sorted) {
        kept.widest = std::max(kept.widest, kept.boxes[k].max.x - kept.boxes[k].min.x);
        kept.lefts.push_back(kept.boxes[k].min.x);
      }
    }
    std::vector<int> sorted(still_.size());
    for (std::size_t k = 0; k < sorted.size(); ++k) sorted[k] = still_[kept.sorted[k]];
    still_ = std::move(sorted);
    lefts_ = &kept.lefts;
    widest_ = kept.widest;
  }

  B* Body(int i) const { return bodies_[i]; }
  const std::vector<int>& Moving() const { return moving_; }
  void Update(int i, const C& collider) { boxes_[i] = BoxOf(collider); }

  // Every pair (lower index first) that can touch, in no particular order.
  template <class F>
  void ForEachCandidate(F&& visit) {
    for (int m : moving_) ForEachStillTouching(m, visit);
    std::vector<int> sorted = moving_;
    SortByLeft(sorted);
    for (std::size_t a = 0; a < sorted.size(); ++a)
      for (std::size_t b = a + 1; b < sorted.size() && boxes_[sorted[b]].min.x <= boxes_[sorted[a]].max.x;
           ++b)
        Consider(sorted[a], sorted[b], visit);
  }

  // The pairs of collider `m` (which has a body) with every other collider its box touches.
  template <class F>
  void ForEachTouching(int m, F&& visit) {
    ForEachStillTouching(m, visit);
    for (int other : moving_)
      if (other != m) Consider(std::min(m, other), std::max(m, other), visit);
  }

 private:
  static bool Takes(B* body) {
    if constexpr (std::is_same_v<B, Rigidbody2D>) return !body || body->simulated;
    return true;
  }
  void SortByLeft(std::vector<int>& indices) const {
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(indices.size());
    for (int i : indices) keyed.emplace_back(boxes_[i].min.x, i);
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t k = 0; k < keyed.size(); ++k) indices[k] = keyed[k].second;
  }
  template <class F>
  void ForEachStillTouching(int m, F&& visit) {
    const Box& box = boxes_[m];
    // Only those whose left edge lies within the widest box's width of this one can reach it.
    const std::vector<float>& lefts = *lefts_;
    auto from = std::lower_bound(lefts.begin(), lefts.end(), box.min.x - widest_);
    for (auto it = from; it != lefts.end() && *it <= box.max.x; ++it) {
      int s = still_[static_cast<std::size_t>(it - lefts.begin())];
      if (boxes_[s].Touches(box)) visit(std::min(m, s), std::max(m, s));
    }
  }
  template <class F>
  void Consider(int a, int b, F&& visit) {
    if (bodies_[a] != bodies_[b] && boxes_[a].Touches(boxes_[b])) visit(a, b);
  }

  std::vector<Box> boxes_;
  std::vector<B*> bodies_;
  std::vector<int> moving_, still_;
  // The left edges of still_ in its order (kept between steps).
  const std::vector<float>* lefts_ = nullptr;
  float widest_ = 0;
};


}  // namespace

void Physics::Simulate(float step) {
  // Bodies. Moving them changes no collider's state, so the same colliders are live after.
  const auto& kept = LiveNow<Collider, Rigidbody>(detail::Colliders3D());
  const std::vector<Collider*>& live = kept.live;
  for (Rigidbody* body : kept.eachBody) {
    Transform* t = body->transform();
    if (body->hasMove_) {
      t->SetPosition(body->move_);
      body->hasMove_ = false;
    }
    if (body->isKinematic) {
      body->force_ = Vector3();
      continue;
    }
    Vector3 acceleration = body->force_ / std::max(body->mass, 1e-6f);
    if (body->useGravity) acceleration += *gravity;
    body->velocity += acceleration * step;
    if (body->drag > 0) body->velocity *= 1 / (1 + body->drag * step);
    body->force_ = Vector3();
    t->SetPosition(t->position() + body->velocity * step);
  }

  // Contacts. Pushing a body out of one collider changes what it touches next, so the pairs are
  // taken in the order of the live list, as a test of every pair would meet them, and a body
  // that moved looks again for pairs still to come.
  BroadPhase<Collider, Rigidbody> broad(live, kept.bodies);
  using Index = std::pair<int, int>;
  std::vector<Index> pairs;
  broad.ForEachCandidate([&](int a, int b) { pairs.emplace_back(a, b); });
  std::sort(pairs.begin(), pairs.end());
  std::priority_queue<Index, std::vector<Index>, std::greater<>> later;
  PairMap<Collider> now;
  std::size_t next = 0;
  Index last{-1, -1};
  while (next < pairs.size() || !later.empty()) {
    Index p;
    if (!later.empty() && (next == pairs.size() || later.top() < pairs[next])) {
      p = later.top();
      later.pop();
    } else {
      p = pairs[next++];
    }
    if (p == last) continue;
    last = p;
    Collider *a = live[p.first], *b = live[p.second];
    Rigidbody *ra = broad.Body(p.first), *rb = broad.Body(p.second);
    if (!Overlap3D(a, b)) continue;
    bool trigger = a->isTrigger || b->isTrigger;
    Rigidbody* moved = nullptr;
    if (!trigger) {
      if (ra && !ra->isKinematic && !(rb && !rb->isKinematic))
        moved = Separate(ra, a, b) ? ra : nullptr;
      else if (rb && !rb->isKinematic && !(ra && !ra->isKinematic))
        moved = Separate(rb, b, a) ? rb : nullptr;
    }
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    now[{std::min(ia, ib), std::max(ia, ib)}] = {Ref<Collider>(ia < ib ? a : b),
                                                 Ref<Collider>(ia < ib ? b : a), trigger};
    if (!moved) continue;
    // Every collider under the moved body's transform moved with it.
    std::vector<int> shifted;
    for (int m : broad.Moving())
      if (live[m]->transform()->IsChildOf(moved->transform())) {
        broad.Update(m, *live[m]);
        shifted.push_back(m);
      }
    for (int m : shifted)
      broad.ForEachTouching(m, [&](int x, int y) {
        if (Index(x, y) > p) later.emplace(x, y);
      });
  }
  auto& before = Contacts3D();
  auto report = [](const Pair<Collider>& p, int phase) {
    Collider *a = p.a.Get(), *b = p.b.Get();
    if (!a || !b) return;
    auto deliver = [&](Collider* self, Collider* other) {
      Collision collision{other, other->attachedRigidbody(), Vector3()};
      if (Rigidbody* mine = self->attachedRigidbody()) collision.relativeVelocity = mine->velocity;
      if (collision.rigidbody) collision.relativeVelocity -= collision.rigidbody->velocity;
      ToHandlers(self, [&](ContactHandler& h) {
        if (p.trigger) {
          if (phase == 0)
            h.OnTriggerEnter(other);
          else if (phase == 1)
            h.OnTriggerStay(other);
          else
            h.OnTriggerExit(other);
        } else {
          if (phase == 0)
            h.OnCollisionEnter(collision);
          else if (phase == 1)
            h.OnCollisionStay(collision);
          else
            h.OnCollisionExit(collision);
        }
      });
    };
    deliver(a, b);
    if (p.a.Get() && p.b.Get()) deliver(b, a);
  };
  for (auto& [key, pair] : now) report(pair, before.count(key) ? 1 : 0);
  for (auto& [key, pair] : before)
    if (!now.count(key)) report(pair, 2);
  before = std::move(now);
}

void Physics2D::Simulate(float step) {
  const auto& kept = LiveNow<Collider2D, Rigidbody2D>(detail::Colliders2D());
  for (Rigidbody2D* body : kept.eachBody) {
    if (!body->simulated) continue;
    Transform* t = body->transform();
    Vector3 p = t->position();
    if (body->hasMove_) {
      t->SetPosition(Vector3(body->move_.x, body->move_.y, p.z));
      body->hasMove_ = false;
      p = t->position();
    }
    if (body->bodyType != RigidbodyType2D::Dynamic) {
      body->force_ = Vector2();
      if (body->bodyType == RigidbodyType2D::Kinematic && body->velocity.sqrMagnitude() > 0)
        t->SetPosition(p + Vector3(body->velocity.x, body->velocity.y, 0) * step);
      continue;
    }
    Vector2 acceleration = body->force_ / std::max(body->mass, 1e-6f) + *gravity * body->gravityScale;
    body->velocity += acceleration * step;
    if (body->drag > 0) body->velocity *= 1 / (1 + body->drag * step);
    body->force_ = Vector2();
    t->SetPosition(p + Vector3(body->velocity.x, body->velocity.y, 0) * step);
  }

  // Nothing moves while 2D contacts are found, so the pairs can be taken in any order.
  const std::vector<Collider2D*>& live = kept.live;
  BroadPhase<Collider2D, Rigidbody2D> broad(live, kept.bodies);
  PairMap<Collider2D> now;
  broad.ForEachCandidate([&](int i, int j) {
    Collider2D *a = live[i], *b = live[j];
    if (!a->Overlaps(*b)) return;
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    now[{std::min(ia, ib), std::max(ia, ib)}] = {
        Ref<Collider2D>(ia < ib ? a : b), Ref<Collider2D>(ia < ib ? b : a), a->isTrigger || b->isTrigger};
  });
  auto& before = Contacts2D();
  auto report = [](const Pair<Collider2D>& p, int phase) {
    auto deliver = [&](Collider2D* self, Collider2D* other) {
      Collision2D collision{other, self, other->attachedRigidbody(), Vector2()};
      ToHandlers(self, [&](ContactHandler& h) {
        if (p.trigger) {
          if (phase == 0)
            h.OnTriggerEnter2D(other);
          else if (phase == 1)
            h.OnTriggerStay2D(other);
          else
            h.OnTriggerExit2D(other);
        } else {
          if (phase == 0)
            h.OnCollisionEnter2D(collision);
          else if (phase == 1)
            h.OnCollisionStay2D(collision);
          else
            h.OnCollisionExit2D(collision);
        }
      });
    };
    if (p.a.Get() && p.b.Get()) deliver(p.a.Get(), p.b.Get());
    if (p.a.Get() && p.b.Get()) deliver(p.b.Get(), p.a.Get());
  };
  for (auto& [key, pair] : now) report(pair, before.count(key) ? 1 : 0);
  for (auto& [key, pair] : before)
    if (!now.count(key)) report(pair, 2);
  before = std::move(now);
}

void Physics::Install() {
  if (contacts->step) return;
  contacts->step.emplace(FramePhase::FixedUpdate, [] {
    Physics::Simulate(Time::fixedDeltaTime());
    Physics2D::Simulate(Time::fixedDeltaTime());
  });
}

}  // namespace Engine
