#pragma once
// The emotion stickers of the shapes play: a face the child drags onto a coloured shape. The
// sticker itself follows the finger on its canvas (130 × 132, topmost) and goes back to its place
// at the end of the drag, after the UI elements under the pointer have been handed to
// `RayActionFinish`; a paused or resumed app sends it back at once.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Colouring {

class EmotionDragHandler : public Engine::MonoBehaviour {
 public:
  using RayAction = std::function<void(const std::vector<Engine::RaycastResult>& results,
                                       EmotionDragHandler& handler, Engine::GameObject* dragged)>;
  static constexpr float kDragWidth = 130;
  static constexpr float kDragHeight = 132;

  Engine::Ref<Engine::Canvas> canvas;
  // The UI elements under the pointer at the last drop, topmost first.
  std::vector<Engine::RaycastResult> raycastResults;
  Engine::Vector2 initPosition;
  // The sticker while it follows the finger; none otherwise.
  Engine::Ref<Engine::GameObject> dragedItem;
  // Dragging this sticker is allowed.
  bool isDragging = true;
  RayAction RayActionFinish;

  Activities::DragPiece* piece() const { return piece_.Get(); }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void OnCloned(const Engine::CloneMap& map) override;
  virtual void OnBeginDrag();
  virtual void OnEndDrag(const std::vector<Engine::RaycastResult>& hits);

 private:
  void Bind();
  void SendBack();
  Engine::Ref<Activities::DragPiece> piece_;
  Engine::Vector2 restSize_;
};

class EmotionItem : public EmotionDragHandler {
 public:
  Engine::Ref<Engine::Animator> animator;

  // The canvas whose hit test answers a drop and the drop's callback; dragging not yet allowed.
  void SetImage(Engine::Canvas* dropCanvas, RayAction onDrop);
  void SetAnimator(const std::string& trigger);

 protected:
  void Awake() override;
};

}  // namespace Colouring
