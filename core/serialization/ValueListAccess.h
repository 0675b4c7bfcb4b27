#pragma once
// The list operations that the JSON and BPack document arrays share.
#include <vector>

#include "platform/runtime/Value.h"

namespace Utils {

// The position of the first item equal to `value`, or -1.
int IndexOfValue(const ::Engine::ValueList& list, const ::Engine::Value& value);
// Copies every item into `target` from `index`: ArgumentNullException("array") for no target,
// ArgumentOutOfRangeException("index") below 0, ArgumentException when the items do not fit.
void CopyValuesTo(const ::Engine::ValueList& list, std::vector<::Engine::Value>* target, int index);

}  // namespace Utils
