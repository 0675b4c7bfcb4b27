/*
 * Describes and registers the parameter nodes for object, raw and dynamic values, and implements
 * the dynamic one, whose value type can change while it exists. Its type comes from its own type
 * port or, when linked, from the defining node's input, and OnModified carries it to the ports and
 * on to linked nodes. When the function runs, OnFunctionExecuted moves the caller's value from
 * that same input to the output.
 */
#include "script/exec/ScriptFunctionNodes.h"

#include "script/exec/ScriptFunctionNodeGroups.h"

// The parameter nodes of the object types, the raw one and the dynamic one.

namespace VeskScript {

VESK_DESCRIBE_FUNC_NODE(FuncActorParamScriptNode, "Parameters", "Actor Parameter",
                        "An actor input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncGameObjaramScriptNode, "Parameters", "Game Object Parameter",
                        "A game object input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncTransformParamScriptNode, "Parameters", "Transform Parameter",
                        "A transform input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncEngineObjParamScriptNode, "Parameters", "Object Parameter",
                        "A engine object input parameter for a function. Has to be casted.")
VESK_DESCRIBE_FUNC_NODE(FuncDynamicParamScriptNode, "Parameters", "Dynamic Parameter",
                        "A dynamic input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncRawObjParamScriptNode, "Parameters", "Raw Parameter",
                        "A raw object input parameter for a function. Can be anything. Has to be casted.")

FuncDynamicParamScriptNode::FuncDynamicParamScriptNode() {
  name.SetAllowBindings(false);
  desc.SetAllowBindings(false);
  defaultValue.SetAllowBindings(false);
  inputType.SetAllowBindings(false);
}

// A refused port, such as a fixed-type one or this node's own input, returns false but still drops
// the earlier binding. Null unbinds and returns true.
bool FuncDynamicParamScriptNode::SetOverrideInput(InputPort* port) {
  // Shown: own name, the defining node's description, default value and type.
  return link_.BindTo(*this, port, input, display_, [](std::size_t i) { return i != 0; });
}

void FuncDynamicParamScriptNode::OnModified() {
  link_.Modified([this] {
    auto* bound = link_.Bound();
    const Engine::TypeInfo& type = bound ? bound->InputType() : funcnodes::ChosenType(inputType);
    // Linked nodes read this input's type in their own OnModified, which runs after this block, so
    // it must change here first.
    input.ChangeType(&type);
    defaultValue.ChangeType(&type);
    output.ChangeType(&type);
    // Storing the type lets a linked node keep it once the defining node is gone.
    if (bound) funcnodes::StoreType(inputType, type);
  });
}

void FuncDynamicParamScriptNode::OnFunctionExecuted() {
  output.SetValue(link_.Bound() ? link_.Bound()->GetValue() : input.GetValue());
}

void FuncDynamicParamScriptNode::OnDeinit(bool stageLevel) {
  if (stageLevel) input.SetDefaultZeroNull();
  ScriptNode::OnDeinit(stageLevel);
}

void FuncDynamicParamScriptNode::OnDisposing() {
  // Unbinding comes first, so the defining node no longer lists this node when it next passes on a
  // type.
  link_.Unbind(*this);
  display_.Clear();
  // Linked nodes let go of this node's input.
  link_.ReleaseLinked([](FuncDynamicParamScriptNode& node) {
    // Forget leaves this node's link list alone, since ReleaseLinked drops it whole afterwards.
    node.link_.Forget();
    node.display_.Clear();
  });
}

void FuncDynamicParamScriptNode::ParseProperties(ScriptStage& stage, const NodePropertyMap& properties,
                                                 bool delayBinds) {
  ScriptNode::ParseProperties(stage, properties, delayBinds);
  // The default value is read again once the type is known.
  OnModified();
  ParseInputPort(stage, defaultValue, "defaultValue", properties, delayBinds);
}

void FuncDynamicParamScriptNode::CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) {
  ScriptNode::CopyTo(stage, node, copyInfo, copyPorts);
  auto* copy = dynamic_cast<FuncDynamicParamScriptNode*>(&node);
  if (!copy || !copyPorts) return;
  // The copy's ports must take their type from its copied type port before the default value is
  // copied into them.
  copy->OnModified();
  defaultValue.CopyTo(stage, *copy, copy->defaultValue);
}

void funcnodes::RegisterFunctionObjectParamNodes() {
  ScriptNodeFactory::Register<FuncActorParamScriptNode>();
  ScriptNodeFactory::Register<FuncGameObjaramScriptNode>();
  ScriptNodeFactory::Register<FuncTransformParamScriptNode>();
  ScriptNodeFactory::Register<FuncEngineObjParamScriptNode>();
  ScriptNodeFactory::Register<FuncRawObjParamScriptNode>();
  ScriptNodeFactory::Register<FuncDynamicParamScriptNode>();
}

}  // namespace VeskScript
