#pragma once
// A letter blank of the listening quiz's word: once pointed out (activated) it takes its letter
// once (its action runs with its place in the row and its name, and the blank goes at once); a
// tap speaks its letter.
#include <functional>
#include <string>

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"

namespace ListeningQuiz {

class QuizTimeLetterDropEvent : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  std::function<void(int position, const std::string& text)> OnDropAnswer;
  // The panel's tap on a blank, beside the blank's own letter sound.
  std::function<void()> onTap;
  std::string soundPath;
  std::string soundDC;
  bool isActivated = false;

  void OnAnswer();
  void OnPointerClick(Engine::PointerEventData& e) override;
};

}  // namespace ListeningQuiz
