/*
 * Settles the button's exercise id at start-up and hooks its click. A click stops all sound, sets
 * the session flags, and then either announces a song's id or opens the exercise with an empty
 * page id.
 */
#include "lessons/launch/SetupExericeseInfo.h"

#include <charconv>

#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LearningEvents.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace Lessons {

void SetupExericeseInfo::Start() {
  // An id set beforehand wins; only 0 falls back to the first child's name.
  if (exerciseID_ == 0 && transform()->childCount() > 0) {
    const std::string& name = transform()->GetChild(0)->gameObject()->name();
    int id = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number: "501" is taken, "501a" leaves the id at 0.
    if (ec == std::errc() && end == name.data() + name.size()) exerciseID_ = id;
  }
  Debug::Log("exercise button id : " + std::to_string(exerciseID_));
  if (auto* button = GetComponent<Engine::Button>()) {
    // The listener can outlive this component, so the reference is tested on each click.
    Engine::Ref<SetupExericeseInfo> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void SetupExericeseInfo::OnClick() {
  SoundManager::AllStop();
  SequenceManager::SetShowStart(true);
  LearningEvents::SetLogEnabled(false);
  if (exerciseType == ExerciseType::song) {
    LearningEvents::SetSongExerciseId(exerciseID_);
    return;
  }
  ExerciseLaunch::Open(ExerciseOfPage(std::string(), exerciseType, exerciseID_, 1));
}

}  // namespace Lessons
