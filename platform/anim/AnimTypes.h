#pragma once
// AnimationEvent registered as a reference type, Keyframe and AnimationCurve as value types. Include
// this header wherever TypeOf names one of them.
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Reflection.h"

namespace Engine {

template <>
struct TypeDescription<AnimationEvent> {
  static void Describe(TypeFacts&) {}
};

template <>
struct TypeDescription<Keyframe> {
  static void Fields(RecordBuilder<Keyframe>& b) {
    b.Field<&Keyframe::time>("time");
    b.Field<&Keyframe::value>("value");
    b.Field<&Keyframe::inTangent>("inTangent");
    b.Field<&Keyframe::outTangent>("outTangent");
  }
};

template <>
struct TypeDescription<AnimationCurve> {
  static void Fields(RecordBuilder<AnimationCurve>& b) {
    b.Field<&AnimationCurve::preWrapMode>("preWrapMode");
    b.Field<&AnimationCurve::postWrapMode>("postWrapMode");
    b.Property<&AnimationCurve::keys, &AnimationCurve::set_keys>("keys");
  }
};

// Registers the types above, in this order.
void RegisterAnimTypes();

}  // namespace Engine
