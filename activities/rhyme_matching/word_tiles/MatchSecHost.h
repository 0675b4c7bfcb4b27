#pragma once
// What the word tiles, the pictures and the pop-up of the word-tile match ask of the game: the
// drag's state they read and set, the tiles left, the tiles' height, the try count, the game's
// end and the answer records. The game hands itself to the tile maker and to each picture it
// loads; the maker hands it on to each tile, and the scene hands it to the pop-up.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "platform/scene/GameObject.h"

namespace ExerciseMatchSec {

class MatchSecDragParts;

class MatchSecHost {
 public:
  static constexpr const char* soundFolderName = "Sounds_rhyme_play";

  virtual ~MatchSecHost() = default;

  // Set in the scene: the tiles' height.
  int textBoxHeight = 80;
  bool isFirstTouch = false;
  bool isDragStart = false;
  bool isDragEnd = false;
  int totalTryCountForDataCollection = 0;
  // The tiles not yet placed, in strip order.
  std::vector<Engine::Ref<MatchSecDragParts>> dragObjList;

  virtual bool IsGameComplete() const = 0;
  // Drags begun on the tile of `word` so far.
  virtual int DragCountOf(const std::string& word) const = 0;
  virtual void FinishMatch() = 0;
  virtual void KeywordPalyDataCollection(const std::string& word, int attemptCount, bool isCorrect,
                                         bool inReview) = 0;
};

using Host = Activities::PartHost<MatchSecHost>;

}  // namespace ExerciseMatchSec
