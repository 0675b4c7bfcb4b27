#pragma once
// TextAsset registered as a reference type (held in a Value by its shared pointer). Include this
// header wherever TypeOf names it.
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Reflection.h"

namespace Engine {

template <>
struct TypeDescription<TextAsset> {
  static void Describe(TypeFacts&) {}
};

void RegisterAssetTypes();

}  // namespace Engine
