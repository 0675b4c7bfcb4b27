/*
 * Describes the return nodes for booleans, integers, floats, strings and 2D and 3D vectors, and
 * registers them with the node factory. It mirrors the value parameter nodes and holds no run-time
 * behaviour; object and dynamic returns have a registration function of their own, so the two
 * groups can be changed separately.
 */
#include "script/exec/ScriptFunctionNodes.h"

#include "script/exec/ScriptFunctionNodeGroups.h"

// The return nodes of the value types.

namespace VeskScript {

VESK_DESCRIBE_FUNC_NODE(FuncBoolReturnScriptAction, "Returns", "Boolean Return",
                        "A boolean output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncIntReturnScriptAction, "Returns", "Integer Return",
                        "An integer output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncFloatReturnScriptAction, "Returns", "Float Return",
                        "A float output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncStringReturnScriptAction, "Returns", "String Return",
                        "A string output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec2ReturnScriptAction, "Returns", "Vector2 Return",
                        "A 2D Vector output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec3ReturnScriptAction, "Returns", "Vector3 Return",
                        "A 3D Vector output return for a function.")

void funcnodes::RegisterFunctionValueReturnNodes() {
  // Neither this list nor the descriptions above is built from the other, so a new value type has
  // to be entered in both.
  ScriptNodeFactory::Register<FuncBoolReturnScriptAction>();
  ScriptNodeFactory::Register<FuncIntReturnScriptAction>();
  ScriptNodeFactory::Register<FuncFloatReturnScriptAction>();
  ScriptNodeFactory::Register<FuncStringReturnScriptAction>();
  ScriptNodeFactory::Register<FuncVec2ReturnScriptAction>();
  ScriptNodeFactory::Register<FuncVec3ReturnScriptAction>();
}

}  // namespace VeskScript
