/*
 * Builds the tap record and logs it as JSON. Coordinates are rounded in Of and again in Send, so a
 * record filled in by hand also goes out in whole pixels.
 */
#include "activities/counting/balloon/BalloonPopData.h"

#include <cmath>

#include "records/collection/CommonDataCollectionManager.h"

namespace ZentriExerciseBalloonPop {

BalloonPopData BalloonPopData::Of(Engine::Vector3 screen, std::string answer, bool isCorrect,
                                  std::string question) {
  // In the default rounding mode 10.5 becomes 10 and 11.5 becomes 12; the depth in screen.z is
  // dropped.
  BalloonPopData data;
  data.coordinate.x = std::nearbyint(screen.x);
  data.coordinate.y = std::nearbyint(screen.y);
  data.answer = std::move(answer);
  data.isCorrect = isCorrect;
  data.question = std::move(question);
  return data;
}

void BalloonPopData::Send() {
  coordinate.x = std::nearbyint(coordinate.x);
  coordinate.y = std::nearbyint(coordinate.y);
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(*this));
}

}  // namespace ZentriExerciseBalloonPop
