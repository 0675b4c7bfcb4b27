#pragma once
// The letter panel of the listening quiz: the keyword as a row of letter pictures with its quest
// letters left blank; the leftmost open blank is pointed out and takes its letter; at the end the
// whole word shows as text.
#include <string>
#include <vector>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeHelper.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeQuestPanel.h"

namespace ListeningQuiz {

class QuizTimeLetter : public QuizTimeQuestPanel {
 public:
  // Set in the scene: the copied objects and the row that holds the word.
  Engine::Ref<Engine::GameObject> blankTemplate, letterTemplate, letterTextTemplate;
  Engine::Ref<Engine::Transform> layoutParent;

  std::vector<QuizTimeHelper::QuizQuest> quests;
  std::vector<Engine::Ref<Engine::GameObject>> blankOjbects;
  std::vector<std::string> questKeyword;
  std::string soundPath, soundDC;
  int answerLetterCount = 0;

  void Initialize() override;
  void ResetUI() override;
  void ShowQuest() override;
  Engine::Routine ShowOutline() override;
  void ShowAnswer() override;
  void PlayKeySound() override;
  void SetQuestionData();
  void OnPointerClickDelegate();
  void OnPointerClickDelegateForLetter();
  // The picture name of a letter of the word ("_upper" for a capital).
  static std::string LetterPicture(const std::string& resPath, char c);
  // The first position of `text` in `word` (-1 when it is not there).
  static int GetLetterIndexInWord(const std::string& word, const std::string& text);

 private:
  void BuildRow();
  void AddLetter(char c, int siblingIndex);
};

}  // namespace ListeningQuiz
