#pragma once
// The log-bridge game's hint hand, on "TutoPanel" (the hand is its first child): in the adding
// phase, every `fWaitTime` seconds, it moves from the first bundle to the bridge, until the child
// first presses a bundle. The first demonstration holds the bundles still until the hand arrives.
#include "activities/stem/log_bridge/AdditionHost.h"
#include "platform/scene/GameObject.h"

namespace Addition {

class AdditionTutorial : public Engine::MonoBehaviour {
 public:
  // The game: handed by it once it has found the tutorial.
  BridgeHost host;
  bool useTuto = false;
  bool isFirstTuto = true;
  Engine::Ref<Engine::Transform> hand;
  float fTime = 0;
  float fWaitTime = 10;

  // False (and the tutorial object deactivated) for an exercise cleared before; else the hand is
  // taken and the demonstrations are on.
  bool SetTutorialInfo();
  void StartTutorial();
  Engine::Routine MoveHand();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Addition
