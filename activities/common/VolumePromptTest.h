#pragma once
// The volume prompt in an activity's scene test: the test registers the message box's scene, and
// AnswerVolumePrompt presses the prompt's button once it shows.
#include "activities/common/ActivitySceneTest.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace ActivityTest {

inline void RegisterMessageBox() {
  Engine::SceneManager::RegisterScene(MessageBoxPopup::kSceneName, &MessageBoxPopup::BuildScene);
}

// Steps until the prompt shows (within `seconds`) and presses its button; false when it never showed.
inline bool AnswerVolumePrompt(float seconds = 5) {
  if (!StepUntil([] { return MessageBoxPopup::IsShowing(); }, seconds)) return false;
  MessageBoxPopup::ClickYesButton();
  Engine::Runtime::Step(kFrame);
  return true;
}

}  // namespace ActivityTest
