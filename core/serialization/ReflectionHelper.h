#pragma once
// Type queries on which the readers base their choice of list and dictionary targets.
#include <array>
#include <memory>

#include "platform/runtime/Reflection.h"

namespace Utils::Helpers {

struct ReflectionHelper {
  // The parameters of a constructor that takes one signed 32-bit integer (a capacity).
  static const std::array<const ::Engine::TypeInfo*, 1> capacityConstructorParameterTypes;

  // The element type of a list type (the universal Value for a ValueList), or null.
  static const ::Engine::TypeInfo* GetListElementType(const ::Engine::TypeInfo& type);
  // True with the key and value types of a dictionary type, or false with both null.
  static bool GetDictionaryKeyValueType(const ::Engine::TypeInfo& type, const ::Engine::TypeInfo*& keyType,
                                        const ::Engine::TypeInfo*& valueType);
  // The general list (the universal ValueList) or a form of the generic list.
  static bool IsListInterface(const ::Engine::TypeInfo& type);
  // The general dictionary (the universal ValueMap) or a form of the generic dictionary.
  static bool IsDictionaryInterface(const ::Engine::TypeInfo& type);
  static bool IsListType(const ::Engine::TypeInfo& type) {
    return IsListInterface(type) || GetListElementType(type) != nullptr;
  }
  static bool IsDictionaryType(const ::Engine::TypeInfo& type) {
    const ::Engine::TypeInfo *key = nullptr, *value = nullptr;
    return IsDictionaryInterface(type) || GetDictionaryKeyValueType(type, key, value);
  }
  static bool IsNullableType(const ::Engine::TypeInfo& type) {
    return type.kind == ::Engine::TypeKind::Nullable;
  }
  // A new all-zero instance for value types; null for texts, containers, nullables and Values.
  static std::shared_ptr<void> GetNullOrDefaultValue(const ::Engine::TypeInfo& type);
  // Lists and dictionaries can reserve room for a count.
  static bool HasCapacityConstructor(const ::Engine::TypeInfo& type) { return type.list || type.dict; }
};

}  // namespace Utils::Helpers
