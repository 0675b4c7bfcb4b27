#pragma once
// A named library or stage variable of one value type. TypedScriptVariable holds a value type chosen
// at run time (from a variable line's type name); ScriptVariable<T> is the same with T fixed in
// C++. A library variable may be public or private; a local one belongs to a stage and stays
// public. SetValue stores a value of the variable's type (a derived one for reference types) and
// the type's zero value for anything else.
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"
#include "script/document/IScriptVariable.h"

namespace VeskScript {

class TypedScriptVariable : public IScriptVariable, public IHierarchyItem {
 public:
  // ArgumentNullException ("variableName") without a name.
  TypedScriptVariable(const Engine::TypeInfo& type, std::optional<std::string> name,
                      std::optional<std::string> path, bool isLocal);

  std::string ToString() const override;
  const std::string& Name() const override { return variableName_; }
  void SetName(std::string name) override;
  const std::optional<std::string>& NiceName() const override { return variableNiceName_; }
  void SetNiceName(std::optional<std::string> niceName) override { variableNiceName_ = std::move(niceName); }
  const std::optional<std::string>& Path() const override { return variablePath_; }
  void SetPath(std::optional<std::string> path) override { variablePath_ = std::move(path); }
  std::string FullPath() const override;
  const std::optional<std::string>& TooltipText() const override { return variableTooltip_; }
  void SetTooltipText(std::optional<std::string> tooltip) override { variableTooltip_ = std::move(tooltip); }
  bool IsGlobal() const override { return false; }
  bool IsLocal() const override { return isLocal_; }
  bool IsReadOnly() const override { return false; }
  bool IsPublic() const override { return isPublic_; }
  void SetIsPublic(bool isPublic) override;
  bool IsPrivate() const override { return !IsPublic(); }
  ScriptLibrary* Library() const override { return library_; }
  void SetLibrary(ScriptLibrary* library) override { library_ = library; }
  std::string LibraryPath() const override;
  const Engine::TypeInfo& InputType() const override { return *type_; }
  Engine::Value GetValue() const override { return ReadValue(); }
  void SetValue(const Engine::Value& value) override;
  std::string GetValueString() const override;
  std::shared_ptr<IScriptVariable> CreateCopy(ScriptLibrary* library) const override;

  std::string HierarchyText() const override { return ToString(); }
  std::optional<std::string> HierarchyPath() const override { return variablePath_; }
  std::optional<std::string> HierarchyTooltip() const override { return variableTooltip_; }
  void MoveInHierarchy(const std::optional<std::string>& newPath) override;

  // The value slots a global variable replaces.
  virtual Engine::Value ReadValue() const { return val_; }
  virtual void WriteValue(Engine::Value value) { val_ = std::move(value); }

 protected:
  const Engine::Value& StoredValue() const { return val_; }

 private:
  virtual std::shared_ptr<TypedScriptVariable> MakeEmpty() const;

  const Engine::TypeInfo* type_;
  ScriptLibrary* library_ = nullptr;
  bool isLocal_;
  bool isPublic_ = true;
  std::string variableName_;
  std::optional<std::string> variablePath_;
  std::optional<std::string> variableTooltip_;
  std::optional<std::string> variableNiceName_;
  Engine::Value val_;
  mutable std::optional<std::string> textRepresentation_;
};

template <class T>
class ScriptVariable : public TypedScriptVariable {
 public:
  ScriptVariable(std::optional<std::string> name, std::optional<std::string> path, bool isLocal)
      : TypedScriptVariable(Engine::TypeOf<T>(), std::move(name), std::move(path), isLocal) {}

  T Value() const {
    T out{};
    if constexpr (std::is_same_v<T, Engine::Value>)
      out = ReadValue();
    else
      ReadValue().ConvertTo(out);
    return out;
  }
  template <class U>
  requires(std::is_same_v<U, T> && !std::is_same_v<T, Engine::Value>) void SetValue(const U& value) {
    TypedScriptVariable::SetValue(Engine::Value::From(value));
  }
  using TypedScriptVariable::SetValue;

 private:
  std::shared_ptr<TypedScriptVariable> MakeEmpty() const override {
    return std::make_shared<ScriptVariable<T>>(Name(), Path(), IsLocal());
  }
};

}  // namespace VeskScript
