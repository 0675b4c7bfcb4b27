#include "platform/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Log.h"
#include "platform/scene/World.h"

namespace Engine {

using detail::W;

namespace {

float SafeDivide(float n, float d) { return d != 0.0f ? n / d : 0.0f; }

// Bit for bit, so that a change of a zero's sign or of a NaN counts too.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(Quaternion a, Quaternion b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

// Scene objects live on the main thread, so the count needs no lock.
uint64_t changeCount = 0, lastPlacement = 0, lastTree = 0;

}  // namespace

uint64_t Transform::lastPlacementStamp() { return lastPlacement; }
uint64_t Transform::lastTreeStamp() { return lastTree; }
void Transform::MarkPlacementChanged() {
  placementStamp_ = lastPlacement = ++changeCount;
  detail::World::ForgetWorld(this, false);
}
void Transform::MarkTreeChanged() { lastTree = ++changeCount; }
uint64_t Transform::lastChangeStamp() { return changeCount; }
void Transform::MarkTurned() {
  placementStamp_ = rotationStamp_ = lastPlacement = ++changeCount;
  detail::World::ForgetWorld(this, true);
}

bool Transform::PlacedSince(uint64_t stamp) const {
  if (stamp == changeCount) return false;
  if (lastTree > stamp) return true;
  for (const Transform* t = this; t; t = t->parent_)
    if (t->placementStamp_ > stamp) return true;
  return false;
}

bool Transform::TurnedSince(uint64_t stamp) const {
  if (stamp == changeCount) return false;
  if (lastTree > stamp) return true;
  for (const Transform* t = this; t; t = t->parent_)
    if (t->rotationStamp_ > stamp) return true;
  return false;
}

// Runtime bookkeeping: a transform has no frame callbacks and nothing to start.
Transform::Transform() {
  noUpdate_ = noLateUpdate_ = noFixedUpdate_ = true;
  started_ = true;
}

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
  noUpdate_ = noLateUpdate_ = noFixedUpdate_ = true;
  started_ = true;
}

Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 p) {
  if (Same(p, localPosition_)) return;
  localPosition_ = p;
  MarkPlacementChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
  q = q.normalized();
  if (Same(q, localRotation_)) return;
  localRotation_ = q;
  MarkTurned();
}

void Transform::SetLocalScale(Vector3 s) {
  if (Same(s, localScale_)) return;
  localScale_ = s;
  MarkPlacementChanged();
}

