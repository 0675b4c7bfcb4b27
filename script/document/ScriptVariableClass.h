#pragma once
// A class of script variables, as an editing host names it when it lists the variables a field may
// hold: every variable (the variable interface), the typed variables of one value type, or the
// globals of one value type. The typed variables read from text are one C++ class whatever their
// value type, so a class of typed variables is named by that value type; the kinds built on a
// typed variable belong to its class too (a global of the type is a typed variable of it). Any
// other class, the placeholder of an unknown type among them, holds no variable here.
#include "platform/runtime/Reflection.h"
#include "script/document/IScriptVariable.h"

namespace VeskScript {

class ScriptVariableClass {
 public:
  static ScriptVariableClass Any() { return ScriptVariableClass(Kind::Any, nullptr); }
  static ScriptVariableClass Typed(const Engine::TypeInfo& valueType) {
    return ScriptVariableClass(Kind::Typed, &valueType);
  }
  template <class T>
  static ScriptVariableClass Typed() {
    return Typed(Engine::TypeOf<T>());
  }
  static ScriptVariableClass Global(const Engine::TypeInfo& valueType) {
    return ScriptVariableClass(Kind::Global, &valueType);
  }
  template <class T>
  static ScriptVariableClass Global() {
    return Global(Engine::TypeOf<T>());
  }
  // A class that no variable belongs to.
  static ScriptVariableClass None() { return ScriptVariableClass(Kind::None, nullptr); }

  // Whether the variable's own class is this one or derives from it.
  bool Contains(const IScriptVariable& variable) const;

 private:
  enum class Kind { None, Any, Typed, Global };
  ScriptVariableClass(Kind kind, const Engine::TypeInfo* valueType) : kind_(kind), valueType_(valueType) {}
  Kind kind_;
  const Engine::TypeInfo* valueType_;
};

}  // namespace VeskScript
