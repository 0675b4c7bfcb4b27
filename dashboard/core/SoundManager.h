#pragma once
// The dashboard's button sounds: one sound manager in the dashboard's template plays clips once
// over each other on its audio source; a button sound next to a button or toggle plays its clip
// on each click or change.
#include <memory>

#include "platform/assets/AudioClip.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class AudioSource;
}

namespace VazDashboard::CommonSound {

class SoundManager : public Engine::MonoBehaviour {
 public:
  static SoundManager* instance() { return instance_->Get(); }
  Engine::AudioSource* audiosource() const { return audiosource_.Get(); }
  // Once on the instance's source; nothing when there is no instance.
  static void PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip);

 protected:
  void Awake() override;

 private:
  static Engine::PerWorld<Engine::Ref<SoundManager>> instance_;
  Engine::Ref<Engine::AudioSource> audiosource_;
};

}  // namespace VazDashboard::CommonSound
