#pragma once
// The states both addition games step through: the game's and each box of the equation's.
#include "platform/runtime/Enum.h"

namespace Addition {

VESK_ENUM(GameState, int, Start = 0, Right = 1, View = 2, Next = 3, End = 4)
VESK_ENUM(QuestionState, int, None = 0, Inactive = 1, Inactive_direct = 2, Active = 3, ShowNumber = 4)

}  // namespace Addition
