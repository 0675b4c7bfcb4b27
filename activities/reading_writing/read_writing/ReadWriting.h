#pragma once
// Read writing: in a small world a character stands before three word signs; the child hears the
// round's word and taps its sign, the camera rises to the free writing board where the child writes
// the word and confirms, the camera comes down and the world scrolls on to the next panel. After the
// last word the character walks into the complete zone and the frame's outro follows.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/reading_writing/writing_frame/WritingFrame.h"
#include "engine/widgets/Cursor.h"
#include "engine/widgets/FreePenWriting.h"
#include "masterdata/read/ReadContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/ui/TextMesh.h"

namespace ReadWriting {

using WritingFrame::Keyword;
using WritingFrame::Narration;
using WritingFrame::WritingStep;

// The writing skeleton's parts under this activity's own names.
using KeywordMasterData = WritingFrame::Keyword;
using NarrationData = WritingFrame::Narration;
using WritingFrame::IState;
using WritingFrame::StateMachine;
struct DataCollection {
  using Data = WritingFrame::AnswerRecord;
};

// The row's sounds by role.
struct SoundMasterData {
  std::string correct, wrong, show, translate, write, erase, complete, background;
};

struct NarrationMasterData {
  Narration listenAndTapTheCorrectWord, tapTheWord, writeTheWordWithYourFinger;
};

class ElementsView;
class ReadWritingManager;
// The game, handed by the manager to the world and its views when it wakes.
using GameHost = Activities::PartHost<ReadWritingManager>;

// A word sign: tapped while its collider is on, it is chosen.
class KeywordView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  Engine::Ref<Engine::SpriteRenderer> renderer;
  Engine::Ref<Engine::GameObject> text;
  Engine::Ref<Engine::Collider> collider;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<ElementsView> owner;
  Keyword Data;

  void SetData(const Keyword& data);
  Engine::Routine Show(Keyword data);
  Engine::Routine Hide(bool withAnimation);
  void SetCollider(bool on);
  void Select();
  bool IsCorrect() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Correct();
  Engine::Routine Wrong();
};

// A panel of three signs.
class ElementsView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  std::vector<Engine::Ref<KeywordView>> keywordViews;

  Engine::Routine ShowKeywords(std::vector<Keyword> choices);
  Engine::Routine HideKeywords(bool withAnimation);
  void SetKeywordViewColliders(bool on);
  void OnCorrectKeyword(KeywordView* correct);
  std::vector<std::string> Shown() const;

 protected:
  void Awake() override;
};

// The two panels, trading slots as the world scrolls.
class ElementsManager : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<ElementsView>> elementsViews;
  Engine::Ref<ElementsView> CurrentElement, nextElement;

  Engine::Vector3 CenterPosition() const;
  Engine::Routine ShowKeywords(std::vector<Keyword> choices);
  Engine::Routine HideKeywords(bool withAnimation);
  Engine::Routine Move(float duration, bool isComplete, Engine::Ease ease);
  void MoveOnlyCurrentElement(float duration, Engine::Ease ease);
  void SetKeywordViewColliders(bool on);

 protected:
  void Awake() override;
};

class ButtonView : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::ParticleSystem> completeParticle;
  void Select();
  void Complete();

 protected:
  void Start() override;
};

class PlayerView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  VESK_ENUM_IN_CLASS(AnimationTriggers, int, IDLE = 0, MOVE = 1)
  float moveAtStartStateDuration = 3;
  float moveAtEndStateDuration = 1;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Collider> collider;
  Engine::Ref<ButtonView> buttonView;

  void SetAnimationTrigger(AnimationTriggers trigger);
  Engine::Routine Move(Engine::Vector3 destination, float duration);
  Engine::Routine MoveToOriginPos();
  Engine::Routine MoveToCompleteZone();
  // The character says the answer: collider off meanwhile.
  void Select(std::function<void()> onComplete);
  Engine::Routine Select();
  void Complete();

 protected:
  void Update() override;
};

class CompleteZoneView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  Engine::Ref<Engine::ParticleSystem> completeParticle;
  Engine::Ref<Engine::Transform> playerEndPosTr;
  Engine::Routine Complete();
  Engine::Routine Move(Engine::Vector3 destination, float duration, Engine::Ease ease);
};

class WorldView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  Engine::Ref<ElementsManager> elementsManager;
  Engine::Ref<Engine::Transform> playerOriginTr, cameraUpPosTr, cameraDownPosTr;
  float moveDuration = 5;
  Engine::Ease moveEaseForPlay = Engine::Ease::Linear;
  Engine::Ease moveEaseForEnd = Engine::Ease::Linear;
  Engine::Ref<CompleteZoneView> completeZoneView;

  Engine::Vector3 PlayerOriginPos() const { return playerOriginTr->position(); }
  Engine::Vector3 CameraUpPos() const { return cameraUpPosTr->position(); }
  Engine::Vector3 CameraDownPos() const { return cameraDownPosTr->position(); }
  Engine::Routine ShowKeywords(std::vector<Keyword> choices);
  Engine::Routine MoveElements();
  Engine::Routine MoveToCompleteZone();
};

class ReadWritingManager : public WritingFrame::WritingManager<ReadWritingManager> {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_read_writing_activity";
  using Row = Orvane::MasterInfoReadWritingActivity;

  ReadWritingManager();

  // Set in the scene.
  Engine::Ref<Common::FreePenWriting::FreePenWriting> freePenWriting;
  Engine::Ref<Engine::Animator> boardAnimator;
  float cameraMoveDuration = 2;
  float minCameraSize = 5, maxCameraSize = 5;

  Engine::Ref<Common::Cursor> Cursor;
  Engine::Ref<PlayerView> Player;
  Engine::Ref<WorldView> World;
  SoundMasterData SoundData;
  NarrationMasterData NarrationData;

  Engine::Routine EnterStep(WritingStep step) override;
  Engine::Routine ExitStep(WritingStep step) override;

  // The round's right choice: on to writing. The board's confirm: on to the move.
  void OnCorrectKeyword();
  void OnCompleteWriting();
  void SetCurrentViewColliders(bool on);
  Engine::Routine MoveCamera(Engine::Vector3 destination);
  void HideCursor();
  // The idle prompts of the choice stage, on the current panel.
  void CreateChoiceTutorial(ElementsView* panel);
  bool IsLastRound() const { return RoundIdx + 1 >= RoundCount; }

 protected:
  // Hands itself to the world, its groups and signs, the character and the complete zone.
  void HandToParts();
  void Awake() override;
  void Start() override;

 private:
  bool Initialize();
  Engine::Routine SceneStart();
  Engine::Routine ChoiceTutorial(Engine::Ref<ElementsView> panel);
  Engine::Routine ChoiceAffordance(Engine::Ref<ElementsView> panel);
  Engine::Routine BoardPrompt();
  Engine::Routine ConfirmWriting();

  Row row_;
  bool introFinished_ = false;
  int writeChannel_ = -1;
};

// The five states: no data of their own, each step the manager's body for it.
struct StartState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::Start> {};
struct PlayState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::Play> {};
struct WritingState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::Writing> {};
struct MoveState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::Move> {};
struct EndState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::End> {};

// The speaker on the stage: a scene component without behaviour.
class SpeakerView : public Engine::MonoBehaviour {};

}  // namespace ReadWriting
