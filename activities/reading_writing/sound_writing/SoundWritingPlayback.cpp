/*
 * Plays one-shot sounds from the activity's bundle and tells whether the pointer was pressed in
 * this frame.
 */
#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"

#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/input/Input.h"

namespace SoundWriting {

// A negative channel means one picked by FindIndex; 0 and above are used as given.
void PlayOnce(const std::string& sound, std::function<void()> onComplete, int channel) {
  if (sound.empty()) {
    if (onComplete) onComplete();
    return;
  }
  EngineExtension::PlayOneShotSound(sound, SoundWritingDataInfo::soundFileBundleName,
                                    channel < 0 ? SoundManager::FindIndex() : channel, std::move(onComplete));
}

bool PressedThisFrame() { return Engine::Input::GetMouseButtonDown(0); }

}  // namespace SoundWriting
