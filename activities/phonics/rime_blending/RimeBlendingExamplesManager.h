#pragma once
// The row of letter blocks of rime blending: the blank part of the question's word among wrong
// parts of the same kind from the row's pool, in random order. Its show and hide animations call
// OnFinishShowAni and OnFinishHideAni at their ends.
#include <memory>
#include <string>
#include <vector>

#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "platform/anim/Animator.h"

class RimeBlendingExample;

class RimeBlendingExamplesManager : public Engine::MonoBehaviour {
 public:
  using CorrectType = RimeBlendingManager::RIMEBLENDING_CORRECT_TYPE;

  // Set in the scene.
  std::vector<Engine::Ref<RimeBlendingExample>> examples;
  Engine::Ref<Engine::Animator> examplesAnim;
  int noneCorrectExamCount = 3;

  std::shared_ptr<RimeBlendingDataManager> dataManager;
  int currIndex = 0;
  CorrectType correctType = CorrectType::NONE;
  std::vector<std::string> letterList;
  std::vector<std::string> letterSoundList;
  std::vector<int> examplesIndexList;
  RimeBlendingManager::DimmedAction onDimmed;

  void Open(std::shared_ptr<RimeBlendingDataManager> dataManager, int currIndex, CorrectType correctType,
            RimeBlendingManager::DimmedAction onDimmed);
  void Show();
  void Hide();
  void ResetAni();
  void OnInteractable(bool interactable);
  void OnDimmed(bool isDimm);
  void OnAffordance();
  Engine::Vector3 GetRandomBlockPos();
  void OnFinishShowAni();
  void OnFinishHideAni();

 protected:
  void Awake() override;

 private:
  void Play(const char* trigger);
};
