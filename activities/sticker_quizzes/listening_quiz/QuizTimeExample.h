#pragma once
// One example of the listening quiz's bar: a picture in the image quest, a letter text in a letter
// quest. Released over the picture frame or a letter blank it is judged: a right one flies into
// the blank (x7) and leaves the bar; a wrong one flies back. A right letter on a blank not pointed
// out yet flies back too, recorded as right.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeHelper.h"
#include "platform/ui/Text.h"

namespace ListeningQuiz {

class QuizTimeSoundGameManager;
// The quiz, handed by the quiz to its quest panels, blanks, examples and bottom bar as it wakes (copies keep
// it).
using ListeningQuizGame = Activities::PartHost<QuizTimeSoundGameManager>;

class QuizTimeExample : public StickerQuiz::StickerQuizExample {
 public:
  ListeningQuizGame game;
  QuizTimeHelper::AnswerInfo quizAnswer;
  Engine::Ref<Engine::Text> txt;

  void SetAnswer(const QuizTimeHelper::AnswerInfo& info);
  void SetSprite();
  // The accepted blank among the hits, by the rule of the quest now on; none for a wrong drop.
  Engine::GameObject* OnBlank(const std::vector<Engine::RaycastResult>& hits);
  // Flies into the blank (x7 a frame, the size toward the blank's near it); `onComplete` on arrival.
  Engine::Routine DropSticker(Engine::Ref<Engine::GameObject> blank, std::function<void()> onComplete);
  // The text becomes the record's picture name.
  void SetLetter();

 protected:
  void Awake() override;
  void Tap() override;
  void Release(const std::vector<Engine::RaycastResult>& hits) override;

 private:
  void Land(Engine::GameObject& blank);
};

}  // namespace ListeningQuiz
