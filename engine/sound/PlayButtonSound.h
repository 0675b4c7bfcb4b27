#pragma once
// Plays a clip once on sound channel 0 when its object's button is clicked or toggle changes
// (OnClick), or when a pointer goes down or up on it (OnDown, OnUp). Wired when it starts, so the
// clip and the event may be set after it is added.
#include <memory>

#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

class PlayButtonSound : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(ButtonEvent, int, OnClick = 0, OnDown = 1, OnUp = 2)

  std::shared_ptr<Engine::AudioClip> audioClip;
  float volume = 1.0f;
  ButtonEvent btnEvent = ButtonEvent::OnClick;

  float Volume() const { return volume; }
  void SetVolume(float value) { volume = value; }

  // The clip once on channel 0 at `volume`.
  void PlaySound();

  Engine::GameObject* onObject() const { return onObject_.Get(); }
  // The pointer-event component added for OnDown / OnUp, and the index of its entry.
  Engine::EventTrigger* trigger() const { return trigger_.Get(); }
  int pointer() const { return pointer_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::GameObject> onObject_;
  Engine::Ref<Engine::EventTrigger> trigger_;
  int pointer_ = -1;
};
