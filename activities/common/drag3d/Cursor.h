#pragma once
// The hint hand of the drag games: the shared animated hand with the gesture types of the counting
// games (DragFade is the drag that fades, used by other families) and a move to the screen point of a
// world position that starts fast and settles (out-expo).
#include <functional>

#include "engine/widgets/Cursor.h"
#include "platform/runtime/Enum.h"

namespace ZentriExerciseCommon {

VESK_ENUM(eCursorType, int32_t, None = -1, Touch = 0, Drag = 1, DragFade = 2)

class Cursor : public Common::Cursor {
 public:
  void SetCursor(eCursorType type, float fadeOutTime, std::function<void()> onComplete = {});
  // At once when `movingTime` is about 0, else a tween of the position over that time.
  void Move(Engine::Vector3 position, float movingTime);
  // Waits until `outCondition` holds and ends one frame later; meanwhile the tap shows again each
  // time more than 5 s have gathered, checked a frame after the time is added.
  Engine::Routine Blink(std::function<bool()> outCondition);
};

}  // namespace ZentriExerciseCommon
