/*
 * Writes the current number and the total into two texts; its own text is looked up in Awake, and
 * until then the current number is skipped.
 */
#include "activities/counting/balloon/ZentriPageCounter.h"

#include <string>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"

namespace ZentriExerciseBalloonPop {

void ZentriPageCounter::Awake() { text_ = GetComponent<Engine::Text>(); }

void ZentriPageCounter::Initialization(int total, int start) {
  // Leaves the current number as it stands too, not just the total.
  if (total == 0) return;
  if (text_) text_->SetText(std::to_string(start));
  if (totalText) totalText->SetText("/" + std::to_string(total));
}

void ZentriPageCounter::PageCount(int current) {
  if (text_) text_->SetText(std::to_string(current));
  Engine::TweenPunchScale(transform(), {1.5f, 1.5f, 1.5f}, 1.5f).SetEase(Engine::Ease::OutBack);
}

}  // namespace ZentriExerciseBalloonPop
