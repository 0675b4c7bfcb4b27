#include "script/document/NamedScriptVariable.h"

#include "platform/runtime/Errors.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"

namespace VeskScript {

NamedScriptVariable::NamedScriptVariable(std::optional<std::string> name, std::optional<std::string> path,
                                         bool isLocal)
    : isLocal_(isLocal), variablePath_(std::move(path)) {
  if (!name) throw Engine::ArgumentNullException("variableName", "The variable name cannot be null.");
  variableName_ = std::move(*name);
}

std::string NamedScriptVariable::ToString() const {
  if (!textRepresentation_) {
    std::string text = variableName_ + " (" + ScriptUtility::GetVarTypeShortName(InputType()) + ")";
    if (IsPrivate()) text += " *private*";
    textRepresentation_ = std::move(text);
  }
  return *textRepresentation_;
}

void NamedScriptVariable::SetName(std::string name) {
  variableName_ = std::move(name);
  variableNiceName_.reset();
  textRepresentation_.reset();
}

std::string NamedScriptVariable::FullPath() const {
  if (!variablePath_ || variablePath_->empty()) return variableName_;
  return *variablePath_ + "/" + variableName_;
}

void NamedScriptVariable::SetIsPublic(bool isPublic) {
  if (IsGlobal() || IsLocal()) return;
  isPublic_ = isPublic;
  textRepresentation_.reset();
}

std::string NamedScriptVariable::LibraryPath() const {
  return library_ ? library_->Name() + "." + variableName_ : variableName_;
}

void NamedScriptVariable::MoveInHierarchy(const std::optional<std::string>& newPath) {
  if (IsGlobal()) return;
  variablePath_ = newPath && !newPath->empty() ? newPath : std::nullopt;
  if (library_) library_->SetModified();
}

void NamedScriptVariable::CopyNamingTo(NamedScriptVariable& copy, ScriptLibrary* library) const {
  copy.isPublic_ = isPublic_;
  copy.library_ = library;
}

}  // namespace VeskScript
