#pragma once
// Enumerations whose names matter at run time (scene names, preference keys, event names, codes).
//
//   VESK_ENUM(SceneName, int, Intro = 0, Main = 1, Lesson = 5)
//
// declares `enum class SceneName : int` and makes Engine::EnumName, Engine::EnumParse,
// Engine::EnumValues and Engine::EnumNames work for it. Values are the declared ones; an item
// without "= n" follows the one before it, as in C++. Use VESK_ENUM_IN_CLASS inside a class.
//
//   VESK_FLAGS(NodeFlags)   // after the VESK_ENUM; VESK_FLAGS_IN_CLASS inside a class
//
// marks a named enumeration whose values combine as bits: EnumFormat gives "IsDynamic, AllowOnlyOne" for
// a combination, EnumParse reads such a list back, and its TypeInfo says IsFlags().
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

template <class E>
concept FlagsEnum = NamedEnum<E> && requires(E e) {
  VeskEnumIsFlags(e);
};

// Names and values of an enumeration, type-erased (unsigned values as their bit pattern).
using EnumItems = std::vector<std::pair<std::string, int64_t>>;

// The text of `value`: the name of the member with that value; for flags without such a member, the
// names of the non-zero members that make it up, in ascending value order, joined by ", ". The decimal
// number when the names do not make it up.
std::string FormatEnumValue(const EnumItems& items, bool flags, int64_t value);
// Reads a member name (exact case) or a decimal number; for flags, a ", "-separated list of them,
// combined. Nothing for any other text.
std::optional<int64_t> ParseEnumValue(const EnumItems& items, bool flags, std::string_view text);

namespace detail {
template <NamedEnum E>
EnumItems EnumItemsOf() {
  auto table = VeskEnumTable(E{});
  EnumItems items;
  for (std::size_t i = 0; i < table.values.size(); ++i)
    items.emplace_back(std::string(table.names[i]),
                       static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(table.values[i])));
  return items;
}
}  // namespace detail

// EnumName for a plain enumeration; the combined form for flags.
template <NamedEnum E>
std::string EnumFormat(E value) {
  if constexpr (!FlagsEnum<E>) {
    return EnumName(value);
  } else {
    static const EnumItems items = detail::EnumItemsOf<E>();
    return FormatEnumValue(items, true, static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
  }
}

// EnumParse for a plain enumeration; names or numbers joined by commas for flags.
template <FlagsEnum E>
std::optional<E> EnumParseFlags(std::string_view text) {
  static const EnumItems items = detail::EnumItemsOf<E>();
  auto n = ParseEnumValue(items, true, text);
  if (!n) return std::nullopt;
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(*n));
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

#define VESK_FLAGS(Name) \
  [[maybe_unused]] constexpr bool VeskEnumIsFlags(Name) { return true; }
#define VESK_FLAGS_IN_CLASS(Name) \
  friend constexpr bool VeskEnumIsFlags(Name) { return true; }
