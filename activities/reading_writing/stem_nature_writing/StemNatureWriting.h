#pragma once
// Stem and nature writing: in each round a picture of the word comes up, a train of two word cars
// drives in and the child taps the car whose word names the picture; then a train of letter cars
// drives in and the child paints the word letter by letter. After the last round the frame's
// outro follows. One scene serves both exercise types; they differ in their table and sounds.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/reading_writing/stem_nature_writing/LetterPainting.h"
#include "activities/reading_writing/writing_frame/WritingFrame.h"
#include "engine/widgets/Cursor.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TextMesh.h"

namespace StemNatureWriting {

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

struct SoundMasterData {
  std::string correct, wrong, appearTrain, exitTrain, appearKeywordImage, appearAlphabet, writingPencil,
      completeWritingAlphabet, background;
};

struct NarrationMasterData {
  Narration tapTheCorrectWordForTheImage, writeTheWordWithYourFinger;
};

// The columns of either table, as both share them.
struct MasterInfoDTO {
  std::vector<std::string> keyword, keywordAudio, keywordImage;
  std::string soundBg, soundCorrect, soundWrong;
  std::vector<std::string> soundEffect, guidanceSentence, guidanceAudio;
  std::string introSentence, introSentenceAudio;
  std::vector<std::string> outroSentence, outroSentenceAudio;
};

// The row of `exerciseType` (101 stem, 102 nature) with key `id`; none for another type or no row.
std::optional<MasterInfoDTO> GetData(int exerciseType, int id);

// The row data the activity plays, built from a row's columns. Building checks the count rules in
// order (KeywordAudio as many as Keyword, SoundEffect six, GuidanceSentence two, GuidanceAudio
// two) and throws MasterDataInvalidCountException at the first one broken.
struct StemNatureWritingData {
  class MasterDataInvalidCountException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  explicit StemNatureWritingData(const MasterInfoDTO& row);

  std::vector<Keyword> keywords;
  SoundMasterData SoundData;
  NarrationMasterData NarrationData;
};

class QuestionView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  bool isFull = false;
  Engine::Ref<Engine::SpriteRenderer> renderer;
  Engine::Ref<Engine::Collider> collider;
  Engine::Ref<Engine::Animator> animator;
  Keyword Data;

  Engine::Routine Show(Keyword data);
  Engine::Routine Hide(bool withAnimation);
  void Select();

 protected:
  void Awake() override;
  void Update() override;
};

class QuestionsView : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<QuestionView>> questionViews;
  Engine::Routine Show(Keyword answer);
  Engine::Routine Hide();
  void SetColliders(bool on);
};

class KeywordTrainView;

class KeywordTrainCarView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  bool isLeftCar = false;
  Engine::Ref<Engine::TextMesh> text;
  Engine::Ref<Engine::GameObject> textOutline;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Collider> collider;
  Engine::Ref<Engine::ParticleSystem> correctParticle;
  Engine::Color defaultColor = Engine::Color::white();
  Engine::Color correctColor{1, 0.85f, 0.2f, 1};
  Engine::Ref<KeywordTrainView> train;
  Keyword Data;

  void Show(const Keyword& data);
  void Select();
  void Hide();
  bool IsCorrect() const;

 protected:
  void Awake() override;
  void Update() override;
};

class KeywordTrainView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  float moveDuration = 1;
  float startLocalPosX = 10, endLocalPosX = -10;
  Engine::Ref<Engine::Animator> animator;
  std::vector<Engine::Ref<KeywordTrainCarView>> keywordTrainCarViews;
  float centerLocalPosX = 0;
  Activities::PromptCount affordanceCount;

  Engine::Routine Show(std::vector<Keyword> choices);
  Engine::Routine Hide();
  void SetColliders(bool on);
  void OnSelectKeywordCar(bool isCorrect, bool isLeftCar);
  std::vector<std::string> Shown() const;

 protected:
  void Awake() override;

 private:
  Engine::Routine OnTutorial(Engine::Ref<KeywordTrainCarView> correct);
  Engine::Routine OnAffordance();
};

