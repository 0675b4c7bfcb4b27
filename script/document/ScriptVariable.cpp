/*
 * Stores, checks and copies the value of a variable whose type is known only at run time. Every
 * write passes the type check in SetValue and then the virtual WriteValue, so a subclass can
 * change where the value lives without repeating the check. The factory at the end picks the C++
 * class for a type.
 */
#include "script/document/ScriptVariable.h"

#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptUtility.h"
#include "script/document/TypeExtensions.h"

namespace VeskScript {

TypedScriptVariable::TypedScriptVariable(const Engine::TypeInfo& type, std::optional<std::string> name,
                                         std::optional<std::string> path, bool isLocal)
    : NamedScriptVariable(std::move(name), std::move(path), isLocal),
      type_(&type),
      val_(TypeExtensions::GetDefaultValue(&type)) {}

void TypedScriptVariable::SetValue(const Engine::Value& value) {
  // Value types must match exactly: an int64 5 written to an int32 variable stores 0, not 5.
  // Reference types and the universal object type need only AcceptsValue.
  if (TypeExtensions::AcceptsValue(*type_, value) &&
      (type_->kind == Engine::TypeKind::Object || !type_->valueType || value.Type() == type_))
    WriteValue(value);
  else
    WriteValue(TypeExtensions::GetDefaultValue(type_));
}

std::string TypedScriptVariable::GetValueString() const {
  return ScriptUtility::GetVariableValueText(*type_, StoredValue());
}

std::shared_ptr<TypedScriptVariable> TypedScriptVariable::MakeEmpty() const {
  return std::make_shared<TypedScriptVariable>(*type_, Name(), Path(), IsLocal());
}

// MakeEmpty keeps the C++ class of the source, and StoredValue bypasses whatever ReadValue is
// overridden to return. The value passed SetValue's check earlier, so it is written directly.
std::shared_ptr<IScriptVariable> TypedScriptVariable::CreateCopy(ScriptLibrary* library) const {
  auto copy = MakeEmpty();
  CopyNamingTo(*copy, library);
  copy->WriteValue(ScriptUtility::CopyVariableValueIfNecessary(StoredValue()));
  return copy;
}

namespace {
// Name and path are moved from only on a match, so failed attempts leave them intact for the next
// type and for the fallback.
template <class T>
bool MakeIf(const Engine::TypeInfo& type, std::optional<std::string>& name, std::optional<std::string>& path,
            bool isLocal, std::shared_ptr<TypedScriptVariable>& made) {
  if (made || &type != &Engine::TypeOf<T>()) return false;
  made = std::make_shared<ScriptVariable<T>>(std::move(name), std::move(path), isLocal);
  return true;
}
}  // namespace

std::shared_ptr<TypedScriptVariable> MakeTypedVariable(const Engine::TypeInfo& type,
                                                       std::optional<std::string> name,
                                                       std::optional<std::string> path, bool isLocal) {
  std::shared_ptr<TypedScriptVariable> made;
  MakeIf<bool>(type, name, path, isLocal, made) || MakeIf<int32_t>(type, name, path, isLocal, made) ||
      MakeIf<uint32_t>(type, name, path, isLocal, made) || MakeIf<int64_t>(type, name, path, isLocal, made) ||
      MakeIf<float>(type, name, path, isLocal, made) ||
      MakeIf<Engine::Vector2>(type, name, path, isLocal, made) ||
      MakeIf<Engine::Vector3>(type, name, path, isLocal, made) ||
      MakeIf<Engine::DateTime>(type, name, path, isLocal, made) ||
      MakeIf<Engine::TimeSpan>(type, name, path, isLocal, made);
  if (!made) made = std::make_shared<TypedScriptVariable>(type, std::move(name), std::move(path), isLocal);
  return made;
}

}  // namespace VeskScript
