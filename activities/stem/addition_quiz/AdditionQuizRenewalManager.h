#pragma once
// The renewed addition quiz: three sums a + b = c. A tray of cupcakes shows a cakes of one colour
// and b of another; the child fills the sum's three boxes one after the other by dragging the
// right number from a panel of choices. Once the three are filled the sum is reviewed part by
// part (signs sounded, numbers spoken, their cakes grown) and the child says it aloud on the
// record button; whatever the stamp, the next sum follows, and after the third the outro.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "activities/common/PromptCount.h"
#include "activities/common/recorder/RecordManager.h"
#include "activities/stem/addition_states/AdditionStates.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "records/detail/LineDataCollection.h"

namespace Addition {

VESK_ENUM(QuizEffectSound, int, Wrong = 0, Move_tray = 1, Show_Panel = 2, Pick_Number = 3, Drop_Number = 4,
          Cupcake_Sizeup = 5, Plus = 6, Equals = 7)

// One sum: c, its numbers in box order (a, b, c) and the colours of a's and b's cakes.
struct AdditionQuizData {
  int answer = 0;
  std::array<int, 3> questionNumbers{};
  std::array<std::string, 2> sampleSprites;
};

// The learning record of one released drag.
struct AdditionQuizDataCollection {
  std::vector<int> questionInfo;
  std::string answer;
  std::vector<LineDataCollection::PosData> line;
  int lineUp = 0;
  bool isCorrect = false;
  VESK_RECORD(AdditionQuizDataCollection, questionInfo, answer, line, lineUp, isCorrect)
};

// One box of the sum ("back_{0}"): its question mark, its number and its outline.
class AdditionQuizQuestion : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> mark;
  Engine::Ref<Engine::Text> number;
  Engine::Ref<Engine::Image> light;
  Engine::Ref<Engine::ParticleSystem> fx;
  int index = 0;
  bool Active = false;
  QuestionState currentState = QuestionState::None;

  void Initialize();
  int answer() const { return answer_; }
  // Also writes the number into its text.
  void SetAnswer(int value);
  void SetQuestionState(QuestionState state);
  void ShowOutline(bool show, bool direct);
  void ShowMark(bool show);

 protected:
  void OnDestroy() override;

 private:
  int answer_ = 0;
};

// The sum's three boxes, the placeholders under them and the outlines of its signs.
class AdditionQuizQuestionPanel : public Engine::MonoBehaviour {
 public:
  static constexpr int QuestionStep = 3;

  std::vector<Engine::Ref<AdditionQuizQuestion>> questionObjests;
  std::vector<Engine::Ref<Engine::GameObject>> blankObjs;
  std::array<int, 3> questionData{};
  int currentCalcIndex = 0;
  Engine::Ref<Engine::Graphic> plusOutline, equalsOutline;

  void InitializeQuestionData(const std::array<int, 3>& numbers);
  // After `wait`, the box currentCalcIndex is asked.
  Engine::Routine ShowCurrentQuestion(float wait);
  void ShowCurrentAnswer();
  void ResetValues();
  void HideQuestionObj();
  void ShowCurrentMark(bool show);
  void OutlineEffectForMath(int step);
  void OutlineEffectForNumber(int step);

 private:
  void Collect();
  bool collected_ = false;
};

class AdditionQuizNumberPanel;

// One number choice, a drag piece of the kit: dragged onto the asked box, or tapped to hear it.
// A wrong or stray drop glides back home.
class AdditionQuizNumber : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> numText;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::RectTransform> rt;
  Engine::Ref<Activities::DragPiece> piece;
  Engine::Vector3 originPos;
  int answer = 0;
  bool isAnswer = false;
  // The glide back is stopped or finished.
  bool isReturn = true;

  void Initialize();
  void SetExpampleData(int value, bool isRight);
  void PlayAffordance();

 protected:
  void Update() override;

 private:
  void OnPress();
  void OnBeginDrag();
  void OnFollow();
  void OnTap();
  void OnDrop(const std::vector<Engine::RaycastResult>& hits);
};

