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
  static constexpr int COUNT = 10;

  NumbersReviewManager();

  void OnClickBalloon(Balloon* balloon) override;

 protected:
  void Start() override;
  int QuestionCount() const override { return COUNT; }
  Engine::Routine Affordance() override;

 private:
  void Initialize();
  Engine::Routine InGameFlow();
  void ShowTutorialHand(Balloon* balloon);
  Engine::Routine TutorialHandLoop();
  void Pop(Balloon* balloon, Action onComplete);
  void AfterCorrectPop();
};

}  // namespace ZentriExerciseBalloonPop
