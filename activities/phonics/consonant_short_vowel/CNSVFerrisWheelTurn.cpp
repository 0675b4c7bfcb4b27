#include "activities/phonics/consonant_short_vowel/CNSVFerrisWheelTurn.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Runtime.h"

void CNSVFerrisWheelTurn::Start() { Place(turned_); }

void CNSVFerrisWheelTurn::Update() {
  std::string state = animator ? animator->CurrentStateName() : std::string();
  if (state != state_) {
    state_ = state;
    if (state.size() == 1 && state[0] >= '0' && state[0] <= '3' && !seats.empty()) {
      // On to the next step that brings that seat down, never backwards.
      int count = static_cast<int>(seats.size());
      int target = static_cast<int>(std::lround(to_));
      while (target % count != state[0] - '0') ++target;
      from_ = turned_;
      to_ = static_cast<float>(target);
      elapsed_ = 0;
      turning_ = true;
    }
  }
  if (!turning_) return;
  elapsed_ += Engine::Time::deltaTime();
  float t = turnSeconds > 0 ? std::min(1.0f, elapsed_ / turnSeconds) : 1.0f;
  // Eased: the wheel sets off and stops gently.
  float eased = t * t * (3 - 2 * t);
  Place(from_ + (to_ - from_) * eased);
  if (t >= 1) turning_ = false;
}

void CNSVFerrisWheelTurn::Place(float turned) {
  turned_ = turned;
  constexpr float kPi = 3.14159265f;
  int count = static_cast<int>(seats.size());
  for (int n = 0; n < count; ++n) {
    if (!seats[n]) continue;
    // Seat `turned` at the bottom; the others follow anticlockwise round the rim.
    float angle = (-90.0f + 360.0f * (n - turned) / count) * kPi / 180.0f;
    Engine::Vector3 at = seats[n]->localPosition();
    seats[n]->SetLocalPosition(
        {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), at.z});
  }
  if (spokes) spokes->SetLocalEulerAngles({0, 0, -360.0f * turned / std::max(1, count)});
}
