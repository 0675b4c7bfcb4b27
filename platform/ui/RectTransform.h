#pragma once
// The transform of UI objects: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent), a pivot (the fraction of its own rectangle at its position), a size
// delta (its size beyond what the anchors give) and an anchored position (the pivot's offset
// from the anchor point). A parent that changes size moves and stretches its children by their
// anchors; a move through the plain transform setters shows as a new anchored position.
#include <functional>

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Transform.h"

namespace Engine {

class Camera;

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  // Lower-left corner relative to the lower-left anchor, and upper-right to the upper-right one.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in its own local space (the pivot at the origin).
  Rect rect() const;
  // The same for a given parent rectangle (walks that lay out whole trees pass it down).
  Rect RectInParent(const Rect& parentRect) const;
  // Corners in local or world space: lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Re-reads a position set through the plain transform (done by every getter anyway).
  void ForceUpdateRectTransforms() const { Sync(); }

 protected:
  void OnTransformParentChanged() override { Sync(); }

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  // Brings anchored_ in line with the transform's local position (see the header comment).
  void Sync() const;
  // Puts the local position where anchored_ says.
  void Place();
  // Applies a change of this rectangle, keeping the children's anchored positions.
  void ChangeRect(const std::function<void()>& change);
  // Tells the components here, then the children whose size follows, that the size changed.
  void NotifyDimensionsChanged(bool width, bool height);

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  mutable Vector2 anchored_;
  mutable Vector3 synced_;
  mutable const Transform* syncedParent_ = nullptr;
  mutable bool everSynced_ = false;
  mutable const Transform* parentSeen_ = nullptr;
  mutable const RectTransform* parentRect_ = nullptr;
};

// Conversions between screen points and rectangles.
class RectTransformUtility {
 public:
  // The point on the rectangle's plane under a screen point, in its local space. `camera`
  // nullptr: the screen-space overlay (world units are pixels). False when the ray misses the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The ray the conversions above cast through a screen point.
  static Ray ScreenPointRay(Vector2 screenPoint, const Camera* camera);
  // Where that ray meets the plane of a rectangle of the given world rotation and position.
  static bool RayToWorldPointInRectangle(const Ray& ray, bool fromCamera, Quaternion rotation,
                                         Vector3 position, Vector3& worldPoint);
};

}  // namespace Engine
