/*
 * Plays, pauses and resumes a clip from a toggle while a per-frame routine fills an image with the
 * progress. The stored currentTime links the two: zero means start afresh, anything else means
 * resume.
 */
#include "dashboard/analysis/speech/ClipPlayback.h"

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

void ClipPlayback::SetState(Engine::MonoBehaviour& view, Engine::AudioSource* source, Engine::Toggle* toggle,
                            Engine::Image* fill, bool on, const std::shared_ptr<Engine::AudioClip>& clip) {
  // Also stops the toggle reset at the end of Progress from pausing a source that has already
  // finished.
  if (!source || source->isPlaying() == on) return;
  if (on) {
    if (!clip) return;
    if (currentTime == 0) {
      source->clip = clip;
      source->Play();
    } else {
      source->UnPause();
    }
    view.StartRoutine(
        Progress(Engine::Ref<Engine::Toggle>(toggle), Engine::Ref<Engine::Image>(fill), clip->length()));
  } else {
    source->Pause();
    // Stops every routine running on this view, not just the progress one; currentTime keeps its
    // value for the resume.
    view.StopAllRoutines();
  }
}

Engine::Routine ClipPlayback::Progress(Engine::Ref<Engine::Toggle> toggle, Engine::Ref<Engine::Image> fill,
                                       float playTime) {
  float timer = currentTime;
  while (timer <= playTime) {
    timer += Engine::Time::deltaTime();
    currentTime = timer;
    // With a 2 second clip and timer at 0.5 the fill is 0.25; a clip of zero length shows as full
    // instead of dividing by zero.
    if (fill) fill->SetFillAmount(playTime > 0 ? timer / playTime : 1.0f);
    co_await Engine::NextFrame();
  }
  if (fill) fill->SetFillAmount(0);
  // Cleared before the toggle is switched off, so a handler reacting to that already finds the
  // clip rewound.
  currentTime = 0;
  if (toggle) toggle->SetIsOn(false);
}

}  // namespace VazDashboard
