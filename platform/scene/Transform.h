#pragma once
// The placement of a game object and its place in the object tree. Every game object has exactly
// one; a subclass (a rectangle transform) replaces it through AddComponent.
//
// Local values are stored (position, rotation, scale); world values follow the parent chain.
// Children are kept in sibling order, which is the hierarchy order of every search.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform();
  Transform(const Transform& other);
  ~Transform() override;

  // Local values (relative to the parent).
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World values.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale as the product of the local scales up the chain (rotation skew ignored).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  // Turns the forward axis (+z) to the world position, with the up axis towards `worldUp`;
  // nothing when the position is this transform's own.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

  // Local space of this transform to world space, and back.
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // The tree.
  Transform* parent() const { return parent_; }
  // With worldPositionStays the world position, rotation and scale are kept; otherwise the local
  // ones. Parenting under one's own descendant is refused (logged). nullptr makes a root of the
  // object's scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws ArgumentOutOfRangeException outside 0..childCount-1.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  void DetachChildren();

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Child by name, or a path of names ("a/b/c") below this one; inactive ones included.
  Transform* Find(std::string_view path) const;
  // First descendant with exactly this name, depth first in child order (itself not compared).
  Transform* FindDescendant(std::string_view name) const;
  // Every transform of the subtree (itself first) whose name contains `text`, inactive included,
  // in hierarchy order.
  std::vector<Transform*> FindAllContaining(std::string_view text) const;

  // For caches of what lies below a transform (the UI raycaster's): every change of a local
  // placement or a rectangle, and every change of the tree, of an object's activity or of its
  // components, takes the next number of one count that never goes back.
  // The number of this transform's latest placement change.
  uint64_t placementStamp() const { return placementStamp_; }
  // The latest placement change of any transform, and the latest change of the tree.
  static uint64_t lastPlacementStamp();
  static uint64_t lastTreeStamp();
  // The latest number taken by any change counted above.
  static uint64_t lastChangeStamp();
  // Whether the world placement of this transform may differ from what it was at `stamp` (a
  // number of lastChangeStamp()): the tree changed, or the placement of it or of an ancestor.
  bool PlacedSince(uint64_t stamp) const;

 protected:
  void MarkPlacementChanged();

 private:
  friend struct detail::World;
  friend class GameObject;
  static void MarkTreeChanged();
  // A placement change that sets the local rotation too.
  void MarkTurned();
  bool TurnedSince(uint64_t stamp) const;
  // Moves the tree links and local values of `old` to this transform (replacement).
  void TakeOver(Transform& old, bool keepLocalValues);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t placementStamp_ = 0;
  // The number of the latest change of the local rotation.
  uint64_t rotationStamp_ = 0;
  // The world position and rotation as last computed, valid at change number memo (0: none):
  // the position while neither the tree nor the placement of this transform or of an ancestor
  // has changed since, the rotation while neither the tree nor a local rotation on the way up.
  mutable uint64_t positionMemo_ = 0, rotationMemo_ = 0;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
};

}  // namespace Engine
