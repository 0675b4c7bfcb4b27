#include "platform/anim/AnimTypes.h"

namespace Engine {

void RegisterAnimTypes() { TypeOf<AnimationEvent>(); }

}  // namespace Engine
