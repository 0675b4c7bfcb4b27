/*
 * Turns drags and taps on the carousel into steps of an index that has no bounds. Each step goes
 * through MoveTo, which refills the cells and then reports the centred avatar. Start and OnEnable
 * do the same, so the listener also hears of the avatar when the view appears.
 */
#include "profiles_ui/forms/CharScrollView.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScreenPoint.h"
#include "profiles_ui/forms/CharSlot.h"
#include "profiles_ui/forms/ProfileFormRules.h"

namespace ProfilesUi {

// The index can fall below zero, as a step back from 0 gives -1, hence Mod instead of a plain
// remainder.
int CharScrollView::profileImgIndex(int cell) { return ProfileFormRules::Mod(cell, 6); }

void CharScrollView::Start() {
  if (Center)
    if (auto point = Engine::ScreenPointOf(Center.Get())) center = *point;
  RefillCells();
  applyScrollImgName();
}

void CharScrollView::OnEnable() {
  RefillCells();
  applyScrollImgName();
}

void CharScrollView::RefillCells() {
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) cells[i]->ScrollCellIndex(index + static_cast<int>(i));
}

void CharScrollView::applyScrollImgName() {
  if (profileImgCount == 0) return;
  int avatar = ProfileFormRules::AvatarNumberOfIndex(index);
  Debug::Log("CharScrollView centre : " + std::to_string(avatar));
  if (OnScrollProfileImage) OnScrollProfileImage(avatar);
}

void CharScrollView::MoveTo(int newIndex) {
  index = newIndex;
  RefillCells();
  applyScrollImgName();
}

void CharScrollView::OnBeginDrag(Engine::PointerEventData& e) { begin = e.position; }

void CharScrollView::OnDrag(Engine::PointerEventData&) { isDraging = true; }

void CharScrollView::OnEndDrag(Engine::PointerEventData& e) {
  if (!isDraging) return;
  end = e.position;
  auto delta = end - begin;
  float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // A drag that ends where it began has length 0, and the zero vector avoids dividing by it.
  result = length > 0 ? Engine::Vector2{delta.x / length, delta.y / length} : Engine::Vector2{};
  MoveTo(result.x < 0 ? index + 1 : index - 1);
  isDraging = false;
}

void CharScrollView::OnPointerDown(Engine::PointerEventData&) {}

void CharScrollView::OnPointerUp(Engine::PointerEventData& e) {
  // The release that ends a drag is no tap; otherwise one gesture could move the carousel twice.
  if (isDraging || e.dragging) return;
  if (Center)
    if (auto point = Engine::ScreenPointOf(Center.Get())) center = *point;
  // With the centre at 400, a tap at 560 gives 160 and moves on; one at 500 gives 100 and stays.
  float d = e.position.x - center.x;
  int next = index;
  if (d >= kTapStep)
    next = index + 1;
  else if (d <= -kTapStep)
    next = index - 1;
  MoveTo(next);
}

}  // namespace ProfilesUi
