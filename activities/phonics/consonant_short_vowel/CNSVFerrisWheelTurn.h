#pragma once
// Turns the drawn wheel as its animator says: on the trigger state "k" (0 to 3) the wheel turns on,
// clockwise, until seat k hangs at the bottom, the platform where the characters are dropped. The
// seats stay upright and ride the rim; the wheel's spokes turn with them.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

class CNSVFerrisWheelTurn : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  // In rim order: seat 1 a quarter turn after seat 0, and so on.
  std::vector<Engine::Ref<Engine::Transform>> seats;
  Engine::Ref<Engine::Transform> spokes;
  Engine::Vector2 centre;
  float radius = 100;
  float turnSeconds = 1;

  // How many quarter turns the wheel has made (fractions while it turns).
  float Turned() const { return turned_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Place(float turned);

  std::string state_;
  float turned_ = 0, from_ = 0, to_ = 0, elapsed_ = 0;
  bool turning_ = false;
};
