#pragma once
// The colour-select step of the colour sticker quiz: per colour of the row its name is shown and
// asked for, the buttons of every colour appear in a random row, and a tap on the named colour's
// button (its name is the colour's index) closes the question; then the sticker step begins.
#include <string>
#include <vector>
#include "activities/common/PartHost.h"

#include "masterdata/zentri/sticker/ColorStickerTables.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class StickerQuizColorManager;
// The quiz, handed by the quiz to its question, colour choices and examples as it wakes.
using ColorQuizGame = Activities::PartHost<StickerQuizColorManager>;

class StickerQuizColorSelect : public Engine::MonoBehaviour {
 public:
  ColorQuizGame game;
  // Set in the scene: the size of a colour button.
  Engine::Vector2 buttonSize{130, 130};
  Engine::Ref<Engine::ParticleSystem> effect;

  Engine::Ref<Engine::Transform> colorParent;
  Engine::Ref<Engine::Text> colorNameText;
  std::vector<std::string> texts, images, audioQuest, audioTextDC, audioAnswer;
  int allColorCount = 0;
  int selectCount = 0;

  void Initialize(const Orvane::MasterInfoZentriColorStickerQR* row);
  void CollectParts();
  void ShowSelectColorQuestion();
  void ResetQuestion();
  Engine::Routine SetColorImage();
  Engine::Routine SetQuizView();
  void SetColorText(const std::string& text);
  void AddGameCount() { ++selectCount; }
  void OnPointerClick(Engine::GameObject* button);
  Engine::Routine OnCorrectAnswer();
  void FinishColorSelect();
  void RegistTutorial();
  Engine::GameObject* GetAnswerObject() const;
  void Affordance();
  // The buttons in on-screen order (left to right).
  std::vector<Engine::GameObject*> Buttons() const;

 private:
  Engine::Routine Present();
};

}  // namespace StickerQuiz
