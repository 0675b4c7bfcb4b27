#pragma once
// The parent of every picture piece: draws each round's choices, runs the tutorial hand and the
// idle hint, and switches touch on and off for all pieces together.
#include <map>
#include <vector>

#include "activities/common/PromptCount.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "platform/anim/Animator.h"

namespace PhonemeIdentity {

class PhonemeIdentityPotion;

class PhonemeIdentityPotionGroup : public Engine::MonoBehaviour {
 public:
  using Pool = std::vector<PhonemeIdentityPotionInfo>;
  using WrongPool = std::map<int, Pool>;

  Engine::Ref<Engine::GameObject> tutoHand;
  Engine::Ref<Engine::Animator> tutoHandAnimator;
  Engine::Ref<Engine::Animator> animator;
  std::vector<Engine::Ref<PhonemeIdentityPotion>> potions;
  std::vector<PhonemeIdentityPotionInfo> choiceIdxList;
  Activities::PromptCount affordanceCount{Activities::PromptCount::Counts::Spoken};

  Engine::Routine InitializePotions(const Pool& answerPool, const WrongPool& wrongPool);
  void SetChoiceList(const Pool& answerPool, const WrongPool& wrongPool);
  Engine::Routine TutorialFlow();
  Engine::Routine AffordanceFlow();
  std::vector<std::string> CurrentPotionsKeyword() const;
  // Every piece records its home (the end of the appearing animation calls it).
  void SetPotionPos();
  void SetAniTrigger(const char* trigger);
  void SetAnimatorEnabled(bool enabled);
  void SetAbleTouch(bool enable, const PhonemeIdentityPotion* except = nullptr);
  void SetActivePotions(bool enable);
  // The game, handed by the game as it wakes.
  void SetManager(PhonemeIdentityManager* game) { manager_ = game; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<PhonemeIdentityManager> manager_;
};

}  // namespace PhonemeIdentity
