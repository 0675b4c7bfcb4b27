#pragma once
// The quiz panel of talk speaking and its houses: the sign with the keyword and the highlighted
// sentence, a conveyor of two columns offering in each slot the keyword and a distractor of
// another row, and the big house's two blank houses (slot 0 the word, slot 1 the picture). The
// picture step comes first, then the word step; each drop is logged. Idle time brings a keyword
// replay after 4 s and at 10 s the tutorial hand (first play) or an affordance prompt.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/common/PromptCount.h"
#include "activities/speaking/talk_speaking/TalkSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TalkSpeaking {

class TalkSpeakingQuiz;

// A drop target of the big house.
class TalkSpeakingBlankHouse : public Engine::MonoBehaviour {
 public:
  // Set in the scene; the content is the parent object of the picture or of the text.
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  // The house's own picture, which each round may give a look of its own.
  Engine::Ref<Engine::Image> houseImage;
  std::string Keyword;
  int Index = 0;

  void Initialize(const std::string* text, std::shared_ptr<Engine::Sprite> picture,
                  const std::string& keyword, int slot, std::shared_ptr<Engine::Sprite> housePicture = {});
  Engine::GameObject* Content() const;
};

// A draggable house of the conveyor. When shown it takes the game (unless it holds it already)
// and finds the scene's quiz: a house first shown before the game woke holds none until then.
class TalkSpeakingConveyorHouse : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Image> houseImage;
  Host host;
  Engine::Ref<TalkSpeakingQuiz> quiz;
  std::string Keyword;
  bool IsAnswer = false;
  int Index = 0;
  // The blank house it was dropped on correctly, or none.
  Engine::Ref<TalkSpeakingBlankHouse> answerObj;

  void Initialize(const std::string* text, std::shared_ptr<Engine::Sprite> picture,
                  const std::string& keyword, bool isAnswer, int slot,
                  std::shared_ptr<Engine::Sprite> housePicture = {});
  void SetEnableTouch(bool on);
  bool AbleTouch() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnPress();
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* target);
  Engine::Routine Move(bool correct, Engine::Ref<TalkSpeakingBlankHouse> blank);
  Engine::Routine WrongFlow();

  Activities::DragPiece* piece_ = nullptr;
  bool isWrongAnswer_ = false;
};

// One picture per round (by the round index); a round without one keeps the scene's picture.
using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

// The conveyor: two columns, each offering a house per slot.
class TalkSpeakingConveyor : public Engine::MonoBehaviour {
 public:
  // Set in the scene: the columns, and per round the word houses' and picture houses' pictures.
  Engine::Ref<Engine::GameObject> conveyorLeft, conveyorRight;
  Sprites houseTopSprite, houseBottomSprite;
  // Taken when it starts.
  Host host;
  // The houses under each column in hierarchy order: element s is the house of slot s.
  std::vector<Engine::Ref<TalkSpeakingConveyorHouse>> leftHouses, rightHouses;

  const std::vector<Engine::Ref<TalkSpeakingConveyorHouse>>& LeftHouses() const { return leftHouses; }
  const std::vector<Engine::Ref<TalkSpeakingConveyorHouse>>& RightHouses() const { return rightHouses; }
  // Every house back at its place, then the round's keywords.
  Engine::Routine InitializeQuiz(int distractor);
  // Per slot, the current row's keyword on one house and the distractor row's on the other, the
  // answer's side drawn for each slot by itself.
  Engine::Routine SetKeyword(int distractor);
  void SetEnableTouch(bool enable);
  // Shows the slot's two houses and hides the others (or the other way round); -1: every slot.
  void SetActiveHouse(bool enable, int slot);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TakeHouses();
};

// The big house's two blanks: element 0 the word, element 1 the picture.
class TalkSpeakingBlank : public Engine::MonoBehaviour {
 public:
  Sprites houseTopSprite, houseBottomSprite;
  // Taken when it starts.
  Host host;
  // The blank houses under it in hierarchy order, and the particle systems of its direct children
  // that have one, in child order (one per slot).
  std::vector<Engine::Ref<TalkSpeakingBlankHouse>> blankHouses;
  std::vector<Engine::Ref<Engine::ParticleSystem>> correctFX;

  const std::vector<Engine::Ref<TalkSpeakingBlankHouse>>& BlankHouses() const { return blankHouses; }
  Engine::Routine InitializeQuiz();
  Engine::Routine SetKeyword();
  // Shows the slot's blank house with or without its content; -1: every slot.
  void SetActiveBlank(bool enable, int slot);
  void PlayCorrectFX(int slot);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TakeParts();
};

class TalkSpeakingQuiz : public Engine::MonoBehaviour {
 public:
  static constexpr float TutoTimeLimit = 10.0f;
  static constexpr float KeywordPlayTimeLimit = 4.0f;
  static constexpr float TimeInterval = 2.5f;
  static constexpr int HouseCount = 2;
  // The slots: the word slot on top, the picture slot below.
  enum class HouseType { Top = 0, Bottom = 1 };
  // The panel animator's triggers, by these names.
  VESK_ENUM_IN_CLASS(AniType, int, Appear = 0, Out = 1, SignUp = 2, Affordance = 3, Done = 4)

  // Set in the scene: the sign's texts, the hand, the panel's animator, the conveyor and the blank.
  Engine::Ref<Engine::Text> signTextKeyword, signTextSentence;
  Engine::Ref<Engine::GameObject> hand;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<TalkSpeakingConveyor> conveyor;
  Engine::Ref<TalkSpeakingBlank> blank;
  // Set in the scene: the big house's roof per round.
  Sprites bighouseSprites;
  Engine::Ref<Engine::Image> bighouseTopImage;
  // Taken when it starts.
  Host host;

  Engine::Routine InitializeQuiz();
  Engine::Routine GameFlow();
  void SetActiveQuizObjects(bool enable);
  void SetAniTrigger(const std::string& name);
  // The keywords of the slot's left and right houses, spaces for backslash-n pairs.
  std::vector<std::string> GetCurrentHouses(int slot) const;
  void SetEnableTouch(bool on);
  void OnTapBlank(int slot);

  bool IsDone() const { return isDone_; }
  bool IsMoving() const { return isMoving_; }
  int CurrentIndex() const { return currentIndex_; }
  float TutoTimer() const { return tutoTimer_; }
  float KeywordTimer() const { return keywordTimer_; }
  int DistractorIndex() const { return distractor_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend class TalkSpeakingConveyorHouse;
  void SetRecordingSentence(const std::string& keyword);
  Engine::Routine Tutorial();
  Engine::Routine Affordance();
  void StopTutorial();

  bool isDone_ = false, isMoving_ = false, isTutoPlaying_ = false, isKeywordPlaying_ = false;
  int currentIndex_ = -1, distractor_ = -1, slot_ = 1;
  Activities::PromptCount affordances_{Activities::PromptCount::Counts::Spoken};
  float tutoTimer_ = 0, keywordTimer_ = 0;
  std::string instructionAudio_, instructionText_, affordanceAudio_, affordanceText_;
  Engine::RoutineHandle tutorial_;
};

}  // namespace TalkSpeaking
