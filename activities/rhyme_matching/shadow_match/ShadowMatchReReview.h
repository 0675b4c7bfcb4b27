#pragma once
// The review of the shadow-matching game: the six framed pictures offered one by one on a dark
// overlay; each tap reveals and says its word, and the last one leads to the outro.
#include <functional>
#include <string>
#include <vector>

#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

class ShadowMatchReReview : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it wakes.
  ShadowMatchReParts host;
  Engine::Ref<Engine::Transform> frontTr;
  Engine::Ref<Engine::GameObject> darkObject;
  // The review's wall of frames, shown when the review starts.
  Engine::Ref<Engine::GameObject> wall;
  // The six review frames laid out in the scene (children "frame" with "right_Text", "keyword",
  // "keyword_shadow", "dim_Text", and "frame_ef"; an animator with "show" and "right").
  std::vector<Engine::Ref<Engine::GameObject>> frames;
  // Makes a front copy of a review frame under its parent.
  std::function<Engine::GameObject*(Engine::Transform* parent, const Engine::GameObject* frame)> copyFrame;
  std::vector<Engine::Ref<Engine::GameObject>> frontFrames;
  std::vector<int> reviewSequence;
  int sequenceCount = 0;

  void SetReview(const std::string& assetPath, const std::vector<ShadowMatchReHelper::AnswerInfo>& answers);
  Engine::Routine StartReview();
  // The front copy on show, or none.
  Engine::GameObject* Shown() const;
  void ClickReviewIcon(int index);

 private:
  void Initialize();
  void ShowFrontFrameByIndex(int index);
  void ShowNextReviewIcon();
  bool CheckAllReview() const { return sequenceCount >= static_cast<int>(reviewSequence.size()); }
  Engine::Routine AfterTap();

  int shown_ = -1;
  std::vector<std::string> pictureNames_;
};
