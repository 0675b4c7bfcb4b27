#pragma once
// dynamic_cast for the hot paths of the UI (layout, raycasts, event dispatch): the pointer
// adjustment from a dynamic type to T is found once by dynamic_cast and then reused, which holds
// because no class here inherits virtually. Main thread only.
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

template <class T, class From>
T* FastCast(From* object) {
  if (!object) return nullptr;
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
  const std::type_info* type = &typeid(*object);
  for (const auto& [known, offset] : offsets)
    if (known == type)
      return offset == kNone
                 ? nullptr
                 : reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(object)) +
                                        offset);
  T* cast = dynamic_cast<T*>(object);
  offsets.emplace_back(
      type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : kNone);
  return cast;
}

}  // namespace Engine
