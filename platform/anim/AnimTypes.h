#pragma once
// AnimationEvent registered as a reference type. Include this header wherever TypeOf names it.
#include "platform/anim/AnimationClip.h"
#include "platform/runtime/Reflection.h"

namespace Engine {

template <>
struct TypeDescription<AnimationEvent> {
  static void Describe(TypeFacts&) {}
};

void RegisterAnimTypes();

}  // namespace Engine
