#pragma once
// The cake addition activity: two questions, each a sum of two addends one of which is 10 or
// more. A tray of cupcakes in two colours slides in, one group per addend; the child taps every
// big cupcake of the group once (each gets its cream, the running count is spoken), then the
// addend's box of the equation shows its number and the other group is counted. After the second
// group the equation is reviewed part by part, the tray slides out and the next question (or the
// outro) follows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/addition_states/AdditionStates.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Addition {

VESK_ENUM(ActivityEffectSound, int, Correct = 0, Move_tray = 1, Generate_number = 2, Erase_number = 3,
          Plus = 4, Equals = 5)

// One question: the sum, the addends in the order of the equation and of the tray's groups, and
// the cupcake template of each group.
struct ActivityData {
  int answer = 0;
  std::array<int, 2> counts{};
  std::array<std::string, 2> samplePrefabs;
};

// The learning record of one counted tap.
struct AdditionActivityDataCollection {
  int count = 0;
  std::vector<int> randomInfo;
  int stepCompleted = 0;
  VESK_RECORD(AdditionActivityDataCollection, count, randomInfo, stepCompleted)
};

// A cupcake template of the tray: its name (a `CupcakeColor` value) and its colours.
struct CakeTemplate {
  std::string name;
  Engine::Color cup;
};

// One cupcake: taps count it once while it is big and of the equation's current step.
class AdditionActivityCake : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::Image> cream;
  int CalcIndex = 0;
  bool canTouch = false;
  bool big = false;

  void SizeAniamtion(bool toBig, bool withTouchState);
  Engine::Routine Affordance();
  void OnPointerClick(Engine::PointerEventData& e) override;
};

// One box of the equation: its number text and state.
struct AdditionActivityQuestion {
  Engine::Ref<Engine::Text> number;
  Engine::Ref<Engine::Image> outline;
  int answer = 0;
  bool Active = false;
  QuestionState currentState = QuestionState::None;
};

class AdditionActivityManager : public Activities::ActivityManager<AdditionActivityManager> {
 public:
  static constexpr const char* kSceneName = "Exercise_AdditionActivity";
  static constexpr const char* activitySoundPath = "Sounds_zentri2_stem_addition_quiz";
  static constexpr int fixedGameCount = 2;
  static constexpr float fAffordanceTime = 10;

  AdditionActivityManager() : ActivityManager(activitySoundPath, "AdditionActivity") {}

  // Set in the scene.
  Engine::Ref<Engine::Text> gameCountText;
  Engine::Ref<Engine::Transform> samples;
  Engine::Ref<Engine::Animator> samplesAnim;
  Engine::Ref<Engine::Animator> tuto;
  std::array<AdditionActivityQuestion, 3> questions;
  Engine::Ref<Engine::Image> plusOutline, equalsOutline;
  std::vector<CakeTemplate> cakePrefabs;
  // The effect played on the last cupcake of a group (none: no effect and no sound).
  bool hasPickFx = true;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemAdditionQuiz> quizInfo;
  std::array<ActivityData, 2> activityData;
  std::vector<Engine::Ref<AdditionActivityCake>> cakes;
  int AllGameCount = fixedGameCount;
  int CurrentGameCount = 0;
  int Counting = 0;
  int currentCalcIndex = 0;
  bool InReview = false;
  bool IsPassedTuto = false;
  bool IsTouched = true;
  float fTime = 0;

  int CurrentAnswer() const { return activityData[static_cast<size_t>(CurrentGameCount)].answer; }
  const ActivityData& Current() const { return activityData[static_cast<size_t>(CurrentGameCount)]; }
  void LoadGameData();
  // A tap of `cake`: counted or refused (then nothing happens).
  void CountingCake(AdditionActivityCake* cake);
  void BackButtonEvent();
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The cupcake's pictures, drawn on the first sample shown.
  std::shared_ptr<Engine::Sprite> cupSprite_, creamSprite_;
  bool CheckRow();
  // The canvas, counter, back button, equation and tray are there (each missing one logged).
  bool HasSceneParts() const;
  void SetUpFrame();
  Engine::Routine SetGameStart();
  Engine::Routine SetGameRight();
  Engine::Routine SetGameView();
  Engine::Routine SetGameNext();
  void InitializeSamples();
  void ReSizeSamplesForCalcIndex(bool all, int forceIndex);
  void AllSizeDown();
  void ShowSamples(bool show);
  void SetQuestionState(int box, QuestionState state);
  void PlayNumberSound(int number);
  void PlayCurrentNumberSound();
  void PlayEffectSound(ActivityEffectSound type);
  void OutlineEffectForMath(int count);
  void OutlineEffectForNumber(int count);

  bool finished_ = false;
};

}  // namespace Addition
