#pragma once
// One tapped balloon of the lesson-end balloon game, logged as an action_response event.
#include <cstdint>
#include <string>

#include "platform/runtime/Reflection.h"

struct ClickerData {
  struct Coordinate {
    float x = 0;
    float y = 0;
    VESK_RECORD(Coordinate, x, y)
  };
  Coordinate coordinate;
  std::string answer;
  int32_t count = 0;
  VESK_RECORD(ClickerData, coordinate, answer, count)

  // Rounds the coordinate to whole pixels (halves to even), keeps it, and logs the record.
  void Send();
};
