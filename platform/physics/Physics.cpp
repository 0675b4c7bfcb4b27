#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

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

bool Overlap3D(Collider* a, Collider* b) {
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

// Pushes a dynamic body out of a solid collider along the axis of least overlap.
void Separate(Rigidbody* body, Collider* mine, Collider* other) {
  Bounds a = mine->bounds(), b = other->bounds();
  Vector3 d = a.center - b.center;
  Vector3 overlap = a.extents + b.extents - Vector3(std::fabs(d.x), std::fabs(d.y), std::fabs(d.z));
  if (overlap.x <= 0 || overlap.y <= 0 || overlap.z <= 0) return;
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
}

}  // namespace

void Physics::Simulate(float step) {
  // Bodies.
  std::vector<Rigidbody*> bodies;
  for (Collider* c : Live(detail::Colliders3D()))
    if (auto* body = c->attachedRigidbody();
        body && std::find(bodies.begin(), bodies.end(), body) == bodies.end())
      bodies.push_back(body);
  for (Rigidbody* body : bodies) {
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

  // Contacts.
  auto live = Live(detail::Colliders3D());
  PairMap<Collider> now;
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider *a = live[i], *b = live[j];
      Rigidbody *ra = a->attachedRigidbody(), *rb = b->attachedRigidbody();
      if ((!ra && !rb) || ra == rb) continue;
      if (!Overlap3D(a, b)) continue;
      bool trigger = a->isTrigger || b->isTrigger;
      if (!trigger) {
        if (ra && !ra->isKinematic && !(rb && !rb->isKinematic))
          Separate(ra, a, b);
        else if (rb && !rb->isKinematic && !(ra && !ra->isKinematic))
          Separate(rb, b, a);
      }
      int ia = a->GetInstanceID(), ib = b->GetInstanceID();
      now[{std::min(ia, ib), std::max(ia, ib)}] = {Ref<Collider>(ia < ib ? a : b),
                                                   Ref<Collider>(ia < ib ? b : a), trigger};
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
  std::vector<Rigidbody2D*> bodies;
  for (Collider2D* c : Live(detail::Colliders2D()))
    if (auto* body = c->attachedRigidbody();
        body && std::find(bodies.begin(), bodies.end(), body) == bodies.end())
      bodies.push_back(body);
  for (Rigidbody2D* body : bodies) {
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

  auto live = Live(detail::Colliders2D());
  PairMap<Collider2D> now;
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider2D *a = live[i], *b = live[j];
      Rigidbody2D *ra = a->attachedRigidbody(), *rb = b->attachedRigidbody();
      if ((!ra && !rb) || ra == rb) continue;
      if (ra && !ra->simulated) continue;
      if (rb && !rb->simulated) continue;
      if (!a->Overlaps(*b)) continue;
      int ia = a->GetInstanceID(), ib = b->GetInstanceID();
      now[{std::min(ia, ib), std::max(ia, ib)}] = {
          Ref<Collider2D>(ia < ib ? a : b), Ref<Collider2D>(ia < ib ? b : a), a->isTrigger || b->isTrigger};
    }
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
