#include "engine/sound/SelfPlaySound.h"

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/AudioClip.h"

void SelfPlaySound::Start() { StartRoutine(PlaySound()); }

Engine::Routine SelfPlaySound::PlaySound() {
  if (startDelayTime > 0) co_await Engine::WaitForSeconds(startDelayTime);
  if (path.empty()) co_return;
  auto clip = Resources::Load<Engine::AudioClip>(path);
  if (!clip) Debug::LogErrorFormat("not found AudioClip : {0}", path);
  if (oneShot) {
    SoundManager::PlayOneShot(std::move(clip), 1.0f, index);
  } else if (clip && SoundManager::IsReady()) {
    SoundManager::Stop(index);
    SoundManager::Play(std::move(clip), loop, 1.0f, index);
  }
}
