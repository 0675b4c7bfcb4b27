#pragma once
// The bar of three examples of the listening quiz: each slot ("Answer") holds a picture example
// ("image") and a text example ("txt"); the image quest shows the pictures, a letter quest the
// texts in one of its colour groups. Gives the idle hint after `waitTimeForClick` seconds of touch
// allowed without a touch, speaking the instructions in the first game.
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeHelper.h"
#include "platform/runtime/Math.h"

namespace ListeningQuiz {

class QuizTimeSoundGameManager;
// The quiz, handed by the quiz to its quest panels, blanks, examples and bottom bar as it wakes (copies keep
// it).
using ListeningQuizGame = Activities::PartHost<QuizTimeSoundGameManager>;

class QuizTimeBottomBar : public StickerQuiz::StickerQuizBottomBar {
 public:
  ListeningQuizGame game;
  QuizTimeBottomBar() { waitTimeForClick = 7; }

  // Set in the scene: text colours in groups of three.
  std::vector<Engine::Color> textColors;
  int imageOrderCount = 2;
  int letterOrderCount = 2;

  void CollectExamples();
  void ShowExamples(std::vector<QuizTimeHelper::AnswerInfo> answers);
  // Each position swapped with any position.
  static void ShuffleExample(std::vector<QuizTimeHelper::AnswerInfo>& answers);
  void SetTextColor();
  Engine::Routine ChangeExamples(std::vector<QuizTimeHelper::AnswerInfo> answers,
                                 Lessons::ExerciseBottomBar::UIType type, float wait);
  void ResetBottomBar();
  void IdleHint();
};

}  // namespace ListeningQuiz
