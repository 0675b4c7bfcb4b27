#pragma once
// The hint hand of the shape sticker quiz, for a first-time player until the first quest is
// solved: 25 s after it starts and then every 15 s, at most three times, the hand carries the
// right sticker's way from the bar to the first box while the instruction plays. While it is in
// use the bar's idle prompts stand still.
#include "activities/common/PartHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

class StickerQuizShapeReManager;
// The quiz, handed by the quiz to its stage, quests, tutorial, examples and bottom bar as it wakes.
using ShapeQuizGame = Activities::PartHost<StickerQuizShapeReManager>;

class StickerQuizShapeReTutorial : public Engine::MonoBehaviour {
 public:
  ShapeQuizGame game;
  bool useTuto = false;
  bool isTutoring = true;
  Engine::Ref<Engine::Transform> hand;
  Engine::Ref<Engine::Animator> handAnim;
  float fTime = -10;
  float fWaitTime = 15;
  int tutorialCounter = 3;

  // Whether the hand is in use now; off for a replay (the object is switched off).
  bool SetTutorialInfo();
  void StartTutorial();
  Engine::Routine MoveHand();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace StickerQuiz
