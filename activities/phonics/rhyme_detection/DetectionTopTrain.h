#pragma once
// The top train of rhyme detection: a locomotive and one quiz car per round, copied from the first
// car at start. Each round it drives along its own x axis until the current car's centre has
// reached the middle of the screen.
#include <vector>

#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "platform/anim/Animator.h"

namespace RhymeDetection {

class DetectionTopTrain : public Engine::MonoBehaviour {
 public:
  static constexpr float kSpeed = 2.5f;

  // Set in the scene.
  Engine::Ref<Engine::GameObject> headTrain;
  Engine::Ref<Engine::Transform> quizTrainRoot;
  Engine::Ref<DetectionQuiz> quizTrainPrefab;

  Engine::Ref<Engine::Animator> HeadAnimator;
  std::vector<Engine::Ref<DetectionQuiz>> quizTrains;
  // Handed by the game as it wakes.
  Engine::Ref<DetectionManager> manager;

  Engine::Routine CreateQuiz(KeywordData data);
  Engine::Routine MoveTrain();
  Engine::Routine PlaySound();
  void SetQuizCollider(bool enabled);
  void SetPlayBtnAnimationTrigger(const char* trigger);
  // The current round's car; none before the cars are made.
  DetectionQuiz* Current() const;
  bool isMoving() const { return moving_; }

 protected:
  void Start() override;

 private:
  void FillQuizTrains();
  bool moving_ = false;
};

}  // namespace RhymeDetection
