#include "core/serialization/ReflectionHelper.h"

namespace Utils::Helpers {

const ::Engine::TypeInfo* ReflectionHelper::GetListElementType(const ::Engine::TypeInfo& type) {
  return type.kind == ::Engine::TypeKind::List ? type.element : nullptr;
}

bool ReflectionHelper::GetDictionaryKeyValueType(const ::Engine::TypeInfo& type,
                                                 const ::Engine::TypeInfo*& keyType,
                                                 const ::Engine::TypeInfo*& valueType) {
  if (type.kind != ::Engine::TypeKind::Dictionary) {
    keyType = valueType = nullptr;
    return false;
  }
  keyType = type.key;
  valueType = type.value;
  return true;
}

std::shared_ptr<void> ReflectionHelper::GetNullOrDefaultValue(const ::Engine::TypeInfo& type) {
  if (!type.valueType || type.kind == ::Engine::TypeKind::Nullable) return nullptr;
  return type.make();
}

}  // namespace Utils::Helpers
