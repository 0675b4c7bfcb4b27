#pragma once
// What the board and the cards of word search ask of the game: whether the tutorial or a correct
// flow holds touches back, the exercise, the cards' order, and the check of a swiped word. The
// game hands itself to the board and the card group as it wakes; the group hands it on to each
// card it fills.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"

namespace TalkWordSearch {

enum class SwipeDirection { Idle = 0, LeftToRight = 1, TopToBottom = 2, Diagonal = 3 };

class WordSearchHost {
 public:
  virtual ~WordSearchHost() = default;

  bool isCorrectFlow = false;
  bool isTutorial = true;

  virtual int ExerciseID() const = 0;
  // The card slot of each keyword.
  virtual const std::vector<int>& Index() const = 0;
  virtual void CheckCorrect(SwipeDirection direction, const std::string& swipeWord) = 0;
};

using Host = Activities::PartHost<WordSearchHost>;

}  // namespace TalkWordSearch
