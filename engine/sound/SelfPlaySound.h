#pragma once
// Plays the clip at `path` (a resource path, no folder added) on channel `index` when its object
// starts, after `startDelayTime` seconds of game time: once on top, or as the channel's clip.
#include <string>

#include "platform/scene/GameObject.h"

class SelfPlaySound : public Engine::MonoBehaviour {
 public:
  std::string path;
  bool oneShot = false;
  bool loop = false;
  int index = 0;
  float startDelayTime = 0;

  // The routine its start runs.
  Engine::Routine PlaySound();

 protected:
  void Start() override;
};
