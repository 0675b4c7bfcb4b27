/*
 * Slides the navigation panel in and out, scrolls the row while a direction is held and puts a
 * marker at the place that matches the scroll value. Presses only set flags, which Update turns
 * into scrolling on each frame.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardNavigation.h"

#include <algorithm>

#include "platform/scene/Runtime.h"

namespace FlashCards {

void FlashCardNavigation::ShowNavigation(bool show) {
  // Two slides running at once would both write the panel's position.
  if (slide_) StopRoutine(slide_);
  slide_ = StartRoutine(Slide(show));
}

Engine::Routine FlashCardNavigation::Slide(bool show) {
  Engine::Transform* target = panel ? panel.Get() : transform();
  const Engine::Vector3 hidden{0, -388, 0}, shown{0, 0, 0};
  for (float elapsed = 0;;) {
    elapsed += Engine::Time::deltaTime();
    float t = std::clamp(show ? 2 * elapsed : 1 - 2 * elapsed, 0.0f, 1.0f);
    target->SetLocalPosition(hidden + (shown - hidden) * showAniCurve.Evaluate(t));
    // Tested after the position is set, so the last frame still writes the end: at 0.6 s `t` is
    // clamped to 1 when showing and 0 when hiding.
    if (elapsed >= 0.5f) break;
    co_await Engine::NextFrame();
  }
}

void FlashCardNavigation::PointerDown(bool value) {
  first_ = value;
  second_ = !value;
}

void FlashCardNavigation::PointerUp() { first_ = second_ = false; }

void FlashCardNavigation::Update() {
  if (first_) MoveScroll(0.1f);
  if (second_) MoveScroll(-0.1f);
}

void FlashCardNavigation::MoveScroll(float by) {
  if (scrollbar) scrollbar->SetValue(std::clamp(scrollbar->value() + by, 0.0f, 1.0f));
}

void FlashCardNavigation::SetPoint() {
  if (!scrollbar || !point || pointParents.empty()) return;
  float count = static_cast<float>(pointParents.size());
  // With 5 places, a value of 0.5 gives 2.5 and so index 2; a value of 1 gives 5, which the clamp
  // holds at the last index, 4.
  auto index = static_cast<size_t>(std::clamp(scrollbar->value() * count, 0.0f, count - 1));
  if (pointParents[index]) point->SetLocalPosition(pointParents[index]->localPosition());
}

}  // namespace FlashCards
