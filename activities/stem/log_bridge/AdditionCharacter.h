#pragma once
// Kivo of the log-bridge game: walks from point to point (3 units a second), cheers at the end of
// a round, and wonders while waiting in front of the bridge.
#include <functional>
#include <vector>

#include "activities/stem/log_bridge/AdditionHost.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

namespace Addition {

VESK_ENUM(PositionName, int, Start = 0, BeforeBridge = 1, AfterBridge = 2, End = 3)
VESK_ENUM(AniState, int, Idle = 0, Walk = 1, Good = 2, Wonder = 3)

class AdditionCharacter : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Transform>> positions;
  Engine::Ref<Engine::Animator> anim;
  // The game: handed by it once it has found Kivo.
  BridgeHost host;
  int currentPositionIndex = 0;
  float fTime = 0;
  float ranTime = 0;

  void InitPositions(bool goNextPos);
  Engine::Routine GoNextPosition(std::function<void()> onFinish);
  Engine::Routine CorrectAnswer(std::function<void()> onFinish);
  void SetAnimationState(AniState aniState);
  void PlayWalkSound();
  // Turns toward a local yaw of 90 degrees (`right`) or 0, at 90 degrees a second, walking, until
  // less than a degree remains.
  Engine::Routine TurnCharacter(bool right);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Addition