class WritingBackgroundView : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Animator>> animators;
  void Show();
  void Hide();
};

// A car of the letter train.
class AlphabetTrainCarView : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::TextMesh> letter;
  Engine::Ref<Engine::GameObject> chain;
  Engine::Ref<Engine::Animator> animator;
  float defaultColorAlpha = 0.35f, completeColorAlpha = 1;
  bool completed = false;
  void Initialize(char c, bool showChain);
  void CompleteOne();
};

class AlphabetTrainView : public Engine::MonoBehaviour {
 public:
  GameHost game;
  float moveDuration = 1;
  float startLocalPosX = 10, endLocalPosX = -10;
  float carDistance = 1.064f;
  // The car templates, used in turn: car i from template i modulo their number.
  std::vector<Engine::Ref<AlphabetTrainCarView>> carTemplates;
  float centerLocalPosX = 0;
  std::vector<Engine::Ref<AlphabetTrainCarView>> carViews;

  float TrainDistance() const;
  // The cars of the word, one per letter, the chain on every car but the last.
  void MakeCars(const Keyword& keyword);
  Engine::Routine Show(Keyword keyword);
  Engine::Routine Hide();
  Engine::Routine CompleteOne(int index);
  Engine::Routine CompleteAll();
  void SetCarsTrigger(const std::string& trigger);

 protected:
  void Awake() override;
};

class StemNatureWritingManager : public WritingFrame::WritingManager<StemNatureWritingManager> {
 public:
  static constexpr const char* STEM_SOUND_BUNDLE_NAME = "Sounds_zentri2_stem_writing";
  static constexpr const char* NATURE_SOUND_BUNDLE_NAME = "Sounds_zentri2_nature_writing";
  static constexpr const char* COMMON_SOUND_BUNDLE_NAME = "Sounds_common";
  // The folder of the question pictures.
  static constexpr const char* PICTURE_FOLDER = "Pictures_zentri2_writing";

  StemNatureWritingManager();

  // Set in the scene.
  float minCameraSize = 5, maxCameraSize = 5;
  Engine::Ref<Engine::GameObject> railWayObject;

  Engine::Ref<Common::Cursor> Cursor;
  Engine::Ref<QuestionsView> Questions;
  Engine::Ref<KeywordTrainView> KeywordTrain;
  Engine::Ref<WritingBackgroundView> WritingBackground;
  Engine::Ref<AlphabetTrainView> AlphabetTrain;
  Engine::Ref<StemNatureWritingView> Painting;
  SoundMasterData SoundData;
  NarrationMasterData NarrationData;
  int exerciseType = 0;

  Engine::Routine EnterStep(WritingStep step) override;
  Engine::Routine ExitStep(WritingStep step) override;

  // The round's right car: on to writing.
  void OnCorrectKeyword();
  void SetCurrentViewColliders(bool on);
  void PlayAt(const std::string& sound, float volume, Action onComplete = {}) const;
  void HideCursor();
  std::optional<std::vector<Keyword>> RoundChoicesOf(int round);

 protected:
  // Hands itself to the questions, both trains and their cars, the painting and its brush.
  void HandToParts();
  void Awake() override;
  void Start() override;

 private:
  bool Initialize();
  Engine::Routine SceneStart();
  MasterInfoDTO row_;
  // The keywords of the row before, for a row of one keyword.
  std::vector<Keyword> previousKeywords_;
  bool introFinished_ = false;
};

// The five states: no data of their own, each step the manager's body for it.
struct StartState : WritingFrame::ManagerState<StemNatureWritingManager, WritingStep::Start> {};
struct PlayState : WritingFrame::ManagerState<StemNatureWritingManager, WritingStep::Play> {};
struct WritingState : WritingFrame::ManagerState<StemNatureWritingManager, WritingStep::Writing> {};
struct MoveState : WritingFrame::ManagerState<StemNatureWritingManager, WritingStep::Move> {};
struct EndState : WritingFrame::ManagerState<StemNatureWritingManager, WritingStep::End> {};

}  // namespace StemNatureWriting
