#include "script/document/ScriptVariable.h"

#include "platform/runtime/Errors.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

TypedScriptVariable::TypedScriptVariable(const Engine::TypeInfo& type, std::optional<std::string> name,
                                         std::optional<std::string> path, bool isLocal)
    : type_(&type),
      isLocal_(isLocal),
      variablePath_(std::move(path)),
      val_(TypeExtensions::GetDefaultValue(&type)) {
  if (!name) throw Engine::ArgumentNullException("variableName", "The variable name cannot be null.");
  variableName_ = std::move(*name);
}

std::string TypedScriptVariable::ToString() const {
  if (!textRepresentation_) {
    std::string text = variableName_ + " (" + ScriptUtility::GetVarTypeShortName(*type_) + ")";
    if (IsPrivate()) text += " *private*";
    textRepresentation_ = std::move(text);
  }
  return *textRepresentation_;
}

void TypedScriptVariable::SetName(std::string name) {
  variableName_ = std::move(name);
  variableNiceName_.reset();
  textRepresentation_.reset();
}

std::string TypedScriptVariable::FullPath() const {
  if (!variablePath_ || variablePath_->empty()) return variableName_;
  return *variablePath_ + "/" + variableName_;
}

void TypedScriptVariable::SetIsPublic(bool isPublic) {
  if (IsGlobal() || IsLocal()) return;
  isPublic_ = isPublic;
  textRepresentation_.reset();
}

std::string TypedScriptVariable::LibraryPath() const {
  return library_ ? library_->Name() + "." + variableName_ : variableName_;
}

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
  return std::make_shared<TypedScriptVariable>(*type_, variableName_, variablePath_, isLocal_);
}

std::shared_ptr<IScriptVariable> TypedScriptVariable::CreateCopy(ScriptLibrary* library) const {
  auto copy = MakeEmpty();
  copy->isPublic_ = isPublic_;
  copy->library_ = library;
  copy->val_ = ScriptUtility::CopyVariableValueIfNecessary(val_);
  return copy;
}

void TypedScriptVariable::MoveInHierarchy(const std::optional<std::string>& newPath) {
  if (IsGlobal()) return;
  variablePath_ = newPath && !newPath->empty() ? newPath : std::nullopt;
  if (library_) library_->SetModified();
}

}  // namespace VeskScript
