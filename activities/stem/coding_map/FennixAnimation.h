#pragma once
// The coding games' character animation: the bools of its animator (FennixAnimationName), an
// animator controller with a state per bool, and the turn from one facing to another.
#include <memory>

#include "activities/stem/coding_map/CodingMap.h"
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/Enum.h"

namespace Coding {

VESK_ENUM(FennixAnimationName, int, turn180 = 0, turn_r_90 = 1, turn_l_90 = 2, walk = 3, cheer = 4, no = 5,
          get_item = 6, fail = 7)

// A state per FennixAnimationName bool, entered while the bool is set; turn clips call "TurnEnd"
// with their bool's name at their end, the pick-up clips "GetItemEnd".
std::shared_ptr<Engine::AnimatorController> FennixAnimatorController();

// A turn from one facing to another: the yaw added, the animation and its seconds.
struct Turn {
  float angle = 0;
  FennixAnimationName animation = FennixAnimationName::walk;
  float seconds = 0;
  bool walkAtOnce = true;
};
Turn TurnBetween(fennixDirection facing, fennixDirection to);

}  // namespace Coding
