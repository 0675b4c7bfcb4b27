#pragma once
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "activities/stem/addition_quiz/AdditionQuizHost.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Text.h"

namespace Addition {

// One number choice, a drag piece of the kit: dragged onto the asked box, or tapped to hear it.
// A wrong or stray drop glides back home.
class AdditionQuizNumber : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> numText;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::RectTransform> rt;
  // The quiz: handed by the number panel.
  QuizHost host;
  Engine::Ref<Activities::DragPiece> piece;
  Engine::Vector3 originPos;
  int answer = 0;
  bool isAnswer = false;
  // The glide back is stopped or finished.
  bool isReturn = true;

  void Initialize();
  void SetExpampleData(int value, bool isRight);
  void PlayAffordance();

 protected:
  void Update() override;

 private:
  void OnPress();
  void OnBeginDrag();
  void OnFollow();
  void OnTap();
  void OnDrop(const std::vector<Engine::RaycastResult>& hits);
};

}  // namespace Addition
