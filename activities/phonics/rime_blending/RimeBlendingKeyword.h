#pragma once
// The whole word of rime blending, shown at the end of a question; at the end of its show
// animation (OnFinishShowAni) it says the word and then completes the question.
#include <functional>
#include <memory>
#include <string>

#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

class RimeBlendingKeyword : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Animator> keywordTextAnim;

  Engine::Ref<Engine::Animator> keywordAnim;
  std::shared_ptr<RimeBlendingDataManager> dataManager;
  std::string letter;
  std::string letterSound;
  RimeBlendingManager::DimmedAction onDimmed;
  std::function<void()> onComplete;
  bool isShow = false;

  void Init(std::shared_ptr<RimeBlendingDataManager> dataManager, int currIdx,
            RimeBlendingManager::DimmedAction onDimmed, std::function<void()> onPlayResultComplete);
  void Show();
  void Hide();
  bool IsShow() const { return isShow; }
  void OnFinishShowAni();

 protected:
  void Awake() override;
};
