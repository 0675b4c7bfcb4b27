#include "engine/sound/PlayButtonSound.h"

#include "engine/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

void PlayButtonSound::PlaySound() { SoundManager::PlayOneShot(audioClip, volume, 0); }

void PlayButtonSound::Start() {
  if (!audioClip) return;
  onObject_ = gameObject();
  Engine::Ref<PlayButtonSound> self = this;
  auto play = [self] {
    if (self) self->PlaySound();
  };
  if (btnEvent == ButtonEvent::OnClick) {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(play);
    if (auto* toggle = GetComponent<Engine::Toggle>())
      toggle->onValueChanged.AddListener([play](bool) { play(); });
    return;
  }
  auto* trigger = gameObject()->AddComponent<Engine::EventTrigger>();
  trigger_ = trigger;
  auto type = btnEvent == ButtonEvent::OnDown ? Engine::EventTriggerType::PointerDown
                                              : Engine::EventTriggerType::PointerUp;
  trigger->Add(type, [play](Engine::BaseEventData&) { play(); });
  pointer_ = static_cast<int>(trigger->triggers.size()) - 1;
}
