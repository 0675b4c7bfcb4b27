#pragma once
// Plays the dashboard's click sound when the button or toggle it sits on is pressed.
#include <memory>

#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"

namespace VazDashboard::CommonSound {

class CommonButtonSound : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::AudioClip> audioClip;

 protected:
  void Awake() override;
};

}  // namespace VazDashboard::CommonSound
