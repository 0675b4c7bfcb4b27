/*
 * Hooks both buttons to their handlers in Awake and lets a press through once. The done button
 * guards itself with value_ and then runs the callback given to SetAct. The back button uses the
 * Button's interactable state as its guard, and goes on to the scene change.
 */
#include "activities/reading_writing/trace_parts/TraceButtons.h"

#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/scene/Transform.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;

void TraceDoneButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<TraceDoneButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClickButton();
    });
  }
}

void TraceDoneButton::StartAnimation() {
  Engine::TweenScale(transform(), 1.0f, 1.0f).SetEase(Engine::Ease::OutElastic);
}

void TraceDoneButton::EndAnimation() {
  Engine::TweenScale(transform(), 0.0f, 0.75f).SetEase(Engine::Ease::InElastic);
}

void TraceDoneButton::OnClickButton() {
  if (!value_) return;
  // Cleared before act_ runs, so a callback that presses again returns at the test above.
  value_ = false;
  EndAnimation();
  if (act_) act_();
}

void TraceDoneButton::OnDestroy() { Engine::Tweens::Kill(transform()); }

void TraceBackButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<TraceBackButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->BackButtonClicked();
    });
  }
}

void TraceBackButton::BackButtonClicked() {
  auto* button = GetComponent<Engine::Button>();
  // The last line of this method turns interactable off; testing it here also covers calls that do
  // not come from a click.
  if (button && !button->interactable()) return;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  LessonRoot::BeforeSceneChange();
  if (button) button->SetInteractable(false);
}
