#pragma once
// The colour-select step of the colour sticker quiz: per colour of the row its name is shown and
// asked for, the buttons of every colour appear in a random row, and a tap on the named colour's
// button (its name is the colour's index) closes the question; then the sticker step begins.
#include <functional>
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
  // Set in the scene: the template of a colour button (a picture, an event trigger and an
  // animator with "appear", "right", "wrong" and "affordance"), and the right-tap effect.
  Engine::Ref<Engine::GameObject> imagePrefab;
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
  Engine::Routine SetColorImage(std::function<void()> onFinish);
  Engine::Routine SetQuizView(std::function<void()> onFinish);
  void SetColorText(const std::string& text);
  void AddGameCount() { ++selectCount; }
  void RegistButtonEvent(Engine::EventTrigger* trigger);
  void OnPointerClick(Engine::BaseEventData& data);
  Engine::Routine OnCorrectAnswer();
  void FinishColorSelect();
  void RegistTutorial();
  Engine::GameObject* GetAnswerObject() const;
  void Affordance();
  // The buttons in on-screen order (left to right).
  std::vector<Engine::GameObject*> Buttons() const;

 private:
  // The question is presented: touch on, the idle timer runs.
  void QuestionReady();
};

}  // namespace StickerQuiz
