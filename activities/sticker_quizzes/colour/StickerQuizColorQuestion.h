#pragma once
// The sticker step's question panel: loads the row's stage under itself, shows the round's
// question, and owns the step's idle tutorial with the hint hand that runs from the answer
// sticker to its spot.
#include <string>
#include "activities/common/PartHost.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class StickerQuizColorManager;
// The quiz, handed by the quiz to its question, colour choices and examples as it wakes.
using ColorQuizGame = Activities::PartHost<StickerQuizColorManager>;

class StickerQuizColorQuestion : public Engine::MonoBehaviour {
 public:
  ColorQuizGame game;
  // Set in the scene.
  Engine::Ref<Engine::Text> questText;

  // Destroys every child of its own object; done when the panel is created.
  void Reset();
  // The row's stage made under the panel's own object.
  void Initialize(const std::string& folder);
  void SetQuestText(const std::string& text, bool show);
  void ShowTextAnimation();
  void RegistTutorial();
  Engine::Routine Turorial();
  void Affordance();

 protected:
  void Awake() override { Reset(); }
};

// The stage of a row: "background" pictures always shown, spots ("question") whose picture's
// sprite name holds their sticker's picture name, each with a first child that shows the sticker
// in place.
class StickerQuizStage : public Engine::MonoBehaviour {
 public:
  void HideAll();
  void StartQuiz();
  // World (x, y) of the first spot whose sprite name contains `name`; (0, 0) without one.
  Engine::Vector2 GetPositionByAnswerSprite(const std::string& name) const;
  bool HasSpotFor(const std::string& name) const;

 protected:
  void Start() override { HideAll(); }
};

}  // namespace StickerQuiz
