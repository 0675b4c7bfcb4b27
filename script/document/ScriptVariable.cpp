#include "script/document/ScriptVariable.h"

#include "script/document/ScriptUtility.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

TypedScriptVariable::TypedScriptVariable(const Engine::TypeInfo& type, std::optional<std::string> name,
                                         std::optional<std::string> path, bool isLocal)
    : NamedScriptVariable(std::move(name), std::move(path), isLocal),
      type_(&type),
      val_(TypeExtensions::GetDefaultValue(&type)) {}

void TypedScriptVariable::SetValue(const Engine::Value& value) {
  if (TypeExtensions::AcceptsValue(*type_, value) &&
      (type_->kind == Engine::TypeKind::Object || !type_->valueType || value.Type() == type_))
    WriteValue(value);
  else
    WriteValue(TypeExtensions::GetDefaultValue(type_));
}

std::string TypedScriptVariable::GetValueString() const {
  return ScriptUtility::GetVariableValueText(*type_, val_);
}

std::shared_ptr<TypedScriptVariable> TypedScriptVariable::MakeEmpty() const {
  return std::make_shared<TypedScriptVariable>(*type_, Name(), Path(), IsLocal());
}

std::shared_ptr<IScriptVariable> TypedScriptVariable::CreateCopy(ScriptLibrary* library) const {
  auto copy = MakeEmpty();
  CopyNamingTo(*copy, library);
  copy->val_ = ScriptUtility::CopyVariableValueIfNecessary(val_);
  return copy;
}

}  // namespace VeskScript
