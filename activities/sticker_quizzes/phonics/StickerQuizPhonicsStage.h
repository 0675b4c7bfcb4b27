#pragma once
// The stage of the phonics sticker quiz ("GamePanel"): the quests in game order, the letter steps
// between them, the next game, and the letter box ("LetterBg") of the capital-letter step.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

class StickerQuizPhonicsManager;
// The quiz, handed by the quiz to its stage, quests and letter text as it wakes.
using PhonicsQuizGame = Activities::PartHost<StickerQuizPhonicsManager>;

class StkicerQuizPhonicsQuest;

class StickerQuizPhonicsStage : public Engine::MonoBehaviour {
 public:
  PhonicsQuizGame game;
  // Set in the scene.
  std::vector<Engine::Ref<StkicerQuizPhonicsQuest>> quests;
  std::vector<Engine::Color> letterColors;
  Engine::Ref<Engine::Transform> letterBox;

  Engine::Routine InitializeStage(StageType type);
  Engine::Routine ShowLetterQuest(bool lastGame, std::function<void()> onDone);
  Engine::Routine NextQuest();
  void ShowLetterBoxPanel();
  void SetLetterColor();
  Engine::Routine BlinkBlank();
  void LetterBoxAnswer();
  Engine::Routine FinishAllGame();
  // The letter text's ending: the letter box shows the answer letter, and the canvas's
  // "FinishButton" leads to the outro.
  void ShowAnswerLetter();
  void ShowCheckButton();
  // Fires the letter box's "show".
  void ShowLetterBox();
  StkicerQuizPhonicsQuest* Quest(int index) const;
  // The colour of a letter: its code less 65, taken modulo `count` into [0, count).
  static int LetterColorIndex(char letter, int count);

 protected:
  void Start() override;
};

}  // namespace StickerQuiz
