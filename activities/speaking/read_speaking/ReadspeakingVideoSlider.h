#pragma once
// The seek bar of the read-speaking video. While the finger is down the time under it is shown
// (the video plays on); lifting the finger seeks the video there. Otherwise the bar follows the
// playing time while the controls are shown.
#include <functional>

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"

namespace ReadSpeaking {

class ReadSpeakingVideoController;

class ReadspeakingVideoSlider : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<ReadSpeakingVideoController> controller;

  bool IsTouching() const { return isTouching_; }
  float CurrentTime() const { return currentTime_; }

  void AddEvent(Engine::EventTriggerType type, std::function<void(Engine::BaseEventData&)> action);
  void OnPointerDown(Engine::BaseEventData& e);
  void UpdateSliderValue();
  void OnDrag(Engine::BaseEventData& e);
  void OnPointerUp(Engine::BaseEventData& e);

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool isTouching_ = false;
  float currentTime_ = 0;
};

}  // namespace ReadSpeaking
