#pragma once
// One bottom train of rhyme detection, one per round: it brings three characters with the round's
// choices, presents them, gives the idle prompts and the hand demonstration, and leaves. Its leave
// animation calls DoneTrainOut at its end. Its parts are found at creation, so a copy finds its
// own: the characters below it and the hand "TutorialHand".
#include <vector>

#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "platform/anim/Animator.h"

namespace RhymeDetection {

class DetectionBottomTrain : public Engine::MonoBehaviour {
 public:
  static constexpr int kFennixCount = 3;

  std::vector<Engine::Ref<DetectionFennix>> fennixs;
  Engine::Ref<Engine::Animator> tutorialHand;
  Engine::Ref<Engine::Animator> Animator;
  bool TrainOut = false;
  // Handed by the game as it wakes.
  Engine::Ref<DetectionManager> manager;

  Engine::Routine CreateQuiz(std::vector<KeywordData> choiceList);
  Engine::Routine MoveFennixs(bool forceMove);
  // The character says its word; `after` seconds more once it is back to idle.
  Engine::Routine PlaySound(DetectionFennix* fennix, float after = 0.5f);
  Engine::Routine PlayAllSound();
  // With a character: it gets `enabled`, the others the opposite; without: all three.
  void SetCollider(bool enabled, DetectionFennix* fennix = nullptr);
  void SetFennixAnimationBool(bool value);
  void SetTireAnimationTrigger(const char* trigger);
  DetectionFennix* SearchAnswerFennix() const;
  void StartTutorial();
  void StartAffordance();
  void DoneTrainOut() { TrainOut = true; }
  std::vector<std::string> Keywords() const;

 protected:
  void Awake() override;

 private:
  Engine::Routine TutorialFlow();
  Engine::Routine AffordanceFlow();
};

}  // namespace RhymeDetection
