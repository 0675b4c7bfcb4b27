/*
 * Shows a recording state through an animator trigger, a speech bubble and a time indicator.
 * Initialize comes first: it finds the missing components and stores the manager that later calls
 * read. Selecting the button starts a routine that fills the indicator and plays the particles by
 * voice level, frame by frame.
 */
#include "activities/common/recorder/RecordButton.h"

#include "activities/common/recorder/RecordManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Speaking {

void RecordButton::Initialize(RecordManager* manager) {
  if (!button) button = GetComponent<Engine::Button>();
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!speechBubbleText && speechBubble && speechBubble->transform()->childCount() > 0)
    speechBubbleText = speechBubble->transform()->GetChild(0)->GetComponent<Engine::Text>();
  manager_ = manager;
  // Comes after the manager is stored, because the Normal branch reads its EnterRecord.
  SetState(ButtonState::Normal);
}

void RecordButton::SetState(ButtonState state) {
  // Leaves before the state is stored, so without an animator IsRecording stays false.
  if (!animator) return;
  state_ = state;
  animator->SetTrigger(Engine::EnumName(state));
  if (state == ButtonState::Selected) {
    if (speechBubble) speechBubble->SetActive(true);
    StartRecordTimeIndicator(RecordManager::RecordTime);
  } else if (state == ButtonState::Normal && manager_ && manager_->EnterRecord) {
    StopRecordTimeIndicator();
  }
}

void RecordButton::StartRecordTimeIndicator(float seconds) {
  // The earlier routine has to end first, or two would write the same fill.
  if (indicator_) StopRoutine(indicator_);
  indicator_ = StartRoutine(RecordTimeIndicator(seconds));
}

void RecordButton::StopRecordTimeIndicator() {
  if (indicator_) StopRoutine(indicator_);
  // A stopped routine never reaches its own final reset, so the fill is cleared here.
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

Engine::Routine RecordButton::RecordTimeIndicator(float seconds) {
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
  float elapsed = 0;
  while (elapsed < seconds && recordingTimeIndicatorImage) {
    // After 2 of 5 seconds the fill is 0.4. Zero seconds never enters the loop, so nothing is
    // divided by zero.
    recordingTimeIndicatorImage->SetFillAmount(elapsed / seconds);
    bool loud = manager_ && manager_->VoiceLevel() > 0.01f;
    for (auto& p : particles) {
      if (!p) continue;
      if (loud)
        p->Play(true);
      else
        p->Stop(true);
    }
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

void RecordButton::SettingRecord() {
  if (speechBubbleText && manager_) speechBubbleText->SetText(manager_->RecordText());
}

void RecordButton::ResetRecordButton() {
  if (speechBubbleText) speechBubbleText->SetText("");
  if (speechBubble) speechBubble->SetActive(false);
}

void RecordButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
}

void RecordButton::AddListener(std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace Speaking
