#include "engine/SelfPlaySound.h"

#include "engine/Debug.h"
#include "engine/EngineExtension.h"
#include "engine/Resources.h"
#include "platform/assets/AudioClip.h"

void SelfPlaySound::Start() { StartRoutine(PlaySound()); }

Engine::Routine SelfPlaySound::PlaySound() {
  if (startDelayTime > 0) co_await Engine::WaitForSeconds(startDelayTime);
  if (path.empty()) co_return;
  auto clip = Resources::Load<Engine::AudioClip>(path);
  if (!clip) Debug::LogErrorFormat("not found AudioClip : {0}", path);
  if (oneShot)
    EngineExtension::PlayOneShotSound(clip, index);
  else
    EngineExtension::PlaySound(clip, loop, index);
}
