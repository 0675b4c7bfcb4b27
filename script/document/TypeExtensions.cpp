/*
 * Builds zero values through a type's own factory, and decides acceptance by identity or the
 * object kind before asking about ancestry.
 */
#include "script/document/TypeExtensions.h"

namespace VeskScript {

Engine::Value TypeExtensions::GetDefaultValue(const Engine::TypeInfo* type) {
  // A value type without a factory also gives null, so callers must expect an empty value.
  if (!type || !type->valueType || !type->make) return {};
  auto zero = type->make();
  return Engine::Value::FromTyped(zero.get(), *type);
}

bool TypeExtensions::Accepts(const Engine::TypeInfo& target, const Engine::TypeInfo& source) {
  if (&target == &source || target.kind == Engine::TypeKind::Object) return true;
  return source.IsAssignableTo(target);
}

bool TypeExtensions::AcceptsValue(const Engine::TypeInfo& target, const Engine::Value& value) {
  const Engine::TypeInfo* type = value.Type();
  return type && Accepts(target, *type);
}

}  // namespace VeskScript
