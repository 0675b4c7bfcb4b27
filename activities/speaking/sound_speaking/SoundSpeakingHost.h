#pragma once
// What the steps and blocks of sound speaking ask of the game: the exercise it plays, the runner
// of their timed calls, and the answer records. The game hands itself to its steps and to step 1's
// blocks as it wakes; the blocks hand it on to each block they open.
#include "activities/common/PartHost.h"
#include "activities/speaking/sound_speaking/SoundSpeakDataCollection.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/scene/GameObject.h"

namespace SoundSpeaking {

class SoundSpeakingHost {
 public:
  virtual ~SoundSpeakingHost() = default;

  virtual const Lessons::ExerciseLaunch& launch() const = 0;
  // Runs the steps' waits and routines on, and keeps them running while a step's objects are
  // hidden (a routine on a hidden object would stop).
  virtual Engine::MonoBehaviour* Routines() const = 0;
  // Step 1's record store.
  virtual SoundSpeakDataCollection& Records() = 0;
};

using Host = Activities::PartHost<SoundSpeakingHost>;

}  // namespace SoundSpeaking
