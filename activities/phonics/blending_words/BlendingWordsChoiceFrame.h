#pragma once
// The frame of word cards. The cards show nothing of their words: a tap says the card's word, a
// drag into the basket answers the round. One card plays its word at a time, and while it plays
// the other cards take neither taps nor drags. A card is a drag piece of the kit.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/phonics/blending_words/BlendingWordsHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace BlendingWords {

class BlendingWordsManager;
class BlendingWordsHotAirBalloon;
class BlendingWordsChoiceFrame;

// One word card.
class BlendingWordsChoice : public Engine::MonoBehaviour {
 public:
  int index = -1;
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::ParticleSystem> wrongFX;
  Engine::Ref<Engine::ParticleSystem> playFX;
  Engine::Ref<Engine::Animator> animator;
  // The game: handed by it when it finds the part at creation.
  BlendingWordsParts host;
  Engine::Ref<BlendingWordsHotAirBalloon> hotAirBalloon;
  Engine::Ref<BlendingWordsChoiceFrame> choiceFrame;
  bool isBeginDrag = false;
  bool isWrongAnswerDrop = false;
  Engine::Vector3 originPos;
  Engine::Vector3 originPosforReset;
  bool AbleTouch = false;

  Engine::Routine Initialize(int wordIndex);
  void EnableChoicePlayFX(bool enable);
  // A drop on the basket's blank (none: beside it) answers with this card's word.
  bool CheckCorrect(Engine::GameObject* basket);
  Engine::Routine DropFlow(bool correct);
  Engine::Routine WrongFlow();
  Engine::Routine Move(Engine::Vector3 target, bool correct);
  // The card's word text ("" without a manager or word).
  std::string Keyword() const;

  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Taps and drags count only while the card takes touches and no other card plays its word.
  bool MayTouch() const;
  Engine::GameObject* BasketBlank() const;
  void OnPress();
  void OnDrop(Engine::GameObject* basket);
  void SetAlpha(float alpha);

  Engine::Ref<Activities::DragPiece> drag_;
};

class BlendingWordsChoiceFrame : public Engine::MonoBehaviour {
 public:
  bool IsPlaying = false;
  Engine::Ref<BlendingWordsChoice> PlayingChoice;
  Engine::Ref<BlendingWordsChoice> AnswerChoice;
  std::vector<int> choiceList;
  std::vector<std::string> choiceKeywordList;
  Engine::Ref<Engine::Animator> animator;
  // The game: handed by it when it finds the part at creation.
  BlendingWordsParts host;

  const std::vector<Engine::Ref<BlendingWordsChoice>>& Choices() const { return choices_; }
  Engine::Routine InitializeChoice(int word);
  void SetAbleTouch(bool enable);
  void SetAnimatorEnable(bool enable);
  void SetTrigger(const std::string& trigger);
  const std::vector<std::string>& GetChoicesKeyword() const { return choiceKeywordList; }
  void EnableChoicePlayFX(const BlendingWordsChoice* keep);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::vector<Engine::Ref<BlendingWordsChoice>> choices_;
};

}  // namespace BlendingWords
