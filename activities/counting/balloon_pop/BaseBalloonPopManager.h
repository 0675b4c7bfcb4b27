#pragma once
// The balloon-pop game: balloons carrying numbers or letters rise along lanes; a spoken prompt
// names the target and the child taps a balloon that carries it. A right tap pops it (its name
// spoken) and counts a question; a wrong one, or any tap while a pop is played out, sounds wrong
// and sends the balloon up fast. After TotalQuestions right taps the outro shows the elapsed
// time. A first-time player gets a two-balloon tutorial led by the hint hand first. Every tap in
// play is logged as a BalloonPopData record.
//
// The two variants differ only in how keywords become item indices, which item is asked for and
// what happens between two questions (the variants table in the source).
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/counting/balloon/Balloon.h"
#include "activities/counting/balloon/CountIndicator.h"
#include "activities/counting/balloon/ZentriPageCounter.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"

namespace ZentriExerciseBalloonPop {

enum class BalloonPopKind { Numbers, Letters };

class BaseBalloonPopManager : public Activities::ActivityManager<BaseBalloonPopManager>,
                              public IBalloonPopManager {
 public:
  using Row = Orvane::MasterInfoZentriBalloonPop;
  static constexpr float tutorialHandFadeAnimTime = 1.033f;
  static constexpr float tutorialHandTouchAnimTime = 0.367f;
  static constexpr const char* SoundBundlePath = "Sounds_zentri_balloon_pop";

  // Set in the scene.
  BalloonPopKind kind = BalloonPopKind::Numbers;
  float startMinTime = 0.5f, startMaxTime = 1.5f;
  int LimitOfWaitingBalloons = 1;
  std::shared_ptr<Engine::TemplateAsset> balloonTemplate, handTemplate;
  std::vector<Engine::Ref<Engine::Transform>> parents;
  // How many item models the balloons hold (numbers 1 upward; 52 letters, upper case first).
  int modelCount = 0;

  std::vector<Engine::Ref<Balloon>> balloons;
  Engine::Ref<ExerciseTimer> timer;
  Engine::Ref<ZentriPageCounter> counter;
  std::optional<Row> info;
  std::shared_ptr<Engine::AudioClip> correctSfx;
  Engine::Ref<CountIndicator> countIndicator;
  int currentCount = 0;
  int totalCount = 5;
  bool isCleared = false, inTutorial = false, clickedInTutorial = false, isPlayingCorrectSound = false;
  int indexToPop = 0;
  std::vector<Engine::Ref<Balloon>> waitingBalloons;
  Engine::Ref<Engine::GameObject> handObj;
  int prevParentIndex = 0;
  bool isComplete = false;
  // Numbers: the targets not yet asked in this pass.
  std::optional<std::vector<int>> stack;

  BaseBalloonPopManager();

  void BalloonReachedTop(Balloon* balloon) override;
  void OnClickBalloon(Balloon* balloon) override;

  // The variant's rules.
  std::vector<int> SetUpKeywords(const std::vector<std::string>& keywords);
  int GetIndexToPopupForTutorial(const std::string& keyword);
  int GetIndexToPopup();
  int GetIndexToPop(const Balloon* balloon) const;
  void OnPopped(Action next);

  // Played on channel 1 and reported as audio played.
  void PlaySoundForDataCollection(const std::string& sound, Action onComplete = {});
  // A keyword's item index, none when it does not parse for the variant.
  static std::optional<int> ItemIndex(BalloonPopKind kind, const std::string& keyword);
  // The index a balloon of `item` answers with.
  static int PopIndex(BalloonPopKind kind, int item);
  // The elapsed time as the outro shows it ("mm:ss").
  static std::string ElapsedText(int seconds);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool CheckRow(const Row& row);
  void Initialize();
  Engine::Routine InGameFlow();
  Engine::Routine TutorialStep(Balloon* balloon, std::string keyword, bool revealFirst);
  void ShowTutorialHand(Balloon* balloon);
  Engine::Routine TutorialHandLoop();
  void HideTutorialHand();
  void EnrollBalloonToWaitings(Balloon* balloon);
  Engine::Routine StartMoveIfShowingBalloonsLessThanLimit();
  Engine::Routine Affordance();
  void StartAffordance();
  void StopAffordance();
  void Pop(Balloon* balloon, Action onComplete);
  void AfterCorrectPop();
  void Finish();
  Engine::Transform* GetRandomParent();
  void PlaceUnder(Balloon* balloon, Engine::Transform* lane);
  const std::string& PopText(int index) const;

  Engine::RoutineHandle affordance_, handLoop_;
  bool introDone_ = false;
  bool popDone_ = false;
};

}  // namespace ZentriExerciseBalloonPop
