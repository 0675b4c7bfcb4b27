#pragma once
// Enumerations whose names matter at run time (scene names, preference keys, event names, codes).
//
//   VESK_ENUM(SceneName, int, Intro = 0, Main = 1, Lesson = 5)
//
// declares `enum class SceneName : int` and makes Engine::EnumName, Engine::EnumParse,
// Engine::EnumValues and Engine::EnumNames work for it. Values are the declared ones; an item
// without "= n" follows the one before it, as in C++. Use VESK_ENUM_IN_CLASS inside a class.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Macros.h"

namespace Engine {

namespace detail {

// Swallows the "= n" of an enumerator item so that the list can be reused as values.
template <class E>
struct EnumValueEater {
  E value;
  constexpr EnumValueEater(E v) : value(v) {}
  template <class T>
  constexpr EnumValueEater operator=(T) const {
    return *this;
  }
  constexpr operator E() const { return value; }
};

constexpr std::string_view EnumItemName(std::string_view item) {
  auto end = item.find_first_of(" =\t\n");
  return item.substr(0, end);
}

}  // namespace detail

template <class E>
struct EnumTable {
  std::span<const E> values;
  std::span<const std::string_view> names;
  std::string_view typeName;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  VeskEnumTable(e);
};

// The name of `value`; the number as decimal text when no enumerator has it.
template <NamedEnum E>
std::string EnumName(E value) {
  auto table = VeskEnumTable(E{});
  for (std::size_t i = 0; i < table.values.size(); ++i)
    if (table.values[i] == value) return std::string(table.names[i]);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact-case parse of a name.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
  auto table = VeskEnumTable(E{});
  for (std::size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] == name) return table.values[i];
  return std::nullopt;
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
  for (E v : VeskEnumTable(E{}).values)
    if (v == value) return true;
  return false;
}

template <NamedEnum E>
std::span<const E> EnumValues() {
  return VeskEnumTable(E{}).values;
}

template <NamedEnum E>
std::span<const std::string_view> EnumNames() {
  return VeskEnumTable(E{}).names;
}

// The enumeration's own name as declared ("SceneName").
template <NamedEnum E>
std::string_view EnumTypeName() {
  return VeskEnumTable(E{}).typeName;
}

}  // namespace Engine

#define VESK_ENUM_VALUE_ITEM(Name, item) (::Engine::detail::EnumValueEater<Name>)Name::item,
#define VESK_ENUM_NAME_ITEM(Name, item) ::Engine::detail::EnumItemName(#item),

#define VESK_ENUM_TABLE_BODY(Name, ...)                                                              \
  {                                                                                                  \
    static constexpr Name values_[] = {VESK_FOR_EACH_LONG(VESK_ENUM_VALUE_ITEM, Name, __VA_ARGS__)}; \
    static constexpr std::string_view names_[] = {                                                   \
        VESK_FOR_EACH_LONG(VESK_ENUM_NAME_ITEM, Name, __VA_ARGS__)};                                 \
    return {values_, names_, #Name};                                                                 \
  }

#define VESK_ENUM(Name, Underlying, ...)                                \
  enum class Name : Underlying { __VA_ARGS__ };                         \
  [[maybe_unused]] inline ::Engine::EnumTable<Name> VeskEnumTable(Name) \
      VESK_ENUM_TABLE_BODY(Name, __VA_ARGS__)

#define VESK_ENUM_IN_CLASS(Name, Underlying, ...) \
  enum class Name : Underlying { __VA_ARGS__ };   \
  friend ::Engine::EnumTable<Name> VeskEnumTable(Name) VESK_ENUM_TABLE_BODY(Name, __VA_ARGS__)
