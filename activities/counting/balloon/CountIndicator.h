#pragma once
// The countdown before play: after a pause the start signal sounds and the number counts down
// once a second, each number scaled in two steps; then the text hides and the countdown ends with
// the signal.
#include <string>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ZentriExerciseBalloonPop {

class CountIndicator : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Text> startCount;
  int startSignalCount = 3;
  std::vector<float> startCountScaleValues{1.3f, 1.0f};
  std::vector<float> startCountScaleDelayTimes{0.2f, 0.3f};
  std::vector<Engine::Ease> startCountScaleEases{Engine::Ease::OutBack, Engine::Ease::OutQuad};
  float startCountDelayTime = 1;
  std::string soundFolder = "Sounds_zentri_balloon_pop";

  Engine::Routine StartCount(std::string audioPath);
  Engine::Routine StartCountAnimation(int count, std::string audioPath);
  void CountScaleAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ZentriExerciseBalloonPop
