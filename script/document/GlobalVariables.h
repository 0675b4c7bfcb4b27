#pragma once
// The built-in global variables every script names with "[GVAR:name]": engine time values, date and
// time-span limits, mathematical constants and the main camera. Each reads the engine when read;
// only "Time.timeScale" takes writes. Made once, on first use.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/document/ScriptVariable.h"
#include "script/document/ScriptVariableClass.h"

namespace VeskScript {

template <class T, bool Held = detail::kHeldVariableType<T>>
class GlobalScriptVariable : public ScriptVariable<T> {
 public:
  explicit GlobalScriptVariable(std::string name) : ScriptVariable<T>(std::move(name), std::nullopt, false) {}
  bool IsGlobal() const override { return true; }
  bool IsReadOnly() const override { return true; }
  // A read-only global ignores writes.
  void WriteValue(Engine::Value) override {}
};

// A global of a held value type: its typed read and write go through the engine as well.
template <class T>
class GlobalScriptVariable<T, true> : public ScriptVariable<T> {
 public:
  explicit GlobalScriptVariable(std::string name) : ScriptVariable<T>(std::move(name), std::nullopt, false) {}
  bool IsGlobal() const override { return true; }
  bool IsReadOnly() const override { return true; }
  Engine::Value ReadValue() const override { return Engine::Value::From(ScriptVariable<T>::Value()); }
  void WriteValue(Engine::Value) override {}
  T Value() const override {
    T out{};
    this->ReadValue().ConvertTo(out);
    return out;
  }
  void SetTypedValue(const T& value) override { this->WriteValue(Engine::Value::From(value)); }
};

class GlobalVariables {
 public:
  static std::size_t VariableCount();
  static std::span<const std::shared_ptr<IScriptVariable>> Variables();
  static std::shared_ptr<IScriptVariable> Find(std::string_view name);
  // The global of that name when its value type is T.
  template <class T>
  static std::shared_ptr<IScriptVariable> Find(std::string_view name) {
    auto v = Find(name);
    return v && &v->InputType() == &Engine::TypeOf<T>() ? v : nullptr;
  }
  // The globals of that class (or a class derived from it), in order.
  static std::vector<std::shared_ptr<IScriptVariable>> GetWithType(const ScriptVariableClass& variableClass);
  static bool HasWithType(const ScriptVariableClass& variableClass) {
    return !GetWithType(variableClass).empty();
  }
  // The globals whose value can feed an input of `type`; for outputs, only those not read-only.
  static std::vector<std::shared_ptr<IScriptVariable>> GetWithInput(const Engine::TypeInfo& type);
  static std::vector<std::shared_ptr<IScriptVariable>> GetWithOutput(const Engine::TypeInfo& type);
  static bool HasWithInput(const Engine::TypeInfo& type) { return !GetWithInput(type).empty(); }
  static bool HasWithOutput(const Engine::TypeInfo& type) { return !GetWithOutput(type).empty(); }
};

}  // namespace VeskScript
