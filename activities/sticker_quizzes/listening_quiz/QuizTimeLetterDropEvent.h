#pragma once
// A letter blank of the listening quiz's word: once pointed out (activated) it takes its letter
// once (its action runs with its place in the row and its name, and the blank goes at once); a
// tap speaks its letter.
#include <functional>
#include <string>
#include <utility>
#include "activities/common/PartHost.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"

namespace ListeningQuiz {

class QuizTimeSoundGameManager;
// The quiz, handed by the quiz to its quest panels, blanks, examples and bottom bar as it wakes (copies keep
// it).
using ListeningQuizGame = Activities::PartHost<QuizTimeSoundGameManager>;

class QuizTimeLetterDropEvent : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  ListeningQuizGame game;
  std::function<void(int position, const std::string& text)> OnDropAnswer;
  // The panel's tap on a blank, beside the blank's own letter sound.
  std::function<void()> onTap;
  std::string soundPath;
  std::string soundDC;
  bool isActivated = false;

  void OnAnswer();
  void RegistOnAnswer(std::function<void(int position, const std::string& text)> action) {
    OnDropAnswer = std::move(action);
  }
  void RegistLetterSound(std::string sound, std::string text) {
    soundPath = std::move(sound);
    soundDC = std::move(text);
  }
  void OnPointerClick(Engine::PointerEventData& e) override;
};

}  // namespace ListeningQuiz
