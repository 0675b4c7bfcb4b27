#pragma once
// The emotion stickers of the shapes play: a face the child drags onto a coloured shape. The
// sticker stays in its row; a copy of it (130 × 132, topmost on the sticker's canvas) follows the
// finger and, once the UI elements under the pointer have been handed to `RayActionFinish`, is
// destroyed. A paused or resumed app destroys a copy being dragged.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Colouring {

class EmotionDragHandler : public Engine::MonoBehaviour,
                           public Engine::IDragHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IEndDragHandler {
 public:
  using RayAction = std::function<void(const std::vector<Engine::RaycastResult>& results,
                                       EmotionDragHandler& handler, Engine::GameObject* dragged)>;
  static constexpr float kDragWidth = 130;
  static constexpr float kDragHeight = 132;

  Engine::Ref<Engine::Canvas> canvas;
  // The hit test of `canvas`, taken when the scene starts.
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  // The UI elements under the pointer at the last drop, topmost first.
  std::vector<Engine::RaycastResult> raycastResults;
  Engine::Vector2 initPosition;
  // The copy being dragged; none otherwise.
  Engine::Ref<Engine::GameObject> dragedItem;
  // Dragging this sticker is allowed (never on a dragged copy).
  bool isDragging = true;
  RayAction RayActionFinish;

  void OnDrag(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  void TakeRaycaster();
  void DestroyCopy();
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
