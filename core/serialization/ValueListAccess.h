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
// The collection form: into `array`, an instance of the array (or list) type `arrayType`, storing item by
// item with the value conversions. Besides the failures above, ArgumentException "The array must be
// one-dimensional." for an array of more ranks, and one naming "array" for an item its elements cannot hold.
void CopyValuesTo(const ::Engine::ValueList& list, const ::Engine::TypeInfo& arrayType, void* array,
                  int index);

}  // namespace Utils