// The world position and rotation are kept (memo not 0) until a local change here or above, or a
// new parent on the way up, drops them (World::ForgetWorld): a move or a scale the positions, a
// turn or a new parent both. A root's are its local ones; it marks
// them kept all the same, so that a change of it goes down to the children that keep theirs.
Vector3 Transform::position() const {
  if (!parent_) {
    positionMemo_ = 1;
    return localPosition_;
  }
  if (positionMemo_ == 0) {
    parent_->position();  // kept above first, so that a change above reaches this one
    worldPosition_ = parent_->TransformPoint(localPosition_);
    positionMemo_ = 1;
  }
  return worldPosition_;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  if (!parent_) {
    rotationMemo_ = 1;
    return localRotation_;
  }
  if (rotationMemo_ == 0) {
    worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    rotationMemo_ = 1;
  }
  return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 forward = worldPosition - position();
  if (forward.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (!target) throw ArgumentNullException("target");
  LookAt(target->position(), worldUp);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  if (relativeTo == Space::World)
    SetPosition(position() + translation);
  else
    SetPosition(position() + TransformDirection(translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

namespace {
// n / d, as SafeDivide; a division by one gives n back bit for bit, so it is left out.
float Unscale(float n, float d) { return d == 1.0f ? n : SafeDivide(n, d); }

// Whether q (or its inverse) turns v into v itself, as the rotation's own formula gives: no turn
// (and a finite w), and no component that the formula's added signed zeros could change (a
// negative zero) or make NaN (an infinity or a NaN).
// On the bits: finite (the exponent not all ones) and not a negative zero.
constexpr uint32_t kExponent = 0x7f800000u, kSign = 0x80000000u;
bool FiniteBits(uint32_t b) { return (b & kExponent) != kExponent; }
bool KeptUnturned(float c) {
  uint32_t b = std::bit_cast<uint32_t>(c);
  return FiniteBits(b) && b != kSign;
}
bool TurnsNothing(const Quaternion& q, Vector3 v) {
  uint32_t turn = std::bit_cast<uint32_t>(q.x) | std::bit_cast<uint32_t>(q.y) | std::bit_cast<uint32_t>(q.z);
  return (turn & ~kSign) == 0 && FiniteBits(std::bit_cast<uint32_t>(q.w)) && KeptUnturned(v.x) &&
         KeptUnturned(v.y) && KeptUnturned(v.z);
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 p) const {
  // Up the chain, each level's local placement in turn.
  for (const Transform* t = this; t; t = t->parent_) {
    Vector3 scaled = Vector3::Scale(t->localScale_, p);
    p = (TurnsNothing(t->localRotation_, scaled) ? scaled : t->localRotation_ * scaled) + t->localPosition_;
  }
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // Down the chain from the root, each level's local placement undone in turn.
  constexpr int kFew = 32;
  const Transform* chain[kFew];
  int depth = 0;
  for (const Transform* t = this; t; t = t->parent_) {
    if (depth == kFew) {
      // A very deep tree: the levels above the last kept one first.
      p = chain[kFew - 1]->parent_->InverseTransformPoint(p);
      break;
    }
    chain[depth++] = t;
  }
  while (depth > 0) {
    const Transform* t = chain[--depth];
    Vector3 moved = p - t->localPosition_;
    // The inverse of no turn is no turn (and a zero w's inverse is the identity).
    Vector3 r = TurnsNothing(t->localRotation_, moved) ? moved : Quaternion::Inverse(t->localRotation_) * moved;
    p = {Unscale(r.x, t->localScale_.x), Unscale(r.y, t->localScale_.y), Unscale(r.z, t->localScale_.z)};
  }
  return p;
}

Vector3 Transform::TransformVector(Vector3 v) const {
  Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  if (parent_) v = parent_->InverseTransformVector(v);
  Vector3 r = Quaternion::Inverse(localRotation_) * v;
  return {SafeDivide(r.x, localScale_.x), SafeDivide(r.y, localScale_.y), SafeDivide(r.z, localScale_.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  auto& w = W();
  GameObject* go = gameObject();
  if (!go || go->destroying_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Write(LogType::Error, "'" + go->name() + "' can't be parented under its own descendant.", true);
    return;
  }
  if (parent && parent->gameObject()->destroying_) {
    Log::Write(LogType::Error, "'" + go->name() + "' can't be parented under an object being destroyed.",
               true);
    return;
  }
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Transform* oldParent = parent_;
  w.Unlink(this);
  w.Link(this, parent);
  if (worldPositionStays) {
    if (parent) {
      localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRot).normalized();
      localPosition_ = parent->InverseTransformPoint(worldPos);
      Vector3 ps = parent->lossyScale();
      localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                     SafeDivide(worldScale.z, ps.z)};
    } else {
      localRotation_ = worldRot;
      localPosition_ = worldPos;
      localScale_ = worldScale;
    }
    MarkTurned();
  }
  w.NotifyParentChanged(this);
  w.NotifyChildrenChanged(oldParent);
  w.NotifyChildrenChanged(parent);
  w.RefreshActive(go, parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw ArgumentOutOfRangeException("index", std::to_string(index), "Transform child out of bounds.");
  return children_[index];
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  auto& roots = W().Siblings(gameObject());
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T>& v, T item, int index) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it == v.end()) return;
  v.erase(it);
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  MarkTreeChanged();
  if (parent_) {
    MoveWithin(parent_->children_, this, index);
    W().NotifyChildrenChanged(parent_);
  } else {
    MoveWithin(W().Siblings(gameObject()), gameObject(), index);
  }
}

void Transform::SetAsLastSibling() {
  int count = parent_ ? parent_->childCount() : static_cast<int>(W().Siblings(gameObject()).size());
  SetSiblingIndex(count);
}

namespace {
Transform* FindPath(const Transform* from, const std::vector<std::string_view>& parts, std::size_t index) {
  if (index == parts.size()) return const_cast<Transform*>(from);
  for (Transform* c : from->children())
    if (c->gameObject()->name() == parts[index])
      if (auto* found = FindPath(c, parts, index + 1)) return found;
  return nullptr;
}

Transform* FindDepthFirst(const Transform* from, std::string_view name) {
  for (Transform* c : from->children()) {
    if (c->gameObject()->name() == name) return c;
    if (auto* found = FindDepthFirst(c, name)) return found;
  }
  return nullptr;
}

void CollectContaining(Transform* t, std::string_view text, std::vector<Transform*>& out) {
  if (t->gameObject()->name().find(text) != std::string::npos) out.push_back(t);
  for (Transform* c : t->children()) CollectContaining(c, text, out);
}
}  // namespace

namespace detail {
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}
}  // namespace detail

Transform* Transform::Find(std::string_view path) const {
  auto parts = detail::SplitPath(path);
  if (parts.empty()) return nullptr;
  return FindPath(this, parts, 0);
}

Transform* Transform::FindDescendant(std::string_view name) const { return FindDepthFirst(this, name); }

std::vector<Transform*> Transform::FindAllContaining(std::string_view text) const {
  std::vector<Transform*> out;
  CollectContaining(const_cast<Transform*>(this), text, out);
  return out;
}

void Transform::TakeOver(Transform& old, bool keepLocalValues) {
  parent_ = old.parent_;
  children_ = std::move(old.children_);
  old.children_.clear();
  for (Transform* c : children_) c->parent_ = this;
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
  old.parent_ = nullptr;
  if (keepLocalValues) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
  }
  // The children's world values were kept under the old transform.
  for (Transform* c : children_) detail::World::ForgetWorld(c, true);
  positionMemo_ = rotationMemo_ = 0;
  MarkTreeChanged();
}

}  // namespace Engine
