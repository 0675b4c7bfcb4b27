#pragma once
// The building of syllable segmenting: it moves between floors (the next floor of round 0, the
// main floor of round 1, the next floor of round 2) and hands each step of a word to the current
// floor. Its door animation calls OpenDoor when the door is open.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/Routine.h"

namespace SegmentSyllables {

class SegmentSyllablesManager;
class SegmentSyllablesFloor;

class SegmentSyllablesPanel : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::GameObject> firstFloor;
  std::vector<Engine::Ref<SegmentSyllablesFloor>> mainFloors;
  std::vector<Engine::Ref<SegmentSyllablesFloor>> nextFloors;

  Engine::Ref<SegmentSyllablesManager> manager;
  bool IsOpenDoor = false;
  Engine::Ref<Engine::Animator> animator;
  int mainIndex = 0;
  int nextIndex = 0;

  SegmentSyllablesFloor* CurrentFloor() const { return currentFloor_.Get(); }
  // The floors that rounds 0, 1 and 2 enter, from the start values; none where missing.
  std::vector<SegmentSyllablesFloor*> FloorsInPlay() const;

  Engine::Routine EnterFloor(int round);
  // Lays out the current round's word on the current floor, with a distractor for two and three syllables.
  void CreateQuiz();
  Engine::Routine ShowQuiz();
  Engine::Routine Feedback();
  Engine::Routine Reset();
  Engine::Routine TutorialFlow();
  Engine::Routine AffordanceFlow();
  void SetEnableTouchButton(bool enable, bool allButtons);
  void SetEnableTouchSign(bool enable, bool allButtons);
  void OpenDoor() { IsOpenDoor = true; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<SegmentSyllablesFloor> currentFloor_;
};

}  // namespace SegmentSyllables
