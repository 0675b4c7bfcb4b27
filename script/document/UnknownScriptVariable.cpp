#include "script/document/UnknownScriptVariable.h"

#include "platform/runtime/Errors.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

UnknownScriptVariable::UnknownScriptVariable(std::string typeName, std::optional<std::string> variableName,
                                             std::optional<std::string> variablePath, bool isLocal)
    : typeName_(std::move(typeName)),
      isLocal_(isLocal),
      variablePath_(std::move(variablePath)),
      valueType_(&Engine::TypeOf<Engine::Value>()) {
  if (!variableName) throw Engine::ArgumentNullException("variableName", "The variable name cannot be null.");
  variableName_ = std::move(*variableName);
}

std::string UnknownScriptVariable::ToString() const {
  if (!textRepresentation_) {
    std::string text = variableName_ + " (" + ScriptUtility::GetVarTypeShortName(*valueType_) + ")";
    if (IsPrivate()) text += " *private*";
    textRepresentation_ = std::move(text);
  }
  return *textRepresentation_;
}

void UnknownScriptVariable::SetName(std::string name) {
  variableName_ = std::move(name);
  variableNiceName_.reset();
  textRepresentation_.reset();
}

std::string UnknownScriptVariable::FullPath() const {
  if (!variablePath_ || variablePath_->empty()) return variableName_;
  return *variablePath_ + "/" + variableName_;
}

void UnknownScriptVariable::SetIsPublic(bool isPublic) {
  if (!isLocal_) isPublic_ = isPublic;
}

std::string UnknownScriptVariable::LibraryPath() const {
  return library_ ? library_->Name() + "." + variableName_ : variableName_;
}

void UnknownScriptVariable::SetValue(const Engine::Value& value) {
  if (TypeExtensions::AcceptsValue(*valueType_, value))
    value_ = value;
  else
    value_ = TypeExtensions::GetDefaultValue(valueType_);
}

std::string UnknownScriptVariable::GetValueString() const {
  return ScriptUtility::GetVariableValueText(*valueType_, value_);
}

std::shared_ptr<IScriptVariable> UnknownScriptVariable::CreateCopy(ScriptLibrary* library) const {
  auto copy = std::make_shared<UnknownScriptVariable>(typeName_, variableName_, variablePath_, isLocal_);
  copy->isPublic_ = isPublic_;
  copy->library_ = library;
  copy->value_ = ScriptUtility::CopyVariableValueIfNecessary(value_);
  return copy;
}

void UnknownScriptVariable::MoveInHierarchy(const std::optional<std::string>& newPath) {
  variablePath_ = newPath && !newPath->empty() ? newPath : std::nullopt;
  if (library_) library_->SetModified();
}

void UnknownScriptVariable::ChangeInputType(const Engine::TypeInfo* type) {
  if (!type) return;
  if (TypeExtensions::Accepts(*type, *valueType_)) return;
  if (TypeExtensions::Accepts(*valueType_, *type)) valueType_ = type;
}

}  // namespace VeskScript
