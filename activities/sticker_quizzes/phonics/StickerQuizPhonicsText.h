#pragma once
// The phonics quiz's draggable letter text: a second ending the stage may hold. It shows a letter
// given through SetAnswer; a tap says the letter; dropped on the letter box ("LetterBg") while
// right, the box shows the answer letter and the finish button leads to the outro; anything else
// flies back to its place. The game's own flow never fills it.
#include <memory>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class StickerQuizPhonicsManager;
// The quiz, handed by the quiz to its stage, quests and letter text as it wakes.
using PhonicsQuizGame = Activities::PartHost<StickerQuizPhonicsManager>;

class StickerQuizPhonicsText : public Engine::MonoBehaviour {
 public:
  PhonicsQuizGame game;
  AnswerInfo answer;
  bool isReturn = false;

  // The letter is `spriteName`; an empty one hides the text.
  void SetAnswer(const AnswerInfo& info);
  void ShowText(bool shown);
  bool IsAnswer() const { return answer.isAnswer; }

 protected:
  void Awake() override;

 private:
  void Tap();
  void Release(const std::vector<Engine::RaycastResult>& hits);
  void RightLetterAnswer();
  Engine::Routine ReturnPosition();
  void ShowShadow(bool show);

  Engine::Ref<Engine::Text> text_;
  Engine::Ref<Activities::DragPiece> piece_;
};

}  // namespace StickerQuiz
