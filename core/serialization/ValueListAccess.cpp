#include "core/serialization/ValueListAccess.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Errors.h"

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

}  // namespace Utils
