#pragma once
// The image panel of the listening quiz: an empty picture frame with a highlight during the image
// quest, and the keyword's picture from the right drop to the end of the game.
#include <string>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeQuestPanel.h"

namespace ListeningQuiz {

class QuizTimeImage : public QuizTimeQuestPanel {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> answerImage;
  std::string imagePath, soundPath, soundDC;

  void Initialize() override;
  void ResetUI() override;
  void ShowQuest() override;
  Engine::Routine ShowOutline() override;
  void ShowAnswer() override;
  void PlayKeySound() override;
  void OnPointerClickDelegate();
  // The picture at `imagePath` (without the folder) into the answer picture.
  void ApplyQuestionData();
};

}  // namespace ListeningQuiz
