#pragma once
// A horizontal carousel of slides with page dots and arrows: a swipe turns one slide forward or
// back, and every 3 seconds it turns forward on its own, from the last slide back to the first.
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Layout.h"

class SlideDrag : public Engine::MonoBehaviour,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kAutoTurnSeconds = 3.0f;

  Engine::Ref<Engine::Transform> content;  // the row of slides, moved along x
  Engine::Ref<Engine::GridLayoutGroup> gridLayout;
  Engine::Ref<Engine::Transform> dots;
  Engine::Ref<Engine::GameObject> offMark;    // template of an inactive dot
  Engine::Ref<Engine::GameObject> onMarkDot;  // the active dot, one of the dots
  int totalSlideCount = 0;
  float slideWidth = 0;
  float previousX = 0;
  float endX = 0;
  float contentStartPosX = 0;
  int slideIndex = 0;
  Engine::Ref<Engine::GameObject> arrowLeft, arrowRight;

  void Initialize(int count);
  void MoveRight();
  void MoveLeft();
  void UpdateArrows();

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData&) override {}
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CompleteMove();
  void MoveContentTo(float x);
  Engine::Routine AutoTurn();
  Engine::RoutineHandle autoTurn_;
};
