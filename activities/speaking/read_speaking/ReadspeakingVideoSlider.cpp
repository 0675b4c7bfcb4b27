/*
 * A press marks the touch and samples the bar, a drag samples it again, and the release seeks the
 * player to the last sample and clears the mark. The mark also decides which way values flow:
 * while it is set the bar gives the time, otherwise the controller's time moves the bar.
 */
#include "activities/speaking/read_speaking/ReadspeakingVideoSlider.h"

#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"
#include "engine/extensions/UIEventSyncExtension.h"
#include "platform/scene/GameObject.h"

namespace ReadSpeaking {

void ReadspeakingVideoSlider::Awake() {
  Engine::Ref<ReadspeakingVideoSlider> self = this;
  auto forward = [self](void (ReadspeakingVideoSlider::*action)(Engine::BaseEventData&)) {
    return [self, action](Engine::BaseEventData& e) {
      if (self) (self.Get()->*action)(e);
    };
  };
  AddEvent(Engine::EventTriggerType::PointerDown, forward(&ReadspeakingVideoSlider::OnPointerDown));
  AddEvent(Engine::EventTriggerType::Drag, forward(&ReadspeakingVideoSlider::OnDrag));
  AddEvent(Engine::EventTriggerType::PointerUp, forward(&ReadspeakingVideoSlider::OnPointerUp));
}

void ReadspeakingVideoSlider::AddEvent(Engine::EventTriggerType type,
                                       std::function<void(Engine::BaseEventData&)> action) {
  auto* trigger = GetComponent<Engine::EventTrigger>();
  if (!trigger) trigger = gameObject()->AddComponent<Engine::EventTrigger>();
  trigger->Add(type, std::move(action));
}

void ReadspeakingVideoSlider::Update() {
  if (isTouching_ || !controller || !controller->IsUiOn() || !slider) return;
  // The total is 0 until the length is known, and the division below needs it positive.
  if (controller->TotalTime() <= 0) return;
  float fraction = controller->CurrentTime() / controller->TotalTime();
  if (fraction > 0) UIEventSyncExtension::SetValue(slider.Get(), fraction);
}

void ReadspeakingVideoSlider::UpdateSliderValue() {
  // A bar value of 0.5 in a 75.9 s video gives 37.95 s.
  if (controller && slider) currentTime_ = controller->TotalTime() * slider->value();
}

void ReadspeakingVideoSlider::OnPointerDown(Engine::BaseEventData&) {
  if (isTouching_) return;
  isTouching_ = true;
  UpdateSliderValue();
}

void ReadspeakingVideoSlider::OnDrag(Engine::BaseEventData&) {
  if (isTouching_) UpdateSliderValue();
}

void ReadspeakingVideoSlider::OnPointerUp(Engine::BaseEventData&) {
  if (!isTouching_) return;
  if (controller && controller->VideoPlayer()) controller->VideoPlayer()->SetTime(currentTime_);
  // Puts the bar at the time just sought: 30 s of 60 s gives 0.5.
  if (controller && slider && controller->TotalTime() > 0)
    UIEventSyncExtension::SetValue(slider.Get(), currentTime_ / controller->TotalTime());
  isTouching_ = false;
}

}  // namespace ReadSpeaking
