/*
 * Describes the parameter nodes for booleans, integers, floats, strings and 2D and 3D vectors, and
 * registers them with the node factory. Nothing here runs when a function is called; the node
 * classes come from the included headers, and this code only supplies their editor texts and makes
 * them known to the factory.
 */
#include "script/exec/ScriptFunctionNodes.h"

#include "script/exec/ScriptFunctionNodeGroups.h"

// The parameter nodes of the value types.

namespace VeskScript {

VESK_DESCRIBE_FUNC_NODE(FuncBoolParamScriptNode, "Parameters", "Boolean Parameter",
                        "A boolean input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncIntParamScriptNode, "Parameters", "Integer Parameter",
                        "An integer input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncFloatParamScriptNode, "Parameters", "Float Parameter",
                        "A float input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncStringParamScriptNode, "Parameters", "String Parameter",
                        "A string input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec2ParamScriptNode, "Parameters", "Vector2 Parameter",
                        "A 2D Vector input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec3ParamScriptNode, "Parameters", "Vector3 Parameter",
                        "A 3D Vector input parameter for a function.")

void funcnodes::RegisterFunctionValueParamNodes() {
  // Neither this list nor the descriptions above is built from the other, so a new value type has
  // to be entered in both.
  ScriptNodeFactory::Register<FuncBoolParamScriptNode>();
  ScriptNodeFactory::Register<FuncIntParamScriptNode>();
  ScriptNodeFactory::Register<FuncFloatParamScriptNode>();
  ScriptNodeFactory::Register<FuncStringParamScriptNode>();
  ScriptNodeFactory::Register<FuncVec2ParamScriptNode>();
  ScriptNodeFactory::Register<FuncVec3ParamScriptNode>();
}

}  // namespace VeskScript
