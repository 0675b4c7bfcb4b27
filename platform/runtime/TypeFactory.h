#pragma once
// Types made at run time from registered element types: arrays of any rank, lists and dictionaries,
// and by-reference and pointer descriptors (names only, no instances).
//
// A made type is registered under its full name ("System.Int32[]", "System.Int32[,]",
// "System.Collections.Generic.List`1[System.Int32]", "System.Int32&") and asked for again gives the
// same TypeInfo; a name that a C++ instantiation registered first gives that one. Instances of made
// containers come from `type.make()` (empty lists and dictionaries) or NewArray (zeroed elements), and
// work through the type's ListOps and DictOps like any other, so they box into Values and convert.
//
// Bounded: nesting deeper than the limits, a rank above them, or more items than they allow is an
// ArgumentOutOfRangeException whose parameter name is the limit ("maxItems", "maxNesting", "maxRank").
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "platform/runtime/Reflection.h"

namespace Engine {

struct TypeLimits {
  std::size_t maxItems = std::size_t{1} << 20;  // elements of one array, list or dictionary
  int maxNesting = 16;                          // containers within containers, the outer one counted
  int maxRank = 32;                             // dimensions of an array
};

class TypeFactory {
 public:
  static TypeLimits Limits();
  static void SetLimits(const TypeLimits& limits);

  static const TypeInfo& ArrayOf(const TypeInfo& element, int rank = 1);
  static const TypeInfo& ListOf(const TypeInfo& element);
  static const TypeInfo& DictionaryOf(const TypeInfo& key, const TypeInfo& value);
  // A constructed type of the list or dictionary definition; ArgumentException for any other.
  static const TypeInfo& Construct(const TypeInfo& definition, std::span<const TypeInfo* const> arguments);
  static const TypeInfo& ByRefOf(const TypeInfo& type);
  static const TypeInfo& PointerOf(const TypeInfo& type);
  // The type a full name names, made when needed: a registered name, that name followed by "[]" or
  // "[,]" (ranks), "&" or "*", or a list or dictionary definition's name with its arguments in brackets
  // ("System.Collections.Generic.Dictionary`2[System.String,System.Int32]"). Null for a name that names
  // nothing; a name past the limits is their error.
  static const TypeInfo* FromName(std::string_view fullName);

  // A zeroed array with one length per rank; elements are stored row-major.
  static std::shared_ptr<void> NewArray(const TypeInfo& arrayType, std::span<const std::size_t> lengths);
  static std::span<const std::size_t> ArrayLengths(const TypeInfo& arrayType, const void* array);
  // The element at one index per rank; ArgumentOutOfRangeException ("indices") outside the lengths.
  static void* ArrayElement(const TypeInfo& arrayType, void* array, std::span<const std::size_t> indices);

  // The value stored under `key` in any dictionary instance; null when absent.
  static void* DictionaryFind(const TypeInfo& dictType, void* dict, const void* key);
  // Removes `key` from a dictionary made here; false when absent. NotSupportedException for others.
  static bool DictionaryRemove(const TypeInfo& dictType, void* dict, const void* key);
};

}  // namespace Engine
