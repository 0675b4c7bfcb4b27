#pragma once
// A stand-alone clock text: counts the seconds while started and shows them as "mm:ss", stopping
// itself at 99:59. The maze-hunter game keeps its time with the shared timer widget instead.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace MazeHunter {

class MazeHunterTimer : public Engine::MonoBehaviour {
 public:
  float beforeTime = 0;
  float currentTime = 0;
  bool isStarted = false;
  // Looked up among the children on first use when not set.
  Engine::Ref<Engine::Text> txt;

  void StartTimer() { isStarted = true; }
  void StopTimer() { isStarted = false; }
  int CurrentTime() const { return static_cast<int>(currentTime); }
  // "{minutes}:{seconds}", each of two digits; minutes "00" below zero and "99" above 99.
  std::string GetTimeText() const;

 protected:
  void Start() override { currentTime = 0; }
  void Update() override;
};

}  // namespace MazeHunter
