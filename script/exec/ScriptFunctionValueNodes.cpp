/*
 * Describes a parameter node and a return node for six value types and registers them with
 * ScriptNodeFactory. One macro builds both descriptions from a type's name, label and article, and
 * two functions then register the parameter nodes and the return nodes separately.
 */
#include "script/exec/ScriptFunctionNodes.h"

#include "script/exec/ScriptFunctionNodeGroups.h"

// The parameter and return nodes of the value types.

namespace VeskScript {

// A value type's parameter node and return node, described alike.
#define VESK_DESCRIBE_VALUE_FUNC_NODES(Type, Label, Article)                             \
  VESK_DESCRIBE_FUNC_NODE(Func##Type##ParamScriptNode, "Parameters", Label " Parameter", \
                          Article " input parameter for a function.")                    \
  VESK_DESCRIBE_FUNC_NODE(Func##Type##ReturnScriptAction, "Returns", Label " Return",    \
                          Article " output return for a function.")

// The first argument is pasted into the class names and the other two join neighbouring string
// literals, so they must be literals themselves. Bool gives FuncBoolParamScriptNode, labelled
// "Boolean Parameter", and FuncBoolReturnScriptAction, labelled "Boolean Return".
VESK_DESCRIBE_VALUE_FUNC_NODES(Bool, "Boolean", "A boolean")
VESK_DESCRIBE_VALUE_FUNC_NODES(Int, "Integer", "An integer")
VESK_DESCRIBE_VALUE_FUNC_NODES(Float, "Float", "A float")
VESK_DESCRIBE_VALUE_FUNC_NODES(String, "String", "A string")
VESK_DESCRIBE_VALUE_FUNC_NODES(Vec2, "Vector2", "A 2D Vector")
VESK_DESCRIBE_VALUE_FUNC_NODES(Vec3, "Vector3", "A 3D Vector")

#undef VESK_DESCRIBE_VALUE_FUNC_NODES

void funcnodes::RegisterFunctionValueParamNodes() {
  ScriptNodeFactory::Register<FuncBoolParamScriptNode>();
  ScriptNodeFactory::Register<FuncIntParamScriptNode>();
  ScriptNodeFactory::Register<FuncFloatParamScriptNode>();
  ScriptNodeFactory::Register<FuncStringParamScriptNode>();
  ScriptNodeFactory::Register<FuncVec2ParamScriptNode>();
  ScriptNodeFactory::Register<FuncVec3ParamScriptNode>();
}

// A value type needs a line here as well as in the parameter function, since neither registers the
// other's nodes.
void funcnodes::RegisterFunctionValueReturnNodes() {
  ScriptNodeFactory::Register<FuncBoolReturnScriptAction>();
  ScriptNodeFactory::Register<FuncIntReturnScriptAction>();
  ScriptNodeFactory::Register<FuncFloatReturnScriptAction>();
  ScriptNodeFactory::Register<FuncStringReturnScriptAction>();
  ScriptNodeFactory::Register<FuncVec2ReturnScriptAction>();
  ScriptNodeFactory::Register<FuncVec3ReturnScriptAction>();
}

}  // namespace VeskScript
