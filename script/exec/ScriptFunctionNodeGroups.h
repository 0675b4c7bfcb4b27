#pragma once
// Private to the function boundary nodes: what their files share, and the registration of the
// parameter and return nodes (value types, then object, raw and dynamic ones), called from
// RegisterFunctionNodes().
#include <string>

#include "script/exec/ScriptFunctionNodes.h"

namespace VeskScript::funcnodes {

// The attribute of a node that only a function's body may hold.
ScriptNodeAttribute FunctionOnly(std::string path, std::string description,
                                 NodeFlags flags = NodeFlags::None);

// The type a type port names; the object type when it names none.
const Engine::TypeInfo& ChosenType(const FixedTypeInputPort& port);
// Writes `type` into the type port unless it already names it.
void StoreType(FixedTypeInputPort& port, const Engine::TypeInfo& type);

// In the order the node classes have always been registered in.
void RegisterFunctionValueParamNodes();
void RegisterFunctionObjectParamNodes();
void RegisterFunctionValueReturnNodes();
void RegisterFunctionObjectReturnNodes();

}  // namespace VeskScript::funcnodes

#define VESK_DESCRIBE_FUNC_NODE(Name, Kind, Label, Text)                                                 \
  void Name::VeskDescribeType(Engine::TypeFacts& facts) {                                                \
    facts.attributes.Add(funcnodes::FunctionOnly("Actions/VeskScript/Functions/" Kind "/" Label, Text)); \
  }
