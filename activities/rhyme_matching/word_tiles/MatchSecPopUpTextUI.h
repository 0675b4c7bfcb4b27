#pragma once
// The answer sounds of the word-tile play and its end check: 4 s after the last word is placed the
// manager finishes the game.
#include "activities/rhyme_matching/word_tiles/MatchSecCountUI.h"
#include "activities/rhyme_matching/word_tiles/MatchSecHost.h"
#include "platform/scene/GameObject.h"

namespace ExerciseMatchSec {

class MatchSecPopUpTextUI : public Engine::MonoBehaviour {
 public:
  static constexpr float finishDelay = 4;

  // Handed by the scene.
  Host host;
  Engine::Ref<MatchSecCountUI> counter;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine FinishCheck();
  int id_ = 0;
};

}  // namespace ExerciseMatchSec
