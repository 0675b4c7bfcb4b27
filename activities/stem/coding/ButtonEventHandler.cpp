/*
 * Turns touches and dragged blocks over a scroll arrow into OnPress calls; isDown and isTrigger
 * keep the two sources apart, since a press from one begins only while the other is not held.
 */
#include "activities/stem/coding/ButtonEventHandler.h"

#include "platform/scene/GameObject.h"

namespace Coding {

void ButtonEventHandler::Awake() {
  if (!button) button = GetComponent<Engine::Button>();
}

bool ButtonEventHandler::IsRight() const { return gameObject()->name().rfind("right", 0) == 0; }

bool ButtonEventHandler::Pressable() const { return button && button->interactable(); }

void ButtonEventHandler::BlockOver(bool over, float blockX) {
  if (!over) {
    if (!isTrigger) return;
    isTrigger = false;
    if (OnPress) OnPress(false, true);
    return;
  }
  if (isTrigger || !OnPress || isDown || isPlay || !Pressable()) return;
  // With dragLimitX at 100, a block at x 99 presses the right arrow and one at 100 does not.
  if (IsRight() ? blockX >= dragLimitX : blockX <= dragLimitX) return;
  isTrigger = true;
  OnPress(true, true);
}

void ButtonEventHandler::OnPointerDown(Engine::PointerEventData&) {
  if (isTrigger || isPlay || !OnPress || !Pressable()) return;
  isDown = true;
  OnPress(true, false);
}

void ButtonEventHandler::OnPointerUp(Engine::PointerEventData&) {
  if (!isDown) return;
  isDown = false;
  if (OnPress && !isPlay) OnPress(false, false);
}

}  // namespace Coding
