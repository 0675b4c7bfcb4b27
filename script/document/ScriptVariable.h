#pragma once
// A named library or stage variable of one value type. TypedScriptVariable holds a value type chosen
// at run time (from a variable line's type name); ScriptVariable<T> is the same with T fixed in
// C++, and holds a value of the plain value types as T itself. A library variable may be public or private; a
// local one belongs to a stage and stays public. SetValue stores a value of the variable's type (a derived
// one for reference types) and the type's zero value for anything else.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Math.h"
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

 protected:
  // The value as stored, whatever a global variable reads instead.
  virtual Engine::Value StoredValue() const { return val_; }

 private:
  virtual std::shared_ptr<TypedScriptVariable> MakeEmpty() const;

  const Engine::TypeInfo* type_;
  Engine::Value val_;
};

namespace detail {
// The value types whose variables hold their value as the type itself (a reference type, text
// included, can be none and keeps the untyped value).
template <class T>
inline constexpr bool kHeldVariableType =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, float> || std::is_same_v<T, Engine::Vector2> ||
    std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::DateTime> ||
    std::is_same_v<T, Engine::TimeSpan>;
}  // namespace detail

// A variable of a type known only at run time in C++ (an enumeration, an object, any value): the
// value stays untyped and each read converts it.
template <class T, bool Held = detail::kHeldVariableType<T>>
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

// A variable of one of the held value types: the value is stored as T itself; only GetValue and
// SetValue wrap it in, and take it out of, an untyped value.
template <class T>
class ScriptVariable<T, true> : public TypedScriptVariable {
 public:
  ScriptVariable(std::optional<std::string> name, std::optional<std::string> path, bool isLocal)
      : TypedScriptVariable(Engine::TypeOf<T>(), std::move(name), std::move(path), isLocal) {}

  // The value slots a subclass may replace.
  virtual T Value() const { return val_; }
  virtual void SetTypedValue(const T& value) { val_ = value; }

  template <class U>
  requires(std::is_same_v<U, T>) void SetValue(const U& value) { SetTypedValue(value); }
  using TypedScriptVariable::SetValue;

  Engine::Value ReadValue() const override { return Engine::Value::From(Value()); }
  // Called with a value of type T, or with T's zero value (TypedScriptVariable::SetValue).
  void WriteValue(Engine::Value value) override {
    T out{};
    if (!value.ConvertTo(out)) out = T{};
    SetTypedValue(out);
  }

 protected:
  Engine::Value StoredValue() const override { return Engine::Value::From(val_); }

 private:
  std::shared_ptr<TypedScriptVariable> MakeEmpty() const override {
    return std::make_shared<ScriptVariable<T>>(Name(), Path(), IsLocal());
  }

  T val_{};
};

// A variable of that type: a ScriptVariable<T> for the held value types, which keeps T itself,
// otherwise a TypedScriptVariable. ArgumentNullException ("variableName") without a name.
std::shared_ptr<TypedScriptVariable> MakeTypedVariable(const Engine::TypeInfo& type,
                                                       std::optional<std::string> name,
                                                       std::optional<std::string> path, bool isLocal);

}  // namespace VeskScript
