#pragma once
// The record button of a RecordManager: its state (shown by the animator trigger of the state's
// name), the speech bubble with the target text, the time indicator and the voice particles.
// A button without an animator ignores state changes.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Speaking {

class RecordManager;

VESK_ENUM(ButtonState, int, None = -1, Normal = 0, Selected = 1, Disabled = 2)

class RecordButton : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> recordingTimeIndicatorImage;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  Engine::Ref<Engine::GameObject> speechBubble;
  // Default to the components of the button's object and the bubble's first child.
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> speechBubbleText;

  bool IsRecording() const { return state_ == ButtonState::Selected; }
  ButtonState State() const { return state_; }

  void Initialize(RecordManager* manager);
  void SetState(ButtonState state);
  void StartRecordTimeIndicator(float seconds);
  void StopRecordTimeIndicator();
  // The manager's target text into the bubble.
  void SettingRecord();
  void ResetRecordButton();
  void SetInteractable(bool on);
  void AddListener(std::function<void()> action);

 private:
  Engine::Routine RecordTimeIndicator(float seconds);

  Engine::Ref<RecordManager> manager_;
  ButtonState state_ = ButtonState::None;
  Engine::RoutineHandle indicator_;
};

}  // namespace Speaking
