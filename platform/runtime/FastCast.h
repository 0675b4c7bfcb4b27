#pragma once
// dynamic_cast for hot paths (component lookups, layout, raycasts, event dispatch): the pointer
// adjustment from an object's dynamic type to T is found once by dynamic_cast and then reused. It
// is the same for every object of that dynamic type, since `object` always points at the one
// subobject of type From. Each thread keeps a small table per cast, indexed by the dynamic type,
// of two entries per slot (the newer first); only three types that share a slot and take turns
// cost a dynamic_cast.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

template <class T, class From>
T* FastCast(From* object) {
  if (!object) return nullptr;
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  struct Slot {
    Entry newer, older;
  };
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  static thread_local std::array<Slot, 128> slots;
  const std::type_info* type = &typeid(*object);
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 57];
  auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(object));
  auto adjust = [&](std::ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<T*>(bytes + offset);
  };
  if (slot.newer.type == type) return adjust(slot.newer.offset);
  if (slot.older.type == type) {
    std::swap(slot.newer, slot.older);
    return adjust(slot.newer.offset);
  }
  T* cast = dynamic_cast<T*>(object);
  slot.older = slot.newer;
  slot.newer = {type,
                cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : kNone};
  return cast;
}

}  // namespace Engine
