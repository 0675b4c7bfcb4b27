#pragma once
// The balloon-pop game: balloons carrying numbers or letters rise along lanes; a spoken prompt
// names the target and the child taps a balloon that carries it. A right tap pops it (its name
// spoken) and counts a question; a wrong one, or any tap while a pop is played out, sounds wrong
// and sends the balloon up fast. After TotalQuestions right taps the outro shows the elapsed
// time. A first-time player gets a two-balloon tutorial led by the hint hand first. Every tap in
// play is logged as a BalloonPopData record.
//
// The two variants, NumbersBalloonPopManager and PhonicsBalloonPopManager, differ only in how
// keywords become item indices, which item is asked for and what happens between two questions.
#include <optional>
#include <string>
#include <vector>

#include "activities/counting/balloon/AbstractBalloonPopManager.h"
#include "activities/counting/balloon/BalloonPlay.h"
#include "activities/counting/balloon/CountIndicator.h"
#include "activities/counting/balloon/ZentriPageCounter.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"

namespace ZentriExerciseBalloonPop {

enum class BalloonPopKind { Numbers, Letters };

class BaseBalloonPopManager : public AbstractBalloonPopManager<BaseBalloonPopManager> {
 public:
  using Row = Orvane::MasterInfoZentriBalloonPop;
  static constexpr float tutorialHandFadeAnimTime = kTutorialHandFadeAnimTime;
  static constexpr float tutorialHandTouchAnimTime = kTutorialHandTouchAnimTime;
  static constexpr const char* SoundBundlePath = kBalloonSounds;

  // Set in the scene.
  float startMinTime = 0.5f, startMaxTime = 1.5f;
  int LimitOfWaitingBalloons = 1;
  std::shared_ptr<Engine::TemplateAsset> balloonTemplate, handTemplate;
  LaneList parents;
  // How many item models the balloons hold (numbers 1 upward; 52 letters, upper case first).
  int modelCount = 0;

  BalloonList balloons;
  Engine::Ref<Lessons::ExerciseTimer> timer;
  Engine::Ref<ZentriPageCounter> counter;
  std::optional<Row> info;
  std::shared_ptr<Engine::AudioClip> correctSfx;
  Engine::Ref<CountIndicator> countIndicator;
  int currentCount = 0;
  int totalCount = 5;
  bool isCleared = false, inTutorial = false, clickedInTutorial = false, isPlayingCorrectSound = false;
  int indexToPop = 0;
  BalloonList waitingBalloons;
  Engine::Ref<Engine::GameObject> handObj;
  int prevParentIndex = 0;
  bool isComplete = false;

  void BalloonReachedTop(Balloon* balloon) override;
  void OnClickBalloon(Balloon* balloon) override;
  // Reported as audio played, then played on channel 1.
  void PlaySoundForDataCollection(const std::string& sound, Action onComplete = {});

  // The variant's rules.
  virtual std::vector<int> SetUpKeywords(const std::vector<std::string>& keywords) = 0;
  virtual int GetIndexToPopupForTutorial(const std::string& keyword) = 0;
  virtual int GetIndexToPopup() = 0;
  virtual int GetIndexToPop(const Balloon* balloon) const = 0;
  virtual void OnPopped(Action next) = 0;

  BalloonPopKind kind() const { return kind_; }
  // A keyword's item index, none when it does not parse for the variant.
  static std::optional<int> ItemIndex(BalloonPopKind kind, const std::string& keyword);
  // The index a balloon of `item` answers with.
  static int PopIndex(BalloonPopKind kind, int item);
  // The elapsed time as the outro shows it ("mm:ss").
  static std::string ElapsedText(int seconds);

 protected:
  explicit BaseBalloonPopManager(BalloonPopKind kind);
  void Awake() override;
  void Start() override;
  // The reminder, started after each question but the last.
  Engine::Routine Affordance();
  const std::string& PopText(int index) const;

 private:
  bool CheckRow(const Row& row);
  void Initialize();
  Engine::Routine InGameFlow();
  Engine::Routine TutorialStep(Balloon* balloon, std::string keyword, bool revealFirst);
  void ShowTutorialHand(Balloon* balloon);
  Engine::Routine TutorialHandLoop();
  void Pop(Balloon* balloon, Action onComplete);
  void AfterCorrectPop();
  void StartAffordance();
  void StopAffordance();
  void HideTutorialHand();
  void Finish();

  const BalloonPopKind kind_;
  bool introDone_ = false;
  Engine::RoutineHandle affordance_, handLoop_;
  bool popDone_ = false;
};

// Numbers: the two keywords are asked in random passes that each hold both.
class NumbersBalloonPopManager final : public BaseBalloonPopManager {
 public:
  // The targets not yet asked in this pass; absent until first use.
  std::optional<std::vector<int>> stack;

  NumbersBalloonPopManager() : BaseBalloonPopManager(BalloonPopKind::Numbers) {}
  std::vector<int> SetUpKeywords(const std::vector<std::string>& keywords) override;
  int GetIndexToPopupForTutorial(const std::string& keyword) override;
  int GetIndexToPopup() override;
  int GetIndexToPop(const Balloon* balloon) const override;
  void OnPopped(Action next) override;
};

// Letters: every question asks the first keyword's letter; balloons of either case answer.
class PhonicsBalloonPopManager final : public BaseBalloonPopManager {
 public:
  PhonicsBalloonPopManager() : BaseBalloonPopManager(BalloonPopKind::Letters) {}
  std::vector<int> SetUpKeywords(const std::vector<std::string>& keywords) override;
  int GetIndexToPopupForTutorial(const std::string& keyword) override;
  int GetIndexToPopup() override;
  int GetIndexToPop(const Balloon* balloon) const override;
  void OnPopped(Action next) override;
};

}  // namespace ZentriExerciseBalloonPop
