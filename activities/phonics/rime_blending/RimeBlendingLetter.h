#pragma once
// One slot of rime blending (the onset or the rime of the word): blank when it is the question,
// else showing its part. A block dropped on the blank is judged and recorded here; the slot's
// show and hide animations call OnFinishShowAni and OnFinishHideAni at their ends, which carry
// the rejection of a wrong block and the completion of a right one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/phonics/rime_blending/RimeBlendingLetterFaces.h"
#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "platform/anim/ParticleSystem.h"

class RimeBlendingExample;

class RimeBlendingLetter : public Engine::MonoBehaviour {
 public:
  using CorrectType = RimeBlendingManager::RIMEBLENDING_CORRECT_TYPE;
  enum class Rime_Letter_State {
    NONE = -1,
    State_Blank = 0,
    State_Exam = 1,
    State_Correct = 2,
    State_Wrong = 3
  };
  enum class PARTICLE_TYPE { TYPE_CORRECT = 0, TYPE_WRONG = 1 };

  // Set in the scene.
  Engine::Ref<RimeBlendingLetterBlank> blankObj;
  Engine::Ref<RimeBlendingLetterCorrect> correctObj;
  Engine::Ref<RimeBlendingLetterWrong> wrongObj;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;

  Engine::Ref<Engine::Animator> letterAnim;
  CorrectType letterType = CorrectType::NONE;
  std::shared_ptr<RimeBlendingDataManager> dataManager;
  Engine::Ref<RimeBlendingExample> compareExam;
  Rime_Letter_State rimeLetterState = Rime_Letter_State::NONE;
  std::string correctLetter;
  std::string correctLetterSound;
  bool isQuestion = false;
  bool isCorrect = false;
  RimeBlendingManager::DimmedAction onDimmed;
  std::function<void()> onComplete;
  std::function<void()> onResultPlaySoundComplete;

  void Init(std::shared_ptr<RimeBlendingDataManager> dataManager, int currIdx, CorrectType type,
            bool isQuestion, RimeBlendingManager::DimmedAction onDimmed, std::function<void()> onComplete);
  void Show();
  void Hide();
  // True when the block is this slot's right part; either way one learning record.
  bool OnMatched(RimeBlendingExample* compareExam);
  void OnResultPlaySoundLetter(std::function<void()> onComplete);
  void OnDimmed(bool isDimm);
  void OnFinishShowAni();
  void OnFinishHideAni();
  bool IsBlank() const { return rimeLetterState == Rime_Letter_State::State_Blank; }
  const std::string& letter() const { return correctLetter; }

 protected:
  void Awake() override;

 private:
  void DimmedEvent(bool isDimm);
  std::function<void(bool)> DimmedEventCallback();
  Engine::ParticleSystem* Particle(PARTICLE_TYPE type) const;
};
