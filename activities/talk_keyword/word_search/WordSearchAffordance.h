#pragma once
// The idle hint of word search, a plain object of the manager: after `affordanceTime` seconds
// without a touch it speaks the instruction (the first three times) or plays the hint sound, and
// one remaining keyword's first letter and card pulse; then the count starts again.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace TalkWordSearch {

class WordSearchManager;
class WordSearchBoard;
class WordSearchCardGroup;

class WordSearchAffordance {
 public:
  WordSearchAffordance(WordSearchManager* manager, WordSearchBoard* board, WordSearchCardGroup* cardGroup,
                       float affordanceTime, std::string sfx, std::string instruction,
                       std::string instructionText, std::string soundBundleName);

  // Nothing during the demonstration or while the hint already runs.
  void StartAffordance();
  void StopAffordance();
  bool IsRunning() const;
  int affordanceCount() const { return affordanceCount_; }
  float currentTime() const { return currentTime_; }

 private:
  Engine::Routine Run();
  void Hint();

  Engine::Ref<WordSearchManager> manager;
  Engine::Ref<WordSearchBoard> board;
  Engine::Ref<WordSearchCardGroup> cardGroup;
  std::string sfx, instruction, instructionText, soundBundleName;
  Engine::RoutineHandle routine_;
  float affordanceTime = 7;
  float currentTime_ = 0;
  int affordanceCount_ = 0;
};

}  // namespace TalkWordSearch
