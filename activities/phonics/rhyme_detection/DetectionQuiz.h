#pragma once
// One quiz car of rhyme detection: the speaker button that says the question, the blank that the
// rhyming character is dropped into, the placeholder shown there and the effect of a right answer.
// Its parts are found by name, so a copy finds its own ("PlayBtn", "Blank", "BlankObj", "Center",
// "CorrectFX", and the roof's "QuestionCard"); both hit areas start off.
#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"

namespace RhymeDetection {

class DetectionWordSign;

class DetectionQuiz : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animatorQuiz;
  Engine::Ref<Engine::GameObject> playBtn;
  Engine::Ref<Engine::Collider> PlayBtnCollider;
  Engine::Ref<Engine::Animator> PlayBtnAnimator;
  Engine::Ref<Engine::ParticleSystem> correctFX;
  Engine::Ref<Engine::Transform> blank;
  Engine::Ref<Engine::Collider> BlankCollider;
  Engine::Ref<Engine::GameObject> blankObj;
  Engine::Ref<Engine::Transform> center;
  KeywordData Data;

  Engine::Routine CreateQuiz(KeywordData data);
  // The speaker button and the blank together.
  void SetCollider(bool enabled);
  bool touchable() const { return touchable_; }
  void SetAnimationTrigger(const char* trigger);
  void OnClickPlayBtn();

 protected:
  void Awake() override;

 private:
  bool touchable_ = false;
  // The card on the roof that shows the question's word ("QuestionCard"), when the car has one.
  Engine::Ref<DetectionWordSign> questionCard_;
};

// The speaker button's taps, sent to its car. A world object under a collider, not a UI button, so the
// kit's button binding does not take it.
class DetectionPlayBtn : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData&) override;
};

}  // namespace RhymeDetection
