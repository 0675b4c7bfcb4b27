#pragma once
// The colour sticker quiz's sound types and its answer record (both steps), serialised in this
// field order.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace StickerQuizHelper {

enum class SoundType {
  Instruction_step1 = 0,
  Instruction_step2 = 1,
  Affordance = 2,
  BGM = 3,
  Correct = 4,
  Wrong = 5,
  ShowText = 6,
  ShowExample = 7
};

struct DataCollection {
  std::vector<std::string> randomInfo;
  std::string interactedWord;
  std::string line;
  int lineUp = 0;
  bool isCorrect = false;
  std::string question;
  int stepCompleted = 0;
  // Hands the record to the learning records as one answer event.
  void SendData() const;
  VESK_RECORD(DataCollection, randomInfo, interactedWord, line, lineUp, isCorrect, question, stepCompleted)
};

}  // namespace StickerQuizHelper
