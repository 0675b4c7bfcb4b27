#pragma once
// A row of equally wide level panels that a swipe moves one panel along, within the level count.
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Engine {
class HorizontalLayoutGroup;
}

// Moves a row of equally wide level panels one panel per swipe, within `levelCount` levels.
class ScrollingDashboardLevel : public Engine::MonoBehaviour,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler,
                                public Engine::IEndDragHandler {
 public:
  int levelCount = 5;
  Engine::Ref<Engine::RectTransform> content;
  Engine::Ref<Engine::HorizontalLayoutGroup> layoutGroup;
  Engine::Ref<Engine::RectTransform> levelObj;
  static constexpr float kMoveTime = 0.2f;

  int LevelIndex() const { return levelIndex; }
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData&) override {}
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveBy(float dx);

  int levelIndex = 1;
  float contentStartPosX = 0, spacing = 0, dragStartX = 0, dragEndX = 0;
  // The running move of the row's local x.
  float moveFrom = 0, moveTo = 0, moveTime = -1;
};
