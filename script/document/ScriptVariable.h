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
#include "script/document/NamedScriptVariable.h"

namespace VeskScript {

class TypedScriptVariable : public NamedScriptVariable {
 public:
  // ArgumentNullException ("variableName") without a name.
  TypedScriptVariable(const Engine::TypeInfo& type, std::optional<std::string> name,
                      std::optional<std::string> path, bool isLocal);

  const Engine::TypeInfo& InputType() const override { return *type_; }
  Engine::Value GetValue() const override { return ReadValue(); }
  void SetValue(const Engine::Value& value) override;
  std::string GetValueString() const override;
  std::shared_ptr<IScriptVariable> CreateCopy(ScriptLibrary* library) const override;

  // The value slots a global variable replaces.
  virtual Engine::Value ReadValue() const { return val_; }
  virtual void WriteValue(Engine::Value value) { val_ = std::move(value); }

 private:
  virtual std::shared_ptr<TypedScriptVariable> MakeEmpty() const;

  const Engine::TypeInfo* type_;
  Engine::Value val_;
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
