#pragma once
// The numbers review: ten balloons, one per number from 1 to 10, rise along the lanes and the
// child pops them in order, 1 first and 10 last. A right tap plays the correct sound twice, then
// the number's name and the next prompt; a wrong one, or any tap while a pop plays out, sounds
// wrong and sends the balloon up fast. A first-time player pops one balloon shown by the hint hand
// first. Every tap in play is logged as a NumbersReviewData record.
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/counting/balloon/Balloon.h"
#include "activities/counting/balloon/CountIndicator.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/JsonUtility.h"

namespace ZentriExerciseBalloonPop {

// The learning record of one tap in play: the number asked, the balloon's place on the screen in
// whole pixels, the number tapped and whether it was the one asked.
struct NumbersReviewData {
  struct Coordinate {
    float x = 0, y = 0;
    VESK_RECORD(Coordinate, x, y)
  };
  int questionInfo = 0;
  Coordinate coordinate;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(NumbersReviewData, questionInfo, coordinate, answer, isCorrect)
};

class NumbersReviewManager : public Activities::ActivityManager<NumbersReviewManager>,
                             public IBalloonPopManager {
 public:
  using Row = Orvane::MasterInfoZentriBalloonPop;
  static constexpr int COUNT = 10;
  static constexpr float tutorialHandFadeAnimTime = 1.033f;
  static constexpr float tutorialHandTouchAnimTime = 0.367f;
  static constexpr const char* SoundBundlePath = "Sounds_zentri_balloon_pop";

  // Set in the scene.
  float startMinTime = 0.5f, startMaxTime = 1.5f;
  int LimitOfWaitingBalloons = 5;
  std::shared_ptr<Engine::TemplateAsset> balloonTemplate, handTemplate;
  std::vector<Engine::Ref<Engine::Transform>> parents;

  std::vector<Engine::Ref<Balloon>> balloons;
  std::vector<Engine::Ref<Balloon>> waitingBalloons;
  Engine::Ref<Engine::GameObject> handObj;
  int prevParentIndex = 0;
  std::optional<Row> info;
  Engine::Ref<CountIndicator> countIndicator;
  std::shared_ptr<Engine::AudioClip> correctSfx;
  int currentCount = 0;
  bool isCleared = false, inTutorial = false, clickedInTutorial = false, isPlayingCorrectSound = false;
  bool isComplete = false;

  NumbersReviewManager();

  void BalloonReachedTop(Balloon* balloon) override;
  void OnClickBalloon(Balloon* balloon) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  void Initialize();
  Engine::Routine InGameFlow();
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
  // Reported as audio played, then played on channel 1.
  void SayOnChannel1(const std::string& sound, Action onComplete = {});

  Engine::RoutineHandle affordance_, handLoop_;
  bool popDone_ = false;
};

}  // namespace ZentriExerciseBalloonPop
