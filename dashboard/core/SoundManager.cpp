/*
 * Buttons and toggles get listeners that play their clip through the world's one sound manager.
 * The manager is looked up at each play, so it may awake after the buttons do.
 */
#include "dashboard/core/SoundManager.h"

#include "dashboard/core/CommonButtonSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard::CommonSound {

Engine::PerWorld<Engine::Ref<SoundManager>> SoundManager::instance_;

// If a second manager awakes in the same world, it replaces the first.
void SoundManager::Awake() {
  *instance_ = this;
  audiosource_ = GetComponent<Engine::AudioSource>();
}

void SoundManager::PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip) {
  auto* manager = instance();
  if (!manager || !manager->audiosource() || !clip) return;
  manager->audiosource()->PlayOneShot(clip);
}

void CommonButtonSound::Awake() {
  if (!audioClip) return;
  // The listeners capture this copy, so they keep the clip without referring to the component.
  auto clip = audioClip;
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([clip] { SoundManager::PlayOneShot(clip); });
  if (auto* toggle = GetComponent<Engine::Toggle>())
    toggle->onValueChanged.AddListener([clip](bool) { SoundManager::PlayOneShot(clip); });
}

}  // namespace VazDashboard::CommonSound
