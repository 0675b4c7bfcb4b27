#pragma once
// One question of consonant and short-vowel sounds: the asked letter and three wrong ones on the
// four characters (in new skins each time), their appearance and talk, the idle tutorial (the hand
// from the right character to the seat) and the idle hint.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/PromptCount.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelData.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelFennix.h"
#include "platform/anim/Animator.h"

class ConsonantsAndShortVowelQuestion : public Engine::MonoBehaviour {
 public:
  using TimerState = std::function<void(bool)>;

  // Set in the scene.
  std::vector<Engine::Ref<ConsonantsAndShortVowelFennix>> fennixs;
  Engine::Ref<Engine::Animator> tutorialHand;
  Engine::Vector3 seatPos;

  ConsonantsAndShortVowelData* dataManager = nullptr;
  std::vector<int> fennixIndex{0, 1, 2, 3};
  ConsonantsAndShortVowelData::Letter currentQuestion;
  Engine::Vector3 currentQuestionPos;
  Activities::PromptCount affordanceCount;

  // The four letters on the characters, in character order.
  const std::vector<std::string>& Letters() const { return letters_; }
  // Appearing and talking are over: the characters take input.
  bool Ready() const { return ready_; }

  void OnPlayStart(int index, TimerState onTimerState);
  void Exit(float duration);
  void Affordance();
  void TutorialPlay();
  void OnEnableDragHandlers(bool enable, const std::string& skinName);
  // Whether `letter` may join `list` as a choice: not the same letter, and not c with k.
  static bool CheckDuplicateException(const std::vector<ConsonantsAndShortVowelData::Letter>& list,
                                      const std::string& letter);

 private:
  Engine::Routine Appear();
  Engine::Routine AffordanceFlow();
  Engine::Routine TutorialFlow();

  TimerState onTimerState;
  std::vector<std::string> letters_;
  bool ready_ = false;
  bool isTutorialAudioPlaying = true;
  bool isTutorialAniPlaying = true;
};
