#include "dashboard/widgets/ScrollingDashboardLevel.h"

#include <algorithm>

#include "platform/scene/Runtime.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"

void ScrollingDashboardLevel::Start() {
  if (content) contentStartPosX = content->localPosition().x;
  if (layoutGroup) spacing = layoutGroup->spacing;
}

void ScrollingDashboardLevel::OnBeginDrag(Engine::PointerEventData& e) { dragStartX = e.position.x; }

void ScrollingDashboardLevel::OnEndDrag(Engine::PointerEventData& e) {
  dragEndX = e.position.x;
  const float step = (levelObj ? levelObj->rect().width : 0) + spacing;
  if (dragStartX - dragEndX >= contentStartPosX) {
    if (levelIndex < levelCount) {
      ++levelIndex;
      MoveBy(-step);
    }
  } else if (levelIndex >= 2) {
    --levelIndex;
    MoveBy(step);
  }
}

void ScrollingDashboardLevel::MoveBy(float dx) {
  if (!content) return;
  // A swipe during a move goes on from the running move's end, not from where the row is: from
  // the row's current x the row would come to rest between two panels, the level shown no longer
  // the one in view.
  float end = moveTime >= 0 ? moveTo : content->localPosition().x;
  moveFrom = content->localPosition().x;
  moveTo = end + dx;
  moveTime = 0;
}

void ScrollingDashboardLevel::Update() {
  if (moveTime < 0 || !content) return;
  moveTime = std::min(moveTime + Engine::Time::deltaTime(), kMoveTime);
  auto p = content->localPosition();
  p.x = moveFrom + (moveTo - moveFrom) * (moveTime / kMoveTime);
  content->SetLocalPosition(p);
  if (moveTime >= kMoveTime) moveTime = -1;
}
