#pragma once
// dynamic_cast for hot paths (component lookups, layout, raycasts, event dispatch): the pointer
// adjustment from an object's dynamic type to T is found once by dynamic_cast and then reused. It
// is the same for every object of that dynamic type, since `object` always points at the one
// subobject of type From. Each thread keeps a small table per cast, indexed by the dynamic type;
// two types that share a slot only cost a dynamic_cast when they alternate.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace Engine {

template <class T, class From>
T* FastCast(From* object) {
  if (!object) return nullptr;
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  static thread_local std::array<Slot, 64> slots;
  const std::type_info* type = &typeid(*object);
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
  auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(object));
  if (slot.type == type) return slot.offset == kNone ? nullptr : reinterpret_cast<T*>(bytes + slot.offset);
  T* cast = dynamic_cast<T*>(object);
  slot = {type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : kNone};
  return cast;
}

}  // namespace Engine
