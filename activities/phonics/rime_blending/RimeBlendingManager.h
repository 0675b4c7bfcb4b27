#pragma once
// Rime blending: each question shows a word's picture and its onset and rime in two slots, one
// of them blank; the child drags the letter block that completes the word into the blank. Both
// parts and then the whole word are spoken, and after `questionCount` words the outro runs. The
// scene also plays on its own (without the root object): it then loads the master data itself.
#include <memory>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "activities/phonics/rime_blending/RimeBlendingDataManager.h"
#include "platform/anim/Animator.h"

class RimeBlendingKeywordImg;
class RimeBlendingLetter;
class RimeBlendingKeyword;
class RimeBlendingExamplesManager;

class RimeBlendingManager : public Activities::ActivityManager<RimeBlendingManager> {
 public:
  static constexpr const char* kSceneName = "Rhyme01_OnsetRimeBlending_scene";
  static constexpr const char* kSoundFolder = "Sounds_rhyme_on_rime_blending";

  // Which slot is blank, and a slot's kind.
  enum class RIMEBLENDING_CORRECT_TYPE { NONE = -1, ONSET = 0, RIME = 1, MAX_COUNT = 2 };
  using DimmedAction = std::function<void(bool, bool, bool, bool)>;

  RimeBlendingManager() : ActivityManager(kSoundFolder, "RimeBlending") {}

  // Set in the scene (`exerciseID` too: the row played without the root object).
  Engine::Ref<RimeBlendingKeywordImg> keywordImage;
  std::vector<Engine::Ref<RimeBlendingLetter>> letters;
  Engine::Ref<RimeBlendingKeyword> keyword;
  Engine::Ref<RimeBlendingExamplesManager> examplesManager;
  Engine::Ref<Engine::Animator> tutorialHand;
  int questionCount = 5;

  std::shared_ptr<RimeBlendingDataManager> dataManager;
  RIMEBLENDING_CORRECT_TYPE currentCorrectType = RIMEBLENDING_CORRECT_TYPE::NONE;
  std::vector<int> randomIdxList;
  Activities::RoundCounter currentIndex;
  // Counted once the hint has been said.
  Activities::PromptCount affordanceSfxCount{Activities::PromptCount::Counts::Spoken};

  void OnObjectDimmed(bool isKeywordImgDimm, bool isOnsetDimm, bool isRimeDimm, bool isExampleDimm);
  DimmedAction Dimmed();
  void OnInteractable(bool interactable);
  void OnResult();
  void OnResultComplete();
  void TutorialPlay();
  void AffordancePlay();
  void OnBackButtonClicked() { OnClickBackButton(); }
  // The current question's word index.
  int CurrentWord() const;
  bool finished() const { return finished_; }
  bool answering() const { return answering_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow();
  Engine::Routine RoundsFlow();
  Engine::Routine QuestionFlow();
  Engine::Routine ResultFlow();
  Engine::Routine TutorialFlow();
  Engine::Routine AffordanceFlow();
  Engine::Routine NextQuestion();

  bool finished_ = false;
  bool answering_ = false;
  bool answered_ = false;
  bool spelled_ = false;
};
