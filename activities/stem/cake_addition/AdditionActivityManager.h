#pragma once
// The cake addition activity: two questions, each a sum of two addends one of which is 10 or
// more. A tray of cupcakes in two colours slides in, one group per addend; the child taps every
// big cupcake of the group once (each gets its cream, the running count is spoken), then the
// addend's box of the equation shows its number and the other group is counted. After the second
// group the equation is reviewed part by part, the tray slides out and the next question (or the
// outro) follows. Its parts (the tray, the equation) are found under the scene's canvas by name
// and take the manager as their host.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/addition_states/AdditionStates.h"
#include "activities/stem/cake_addition/AdditionActivityHost.h"
#include "activities/stem/cake_addition/AdditionActivityQuestionPanel.h"
#include "activities/stem/cake_addition/AdditionActivitySamples.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Addition {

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

class AdditionActivityManager : public Activities::ActivityManager<AdditionActivityManager>,
                                public AdditionActivityHost {
 public:
  static constexpr const char* kSceneName = "Exercise_AdditionActivity";
  static constexpr const char* activitySoundPath = "Sounds_zentri2_stem_addition_quiz";
  static constexpr int fixedGameCount = 2;
  static constexpr int fixedCalcCount = 3;

  AdditionActivityManager() : ActivityManager(activitySoundPath, "AdditionActivity") {}

  std::shared_ptr<const Orvane::MasterInfoZentri2StemAdditionQuiz> quizInfo;
  std::array<ActivityData, 2> activityData;
  // Found under the canvas when the scene starts.
  Engine::Ref<AdditionActivityQuestionPanel> Question;
  Engine::Ref<AdditionActivitySamples> samples;
  Engine::Ref<Engine::Animator> tuto;
  Engine::Ref<Engine::Text> gameCountText;
  int AllGameCount = fixedGameCount;
  int CurrentGameCount = 0;

  int CurrentCalcIndex() const override { return Question ? Question->currentCalcIndex : 0; }
  int CurrentAnswer() const override { return Current().answer; }
  AdditionActivitySamples* Samples() const override { return samples.Get(); }
  const ActivityData& Current() const { return activityData[static_cast<size_t>(CurrentGameCount)]; }

  // Both questions drawn from the row, then `onFinish`.
  void LoadGameData(std::function<void()> onFinish = {});
  // One step of the flow.
  Engine::Routine SetGameState(GameState state);
  void CountingCake(std::function<void(bool)> onSuccess) override;
  Engine::Routine PlayTutorial(std::function<void()> onFinish);
  Engine::Routine PlayReview(std::function<void()> onFinish);
  void PlayNumberSound(int number, bool force) override;
  void PlayCurrentNumberSound();
  void PlayEffectSound(ActivityEffectSound type, bool force) override;
  void SetGameCountText();
  void ActivityDataCollection();
  void BackButtonEvent();
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow();
  // The parts under the canvas, by name; false (with its warning) when one is missing.
  bool FindSceneParts();
  void SetUpFrame();
  Engine::Routine GameStart();
  Engine::Routine GameRight();
  Engine::Routine GameView();
  Engine::Routine GameNext();
  // Channel 0 has a source that is not playing.
  static bool ChannelFree();

  bool finished_ = false;
};

}  // namespace Addition
