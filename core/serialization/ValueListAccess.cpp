#include "core/serialization/ValueListAccess.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Reflection.h"

namespace Utils {

int IndexOfValue(const ::Engine::ValueList& list, const ::Engine::Value& value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == value) return static_cast<int>(i);
  return -1;
}

void CopyValuesTo(const ::Engine::ValueList& list, std::vector<::Engine::Value>* target, int index) {
  if (!target) throw ::Engine::ArgumentNullException("array");
  if (index < 0) throw ::Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  if (static_cast<int64_t>(target->size()) - index < static_cast<int64_t>(list.size()))
    throw ::Engine::ArgumentException("Not enough elements in the array.", "array");
  std::copy(list.begin(), list.end(), target->begin() + index);
}

void CopyValuesTo(const ::Engine::ValueList& list, const ::Engine::TypeInfo& arrayType, void* array,
                  int index) {
  if (!array) throw ::Engine::ArgumentNullException("array");
  if (arrayType.kind != ::Engine::TypeKind::List || !arrayType.list || !arrayType.element)
    throw ::Engine::ArgumentException("The value is not an array.", "array");
  if (arrayType.ArrayRank() > 1)
    throw ::Engine::ArgumentException("The array must be one-dimensional.", "array");
  if (index < 0) throw ::Engine::ArgumentOutOfRangeException("index", std::to_string(index));
  if (static_cast<int64_t>(arrayType.list->size(array)) - index < static_cast<int64_t>(list.size()))
    throw ::Engine::ArgumentException("Not enough elements in the array.", "array");
  for (std::size_t i = 0; i < list.size(); ++i) {
    void* slot = arrayType.list->at(array, static_cast<std::size_t>(index) + i);
    if (!list[i].ConvertTo(*arrayType.element, slot))
      throw ::Engine::ArgumentException("The value cannot be stored in an array of this type.", "array");
  }
}

}  // namespace Utils
