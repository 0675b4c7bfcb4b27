/*
 * Declares the picture button, which keeps the state of one click between its start and the end of
 * its sound. Two separate gates hold clicks back: the button's interactable state and isDimmed.
 */
#pragma once
// The word's picture of rime blending, a button that says the word again.
#include <functional>
#include <memory>
#include <string>

#include "activities/phonics/rime_blending/RimeBlendingManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class RimeBlendingKeywordImg : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> keywordImg;
  Engine::Ref<Engine::GameObject> dimmkeywordImg;
  Engine::Ref<Engine::Button> keywordButton;

  Engine::Ref<Engine::Animator> keywordImgAnim;
  std::shared_ptr<RimeBlendingDataManager> dataManager;
  // Index of the word in the keyword lists, as last given to Init.
  int currentIndex = 0;
  std::string keywordSound;
  // Also stops direct calls to OnClick, which the button's own state does not.
  bool isDimmed = false;
  RimeBlendingManager::DimmedAction onDimmed;
  // Used for one click, then moved out.
  std::function<void()> onClickComplete;

  void Init(std::shared_ptr<RimeBlendingDataManager> dataManager, int currIdx,
            RimeBlendingManager::DimmedAction onDimmed);
  void OnClick(std::function<void()> onComplete);
  void Show();
  void Hide();
  void OnActive(bool active) { gameObject()->SetActive(active); }
  void OnInteractable(bool interactable);
  void OnDimmed(bool isDimm);

 protected:
  void Awake() override;
};
