#pragma once
// The play toggle of one recorded clip on a view's audio source: on plays the clip from its start,
// or resumes where it was paused; off pauses it. While it plays, a routine of the view follows the
// time (and fills the waveform image, when there is one); at the end the time goes back to the
// start and the toggle turns off.
#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Image;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

class ClipPlayback {
 public:
  // Seconds played of the clip; 0 when stopped at its end or not started.
  float CurrentTime() const { return currentTime; }
  void Rewind() { currentTime = 0; }
  // Nothing without a source, when the source already is in that state, or for on without a clip.
  // Off stops every routine of `view`.
  void SetState(Engine::MonoBehaviour& view, Engine::AudioSource* source, Engine::Toggle* toggle,
                Engine::Image* fill, bool on, const std::shared_ptr<Engine::AudioClip>& clip);

 private:
  Engine::Routine Progress(Engine::Ref<Engine::Toggle> toggle, Engine::Ref<Engine::Image> fill,
                           float playTime);

  float currentTime = 0;
};

}  // namespace VazDashboard
