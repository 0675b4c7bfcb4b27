#pragma once
// A piece the child drags onto a drop target: a UI element on a canvas or an object with a
// collider seen by a camera, driven by the event system's pointer events.
//
// Press: refused while `ableTouch` is off, while its gate is closed or another piece of the gate
// is held, or when `mayPress` says no; otherwise the piece is held and `onPress` runs. Hold: the piece stays
// put until the pointer's world point is `settings.dragThreshold` or more from where it was pressed; then it
// is moved under `settings.dragParent` (keeping its world placement), drawn above its siblings and follows
// the pointer (`onBeginDrag` once). Release: a piece that never followed was tapped
// (`onTap`, and back home with `settings.returnHomeOnTap`); one that followed was dropped: every
// object under the pointer is listed front to back (the piece's own subtree left out) and
// `onDrop` gets the first one the drop test accepts (none when none does) with the whole list.
// The owner then judges the drop and sends the piece home or on.
//
// Collider mode (`settings.colliderMode`), for objects of a 3D scene: the piece is pressed through
// its own collider (the camera carries a `PhysicsRaycaster`); it moves on the plane facing the
// camera at the piece's depth at the press, keeping the offset between its position and the
// finger (`settings.keepPressOffset`); the collider may be on a child. A drop lists the colliders on
// `settings.dropLayers` under the pointer, nearest first, by a ray from the press camera, so drop slots are
// colliders.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"

namespace Activities {

class DragPiece;

// Which object under the pointer a drop is meant for.
using DropTest = std::function<bool(Engine::GameObject* hit)>;
// Objects whose name contains `part` ("menu_0").
DropTest DropOnNameContaining(std::string part);
// Objects with this tag ("touch").
DropTest DropOnTag(std::string tag);
// This very object.
DropTest DropOnObject(Engine::Ref<Engine::GameObject> target);
// Objects that carry a T.
template <class T>
DropTest DropOnComponent() {
  return [](Engine::GameObject* hit) { return hit && hit->GetComponent<T>() != nullptr; };
}

// Pieces that share a gate are held one at a time, and closing the gate stops them all.
struct DragGate {
  bool open = true;
  Engine::Ref<DragPiece> holder;
};

class DragPiece : public Engine::MonoBehaviour,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
 public:
  struct Settings {
    // World units the pointer must move from the press before the piece follows it.
    float dragThreshold = 0;
    // Parent while the piece follows the pointer; none: it stays under its own parent.
    Engine::Ref<Engine::Transform> dragParent;
    // World z while following; none: the piece keeps its own.
    std::optional<float> followZ;
    // Added to the pointer's world point while following (a piece held a little above the finger).
    Engine::Vector3 followOffset;
    bool returnHomeOnTap = true;
    // Drawn above its siblings while following.
    bool raiseWhileDragging = true;
    // The piece's own subtree is left out of the hits under the pointer.
    bool leaveOwnHitsOut = true;
    // A drop is judged at the pointer's release, or at the end of the drag.
    enum class DropMoment { PointerUp, EndDrag };
    DropMoment dropOn = DropMoment::PointerUp;
    bool colliderMode = false;
    // Collider mode: the piece keeps its offset from the finger; off: it sits on the finger's point.
    bool keepPressOffset = true;
    // Layers whose colliders a drop in collider mode may land on.
    int dropLayers = Engine::DefaultRaycastLayers;
  };

  Settings settings;
  DropTest dropTest;
  bool ableTouch = true;
  std::shared_ptr<DragGate> gate;
  // Asked at each press besides ableTouch and the gate; none: no further condition.
  std::function<bool(const DragPiece&)> mayPress;

  std::function<void(DragPiece&)> onPress;
  std::function<void(DragPiece&)> onBeginDrag;
  // Each frame the piece follows the pointer, before it moves.
  std::function<void(DragPiece&)> onFollow;
  std::function<void(DragPiece&)> onTap;
  std::function<void(DragPiece&, Engine::GameObject* target, const std::vector<Engine::RaycastResult>& hits)>
      onDrop;

  // Records the current parent, local position and sibling order as home.
  void SetHome();
  // Back under the home parent at the home local position and sibling order.
  void ReturnHome();

  bool isHeld() const { return held_; }
  bool isFollowing() const { return following_; }
  // The world point of the pointer at the press.
  Engine::Vector3 pressWorldPoint() const { return pressWorld_; }
  // The parent the piece was under when home was recorded.
  Engine::Transform* homeParent() const { return homeParent_.Get(); }

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  bool MayPress() const;
  void Let();
  void Release(Engine::PointerEventData& e);
  Engine::Vector3 PointerWorldPoint(const Engine::PointerEventData& e) const;
  Engine::Camera* PressCamera(const Engine::PointerEventData& e) const;
  std::vector<Engine::RaycastResult> HitsUnder(Engine::PointerEventData& e) const;
  std::vector<Engine::RaycastResult> ColliderHitsUnder(const Engine::PointerEventData& e) const;

  bool held_ = false;
  bool following_ = false;
  bool homeSet_ = false;
  Engine::Vector3 pressWorld_;
  // Collider mode: the camera depth of the drag plane and the piece's offset from the finger.
  float pressDepth_ = 0;
  Engine::Vector3 pressOffset_;
  Engine::Ref<Engine::Transform> homeParent_;
  Engine::Vector3 homeLocal_;
  int homeSibling_ = 0;
};

// The drag piece on `owner`'s object (added when missing), whose press, drag start and drop are
// passed on to the owner's `press`, `beginDrag` and `drop(target)` while the owner lives.
template <class Owner>
DragPiece* DragPieceFor(Owner* owner, void (Owner::*press)(), void (Owner::*beginDrag)(),
                        void (Owner::*drop)(Engine::GameObject*)) {
  auto* piece = owner->template GetComponent<DragPiece>();
  if (!piece) piece = owner->gameObject()->template AddComponent<DragPiece>();
  Engine::Ref<Owner> self = owner;
  piece->onPress = [self, press](DragPiece&) {
    if (self) (self.Get()->*press)();
  };
  piece->onBeginDrag = [self, beginDrag](DragPiece&) {
    if (self) (self.Get()->*beginDrag)();
  };
  piece->onDrop = [self, drop](DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) (self.Get()->*drop)(target);
  };
  return piece;
}

}  // namespace Activities
