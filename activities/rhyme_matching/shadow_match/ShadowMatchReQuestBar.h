#pragma once
// The quest bar of the shadow-matching game: the three pictures of the current wall over their
// placeholders, the tutorial hand and the hint.
#include <string>
#include <vector>

#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

class ShadowMatchReQuestBar : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it wakes.
  ShadowMatchReParts host;
  std::vector<Engine::Ref<Engine::Image>> images;
  std::vector<Engine::Ref<Engine::Image>> blanks;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Animator> hands;

  void SetQuestBar(const std::string& assetPath, const std::vector<ShadowMatchReHelper::AnswerInfo>& answers);
  void Show(bool show);
  void Affordance();
  Engine::Routine Tutorial();
  Engine::Routine WaitAnsPlay(float wait);

 protected:
  void Awake() override;
};
