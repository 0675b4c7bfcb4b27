#pragma once
// A quest panel of the listening quiz: the picture frame (QuizTimeImage) or the word with its
// letter blanks (QuizTimeLetter). The manager keeps the two by GameType.
#include <string>
#include "activities/common/PartHost.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ListeningQuiz {

class QuizTimeSoundGameManager;
// The quiz, handed by the quiz to its quest panels, blanks, examples and bottom bar as it wakes (copies keep
// it).
using ListeningQuizGame = Activities::PartHost<QuizTimeSoundGameManager>;

class QuizTimeQuestPanel : public Engine::MonoBehaviour {
 public:
  ListeningQuizGame game;
  Engine::Ref<Engine::Image> blank;
  Engine::Ref<Engine::Image> outline;
  std::string answer;
  // Blanks filled so far in the current game, and the game's blanks.
  int currentQuestCount = 0;
  int allQuestCount = 0;

  virtual void Initialize() = 0;
  virtual void ResetUI() = 0;
  virtual void ShowQuest() = 0;
  // Points the quest out; touch is allowed at its end.
  virtual Engine::Routine ShowOutline() = 0;
  virtual void ShowAnswer() = 0;
  virtual void PlayKeySound() = 0;
  virtual bool IsFinishQuiz() const { return currentQuestCount >= allQuestCount; }

 protected:
  void Start() override { Initialize(); }
};

}  // namespace ListeningQuiz
