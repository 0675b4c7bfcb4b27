#pragma once
// The learning record of one tap on a balloon in play: the balloon's place on the screen in whole
// pixels, the item tapped, whether it was the answer, and the item asked for.
#include <string>

#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Math.h"

namespace ZentriExerciseBalloonPop {

struct BalloonPopData {
  struct Coordinate {
    float x = 0, y = 0;
    VESK_RECORD(Coordinate, x, y)
  };
  Coordinate coordinate;
  std::string answer;
  bool isCorrect = false;
  std::string question;
  VESK_RECORD(BalloonPopData, coordinate, answer, isCorrect, question)

  // `screen` made whole (nearest, halves to even).
  static BalloonPopData Of(Engine::Vector3 screen, std::string answer, bool isCorrect, std::string question);
  // The coordinates made whole, the record logged as JSON.
  void Send();
};

}  // namespace ZentriExerciseBalloonPop