// The choices of the current step: the right number among distractors of its range.
class AdditionQuizNumberPanel : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<AdditionQuizNumber>> numbers;
  Engine::Ref<Engine::Animator> animator;
  // Faded out while hidden; the choices still take drags.
  Engine::Ref<Engine::CanvasGroup> group;
  std::array<int, 3> questionSamples{};
  std::vector<int> tempExamples;
  int sampleShowCount = 0;
  int sampleAllCount = 3;
  // The hints after the tutorial: the first three mark the instruction as heard.
  Activities::PromptCount affordancePrompts;
  // The hints that still mark it.
  int affordanceCount() const { return affordancePrompts.Left(); }

  void InitializeNumberPanel(const std::array<int, 3>& targets);
  void ShowNextNumberPanel(bool show, float wait);
  Engine::Routine ShowPanel(bool show, float wait);
  void PlayAffordanceAllNumber();
  const std::vector<int>& GetCurrentExamples() const { return tempExamples; }

 private:
  bool collected_ = false;
};

// A cupcake template of the tray: its name (a `CupcakeColor` value) and its colour.
struct CakeSprite {
  std::string name;
  Engine::Color color;
};

// The tray of cupcakes: a cakes of one colour, then b of the other.
class AdditionQuizSamples : public Engine::MonoBehaviour {
 public:
  std::vector<CakeSprite> cakeSprites;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::CanvasGroup> group;
  std::array<int, 3> cakeCounts{};
  std::vector<Engine::Ref<Engine::Image>> cakes;

  void InitializeSamples(const std::array<int, 3>& numbers, const std::array<std::string, 2>& names);
  Engine::Routine ShowSamples(bool show, float wait);
  void AllSizeDown();
  void ReSizeSamplesForCalcIndex(bool all, int step);

 protected:
  void Awake() override;

 private:
  void SetBig(size_t cake, bool on);
  // The cupcake's pictures, drawn on the first sample shown.
  std::shared_ptr<Engine::Sprite> cupSprite_, creamSprite_;
};

class AdditionQuizRenewalManager : public Activities::ActivityManager<AdditionQuizRenewalManager> {
 public:
  static constexpr const char* kSceneName = "Exercise_AdditionQuiz";
  static constexpr const char* SoundBundleName = "Sounds_zentri2_stem_addition_quiz";
  static constexpr int TotalQuizCount = 3;
  static constexpr int SpriteNumberInQuestion = 2;
  enum SoundIndex { Word = 0, Sfx = 1, Bgm = 2 };

  AdditionQuizRenewalManager() : ActivityManager(SoundBundleName, "AdditionQuizRenewalManager") {}

  // Set in the scene.
  Engine::Ref<Speaking::RecordManager> recordButton;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemAdditionQuiz> info;
  std::array<AdditionQuizData, TotalQuizCount> quizData;
  std::shared_ptr<Engine::AudioClip> bgm;
  int currentGameCount = 0;
  std::string InstructionAudioPath;
  bool IsTouched = true;
  bool InReview = false;

  AdditionQuizSamples* Samples() const { return samples_.Get(); }
  AdditionQuizQuestionPanel* Question() const { return question_.Get(); }
  AdditionQuizNumberPanel* QuizNumber() const { return quizNumber_.Get(); }
  LineDataCollection* LineData() const { return lineData_.Get(); }
  int CurrentCalcIndex() const { return question_ ? question_->currentCalcIndex : 0; }
  const AdditionQuizData& Current() const { return quizData[static_cast<size_t>(currentGameCount)]; }
  bool finished() const { return finished_; }

  // Draws the three sums of the row.
  void SettingQuiz();
  Engine::Routine SetGameState(GameState state);
  void PlayEffectSound(QuizEffectSound sound, bool force);
  void PlayNumberSound(int number, bool force);
  void PlayTutorialSound();
  void QuizDataCollection(const std::string& answer, bool isCorrect);
  // A released drag of `number` onto what `hits` list (front to back).
  void JudgeDrop(AdditionQuizNumber& number, const std::vector<Engine::RaycastResult>& hits);
  // The longest wait, in real seconds, for the spoken answer of a sum (the speech service's time).
  float spokenAnswerSeconds = 30;
  // The hits under a screen point on the scene's first canvas.
  std::vector<Engine::RaycastResult> RaycastUI(Engine::Vector2 screenPoint) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool CheckRow();
  Engine::Routine Begin();
  Engine::Routine PlayReview();
  Engine::Routine SpeakLater(int number, float delay);

  Engine::Ref<AdditionQuizSamples> samples_;
  Engine::Ref<AdditionQuizQuestionPanel> question_;
  Engine::Ref<AdditionQuizNumberPanel> quizNumber_;
  Engine::Ref<LineDataCollection> lineData_;
  bool finished_ = false;
};

}  // namespace Addition
