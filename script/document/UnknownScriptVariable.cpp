/*
 * Stores a value behind a type that starts as the universal object type and can only become
 * narrower. SetValue checks against the type of the moment, so what it accepts shrinks after
 * ChangeInputType, while the declared type name stays as given.
 */
#include "script/document/UnknownScriptVariable.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "script/document/ScriptUtility.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

UnknownScriptVariable::UnknownScriptVariable(std::string typeName, std::optional<std::string> variableName,
                                             std::optional<std::string> variablePath, bool isLocal)
    : NamedScriptVariable(std::move(variableName), std::move(variablePath), isLocal),
      typeName_(std::move(typeName)),
      valueType_(&Engine::TypeOf<Engine::Value>()) {}

void UnknownScriptVariable::SetValue(const Engine::Value& value) {
  // A refused value does not leave the old one in place: the type's default replaces it, which is
  // null unless it is a value type.
  if (TypeExtensions::AcceptsValue(*valueType_, value))
    value_ = value;
  else
    value_ = TypeExtensions::GetDefaultValue(valueType_);
}

std::string UnknownScriptVariable::GetValueString() const {
  // By the held value's own kind: the value type may still be the universal object type.
  if (value_.IsNull() || !value_.Type()) return "null";
  if (auto* object = Engine::ObjectOf<Engine::GameObject>(value_)) return object->name();
  if (auto* component = Engine::ObjectOf<Engine::Component>(value_)) return component->name();
  return ScriptUtility::GetVariableValueText(*value_.Type(), value_);
}

std::shared_ptr<IScriptVariable> UnknownScriptVariable::CreateCopy(ScriptLibrary* library) const {
  auto copy = std::make_shared<UnknownScriptVariable>(typeName_, Name(), Path(), IsLocal());
  CopyNamingTo(*copy, library);
  copy->value_ = ScriptUtility::CopyVariableValueIfNecessary(value_);
  return copy;
}

void UnknownScriptVariable::ChangeInputType(const Engine::TypeInfo* type) {
  if (!type) return;
  // An equal or wider type stops here. Starting from object, Int32 narrows the type; a later
  // object changes nothing, and an unrelated type fails both tests.
  if (TypeExtensions::Accepts(*type, *valueType_)) return;
  if (TypeExtensions::Accepts(*valueType_, *type)) valueType_ = type;
}

}  // namespace VeskScript
