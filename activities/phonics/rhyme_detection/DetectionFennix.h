#pragma once
// One character of a bottom train with its word: child 0 is the figure that is dragged (with its
// hit area and animator), child 1 its tire. A press says the word; a drag of `DragDistance` or
// more makes the figure follow the finger; a release at the quiz car's blank answers, a release
// near the press point is a tap, anywhere else a wrong answer.
#include "activities/common/DragPiece.h"
#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"

namespace RhymeDetection {

class DetectionFennix : public Engine::MonoBehaviour {
 public:
  // World units.
  static constexpr float DragDistance = 0.6f;
  static constexpr float kBlankDistance = 0.5f;
  static constexpr float kFollowZ = 10;

  Engine::Ref<Engine::GameObject> Fennix;
  Engine::Ref<Engine::Collider> Collider;
  Engine::Ref<Engine::Animator> Animator;
  Engine::Ref<Engine::GameObject> Tire;
  Engine::Ref<Engine::Animator> TireAnimator;
  KeywordData Data;
  Engine::Vector3 originPos;
  Engine::Vector3 touchPos;
  bool isTouch = false;
  bool isDrag = false;
  Engine::Ref<Engine::GameObject> touchObj;

  Engine::Routine CreateQuiz(KeywordData data);
  void IsCorrect(bool isCorrect);
  Engine::Routine Move(bool isCorrect);
  // The right answer's celebration, played by the manager's round flow.
  Engine::Routine Correct();
  void SetAnimationTrigger(const char* trigger);
  void SetAnimatorBool(bool value);
  void SetTireAnimationTrigger(const char* trigger);
  void SetCollider(bool enabled);
  bool colliderEnabled() const;
  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPress();
  void OnTap();
  void OnRelease();
  Engine::Routine WrongFlow();
  DetectionBottomTrain* Train() const;

  Engine::Ref<DetectionManager> manager_;
  Engine::Ref<Activities::DragPiece> drag_;
};

}  // namespace RhymeDetection
