/*
 * Decides membership from a variable's C++ class and the address of its value type.
 */
#include "script/document/ScriptVariableClass.h"

#include "script/document/ScriptVariable.h"

namespace VeskScript {

bool ScriptVariableClass::Contains(const IScriptVariable& variable) const {
  switch (kind_) {
    case Kind::Any:
      return true;
    case Kind::Typed:
    case Kind::Global:
      if (kind_ == Kind::Global && !variable.IsGlobal()) return false;
      // The cast comes first, so a placeholder stays out even when its input type matches.
      return dynamic_cast<const TypedScriptVariable*>(&variable) && &variable.InputType() == valueType_;
    case Kind::None:
      break;
  }
  return false;
}

}  // namespace VeskScript
