#pragma once
// The learning record of the word-tile play (one drop, or one review tap on a name tag) and the
// check a record passes before it is logged.
#include <string>

#include "platform/runtime/Reflection.h"

namespace ExerciseMatchSec {

struct DataCollection_KeywordPlay {
  std::string interactedWord;
  int attemptCount = 0;
  bool isCorrect = false;
  bool inReview = false;
  VESK_RECORD(DataCollection_KeywordPlay, interactedWord, attemptCount, isCorrect, inReview)
};

// A word of at most 50 characters and an attempt count above 0; a failure writes its debug message.
struct DataCollectionEffectivnessCheck_KeywrodPaly {
  static constexpr size_t maxWordLength = 50;
  bool CheckEffectivenessString(const std::string& word) const;
  bool CheckEffectivenessInt(int attemptCount) const;
};

}  // namespace ExerciseMatchSec
