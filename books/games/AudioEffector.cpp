/*
 * A press runs from a toggle to the panel and back. Pointer down stores the pressed effect in a
 * value the toggles share, the toggle's value change then calls the panel, and the panel moves the
 * mixer and hands its subscribers a callback that switches the toggle off. Initialize drops the
 * subscribers, so they have to be added after it. Update runs apart from this and counts idle
 * time.
 */
#include "books/games/AudioEffector.h"

#include "books/games/BookGameRecording.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"

namespace VeskBook2::Game {

namespace {

bool ScreenTouched() {
  return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0) ||
         Engine::Input::GetMouseButton(1) || Engine::Input::GetMouseButton(2);
}

}  // namespace

Engine::PerWorld<EffectType> AudioEffectToggle::pointedEffectType_{EffectType::None};

void AudioEffector::Awake() {
  prefab_ = GetComponentInParent<BookGameRecordingPrefab>(true);
  if (!prefab_) prefab_ = Engine::FindObjectOfType<BookGameRecordingPrefab>(true);
  if (!group) return;
  // A copied panel's group still lists the template's toggles, and its toggles the template's
  // group: both are tied to this copy again.
  for (auto& listed : std::vector<Engine::Ref<Engine::Toggle>>(group->toggles()))
    if (auto* toggle = listed.Get(); toggle && !toggle->transform()->IsChildOf(transform()))
      group->UnregisterToggle(toggle);
  for (auto& toggle : toggles)
    if (auto* t = toggle ? toggle->GetComponent<Engine::Toggle>() : nullptr) t->SetGroup(group.Get());
}

void AudioEffector::Initialize() {
  onChangeEffect_.clear();
  for (auto& toggle : toggles)
    if (toggle && toggle->Toggle()) toggle->Toggle()->SetIsOnWithoutNotify(false);
  isPanelOpened_ = false;
}

void AudioEffector::SetTogglesInteractable(bool on) {
  for (auto& toggle : toggles)
    if (toggle && toggle->Toggle()) toggle->Toggle()->SetInteractable(on);
}

// A request for the state the panel is already in does nothing, so the animator gets no second
// trigger. Opening clears the toggles without notification, since a notified change could start a
// replay.
void AudioEffector::SlidePanel(bool open) {
  if (toggles.empty() || open == isPanelOpened_) return;
  isPanelOpened_ = open;
  if (open)
    for (auto& toggle : toggles)
      if (toggle && toggle->Toggle()) toggle->Toggle()->SetIsOnWithoutNotify(false);
  SetTogglesInteractable(open);
  if (animator) animator->SetTrigger(open ? "Open" : "Close");
}

void AudioEffector::OnEffectChanged(EffectType effect, std::function<void()> onComplete) {
  auto index = static_cast<size_t>(effect);
  if (index < snapshots.size() && snapshots[index]) snapshots[index]->TransitionTo(TransitionSeconds);
  // A handler may subscribe or clear while it runs.
  auto handlers = onChangeEffect_;
  for (auto& handler : handlers)
    if (handler) handler(onComplete);
}

void AudioEffector::Update() {
  if (!isPanelOpened_ || ScreenTouched()) {
    hintTimer_ = 0;
    return;
  }
  hintTimer_ += Engine::Time::deltaTime();
  if (hintTimer_ <= HintDelay) return;
  hintTimer_ = 0;
  if (prefab_) {
    // With no touch the first three hints, at about 7, 14 and 21 seconds, are spoken. Initialize
    // leaves the count alone, so reopening the panel doesn't bring the narration back.
    if (hintCount_ < NarrationHints) {
      ++hintCount_;
      PlayRecordingSound(prefab_->Narration(NarrationClip::PlayYourVoiceAndChangeIt));
    } else {
      PlayRecordingSound(prefab_->Effect(SfxClip::Affordance));
    }
  }
  if (animator) animator->SetTrigger("Affordance");
}

void AudioEffectToggle::Awake() {
  toggle_ = GetComponent<Engine::Toggle>();
  panel_ = GetComponentInParent<AudioEffector>(true);
  *pointedEffectType_ = EffectType::None;
  if (toggle_) {
    Engine::Ref<AudioEffectToggle> self = this;
    toggle_->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnValueChanged(on);
    });
  }
}

void AudioEffectToggle::OnPointerDown(Engine::PointerEventData&) { *pointedEffectType_ = effectType; }

// With Chipmunk on and Monster pressed, the shared value is already Monster, so Chipmunk's off
// event returns and Monster's on event reaches the panel.
void AudioEffectToggle::OnValueChanged(bool on) {
  Engine::Ref<AudioEffectToggle> self = this;
  auto complete = [self] {
    if (self) self->OnComplete();
  };
  if (on) {
    if (panel_) panel_->OnEffectChanged(effectType, complete);
    return;
  }
  // Another toggle of the group took over.
  if (effectType != *pointedEffectType_) return;
  // The toggle that was on, pressed again: it stays on and its effect plays again.
  if (toggle_) toggle_->SetIsOnWithoutNotify(true);
  if (panel_) panel_->OnEffectChanged(effectType, complete);
}

// A completion that arrives after another toggle was pressed is ignored. Notification is left out
// because OnValueChanged would take the switch-off for a second press and replay the effect.
void AudioEffectToggle::OnComplete() {
  if (effectType == *pointedEffectType_ && toggle_) toggle_->SetIsOnWithoutNotify(false);
}

}  // namespace VeskBook2::Game
