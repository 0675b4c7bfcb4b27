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

namespace detail {

struct CastEntry {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
};
struct CastSlot {
  CastEntry newer, older;
};
inline constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();

template <class T, class From>
T* AdjustCast(From* object, std::ptrdiff_t offset) {
  auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(object));
  return offset == kNoCast ? nullptr : reinterpret_cast<T*>(bytes + offset);
}

// A type that is not the newer entry of its slot: the older one taken, or a dynamic_cast made.
// Out of line, so that the hit stays a few instructions without a call.
template <class T, class From>
[[gnu::noinline]] T* FastCastMiss(From* object, CastSlot& slot, const std::type_info* type) {
  if (slot.older.type == type) {
    std::swap(slot.newer, slot.older);
    return AdjustCast<T>(object, slot.newer.offset);
  }
  T* cast = dynamic_cast<T*>(object);
  slot.older = slot.newer;
  slot.newer = {type,
                cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : kNoCast};
  return cast;
}

}  // namespace detail

template <class T, class From>
T* FastCast(From* object) {
  if (!object) return nullptr;
  static thread_local std::array<detail::CastSlot, 128> slots;
  const std::type_info* type = &typeid(*object);
  detail::CastSlot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 57];
  if (slot.newer.type == type) [[likely]]
    return detail::AdjustCast<T>(object, slot.newer.offset);
  return detail::FastCastMiss<T>(object, slot, type);
}

}  // namespace Engine
