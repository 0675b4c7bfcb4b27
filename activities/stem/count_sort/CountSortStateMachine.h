#pragma once
// The count-and-sort game's shared pieces: the fruit kinds, a cart's order, the learning record
// of one fruit, and the state hub through which the game's parts hear of each other's events.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"

namespace StemCountSort {

// LENGTH, the number of kinds, shares its value with ORANGE (whose name EnumName gives).
VESK_ENUM(FruitType, int, NONE = 0, APPLE = 1, LEMON = 2, ORANGE = 3, LENGTH = 3)
// The number of kinds.
inline constexpr int kFruitKinds = 3;

VESK_ENUM(CountState, int, NextCart = 0, NextFruit = 1, POS = 2, POS_FRUIT_SCANNED = 3,
          POS_FRUIT_REACHED_DESTINATION = 4, END = 5, Failed = 6)

// One cart's order: its kind, how many fruits, and the colour of its number.
struct FruitToPut {
  FruitType type = FruitType::NONE;
  int number = 0;
  Engine::Color color{0, 0, 0, 0};
  FruitToPut() = default;
  FruitToPut(FruitType type, int number);
  static float Clamp255To01(float value);
};

// The learning record of one fruit put into a cart or refused.
struct DataCollectionData {
  struct QuestionInfo {
    std::string name;
    int count = 0;
    VESK_RECORD(QuestionInfo, name, count)
  };
  std::vector<std::string> randomInfo;
  QuestionInfo questionInfo;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(DataCollectionData, randomInfo, questionInfo, answer, isCorrect)

  void SendDataCollection() const;
};

// Listeners are called in the order they were added; one added or removed during a call counts
// from the next call.
class CountSortStateMachine {
 public:
  using Listener = std::function<void(CountState)>;
  static int Listen(Listener listener);
  static void Unlisten(int id);
  static void ChangeState(CountState state);
};

}  // namespace StemCountSort
