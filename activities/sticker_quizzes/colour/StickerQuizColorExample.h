#pragma once
// A colour-quiz sticker: right only when it is the round's answer and it is released over the
// spot whose picture is its own; a right one fills the spot and flies back hidden.
#include <string>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"

namespace StickerQuiz {

class StickerQuizColorManager;
// The quiz, handed by the quiz to its question, colour choices and examples as it wakes.
using ColorQuizGame = Activities::PartHost<StickerQuizColorManager>;

class StickerQuizColorExample : public StickerQuizExample {
 public:
  ColorQuizGame game;
  std::string currentQuestion;
  Engine::Ref<Engine::GameObject> currentAnswerObject;
  bool dragStart = false;

  bool IsOnQuestion(const std::vector<Engine::RaycastResult>& hits);
  bool IsRightAnswer() const;

 protected:
  // A sticker shows its shadow when it is created.
  void Start() override;
  void Tap() override {}
  void BeginDrag() override;
  void OnFollow() override;
  void Release(const std::vector<Engine::RaycastResult>& hits) override;
};

}  // namespace StickerQuiz
