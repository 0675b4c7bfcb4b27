#include "core/serialization/ReflectionHelper.h"

#include "platform/runtime/Value.h"

namespace Utils::Helpers {

const std::array<const ::Engine::TypeInfo*, 1> ReflectionHelper::capacityConstructorParameterTypes = {
    &::Engine::TypeOf<int32_t>()};

bool ReflectionHelper::IsListInterface(const ::Engine::TypeInfo& type) {
  return &type == &::Engine::TypeOf<::Engine::ValueList>() ||
         type.facts.genericDefinition == &::Engine::TypeRegistry::ListDefinition();
}

bool ReflectionHelper::IsDictionaryInterface(const ::Engine::TypeInfo& type) {
  return &type == &::Engine::TypeOf<::Engine::ValueMap>() ||
         type.facts.genericDefinition == &::Engine::TypeRegistry::DictionaryDefinition();
}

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
