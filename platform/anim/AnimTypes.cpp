/*
 * Registers the animation types by calling TypeOf for each one.
 */
#include "platform/anim/AnimTypes.h"

namespace Engine {

void RegisterAnimTypes() {
  TypeOf<AnimationEvent>();
  TypeOf<Keyframe>();
  TypeOf<AnimationCurve>();
}

}  // namespace Engine
