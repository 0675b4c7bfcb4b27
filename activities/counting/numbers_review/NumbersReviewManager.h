#pragma once
// The numbers review: ten balloons, one per number from 1 to 10, rise along the lanes and the
// child pops them in order, 1 first and 10 last. A right tap plays the correct sound twice, then
// the number's name and the next prompt; a wrong one, or any tap while a pop plays out, sounds
// wrong and sends the balloon up fast. A first-time player pops one balloon shown by the hint hand
// first. Every tap in play is logged as a NumbersReviewData record.
#include <optional>
#include <string>
#include <vector>

#include "activities/counting/balloon/AbstractBalloonPopManager.h"
#include "activities/counting/balloon/BalloonPlay.h"
#include "activities/counting/balloon/CountIndicator.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/assets/AudioClip.h"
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

  // The coordinates made whole, the record logged as JSON.
  void Send();
};

class NumbersReviewManager : public AbstractBalloonPopManager<NumbersReviewManager> {
 public:
  using Row = Orvane::MasterInfoZentriBalloonPop;
  static constexpr int COUNT = 10;
  static constexpr float tutorialHandFadeAnimTime = kTutorialHandFadeAnimTime;
  static constexpr float tutorialHandTouchAnimTime = kTutorialHandTouchAnimTime;
  static constexpr const char* SoundBundlePath = kBalloonSounds;

  // Set in the scene.
  float startMinTime = 0.5f, startMaxTime = 1.5f;
  int LimitOfWaitingBalloons = 5;
  std::shared_ptr<Engine::TemplateAsset> balloonTemplate, handTemplate;
  LaneList parents;

  BalloonList balloons;
  BalloonList waitingBalloons;
  Engine::Ref<Engine::GameObject> handObj;
  int prevParentIndex = 0;
  std::optional<Row> info;
  Engine::Ref<CountIndicator> countIndicator;
  std::shared_ptr<Engine::AudioClip> correctSfx;
  // Questions answered, also the item index of the number asked next.
  int currentCount = 0;
  bool isCleared = false, inTutorial = false, clickedInTutorial = false, isPlayingCorrectSound = false;
  bool isComplete = false;

  NumbersReviewManager();

  void BalloonReachedTop(Balloon* balloon) override;
  void OnClickBalloon(Balloon* balloon) override;
  // Reported as audio played, then played on channel 1.
  void PlaySoundForDataCollection(const std::string& sound, Action onComplete = {});

 protected:
  void Awake() override;
  void Start() override;
  // The reminder, started after each question but the last.
  Engine::Routine Affordance();

 private:
  void Initialize();
  Engine::Routine InGameFlow();
  void ShowTutorialHand(Balloon* balloon);
  Engine::Routine TutorialHandLoop();
  void Pop(Balloon* balloon, Action onComplete);
  void AfterCorrectPop();
  void StartAffordance();
  void StopAffordance();
  void HideTutorialHand();
  void Finish();

  Engine::RoutineHandle affordance_, handLoop_;
  bool popDone_ = false;
};

}  // namespace ZentriExerciseBalloonPop
