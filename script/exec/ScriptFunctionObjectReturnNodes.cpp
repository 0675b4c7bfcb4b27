/*
 * Gives the return nodes for object-typed results their descriptions, implements the dynamic one
 * and registers them all with the node factory. A dynamic return node writes to its own output
 * until it is linked to another return port; from then on it takes that port's type and writes
 * there. The link, held in link_, decides the type in OnModified and the target in OnExecuted.
 */
#include "script/exec/ScriptFunctionNodes.h"

#include "script/exec/ScriptFunctionNodeGroups.h"

// The return nodes of the object types, the raw one and the dynamic one.

namespace VeskScript {

VESK_DESCRIBE_FUNC_NODE(FuncActorReturnScriptAction, "Returns", "Actor Return",
                        "An actor output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncGameObjReturnScriptAction, "Returns", "Game Object Return",
                        "A game object output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncTransformReturnScriptAction, "Returns", "Transform Return",
                        "A transform output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncEngineObjReturnScriptAction, "Returns", "Object Return",
                        "A engine object output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncDynamicReturnScriptAction, "Returns", "Dynamic Return",
                        "A dynamic output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncRawObjReturnScriptAction, "Returns", "Raw Return",
                        "A raw object output return for a function.")

FuncDynamicReturnScriptAction::FuncDynamicReturnScriptAction() {
  // These settings take plain values only; inputType is read whenever the node changes, not when
  // it runs.
  name.SetAllowBindings(false);
  desc.SetAllowBindings(false);
  inputType.SetAllowBindings(false);
}

bool FuncDynamicReturnScriptAction::SetOverrideOutput(OutputPort* port) {
  // Shown: own name, the defining node's description and type, own value input.
  return link_.BindTo(*this, port, output, display_, [](std::size_t i) { return i == 1 || i == 2; });
}

void FuncDynamicReturnScriptAction::OnModified() {
  link_.Modified([this] {
    auto* bound = link_.Bound();
    // The bound port's type wins over the type chosen on this node. Both ports change together, so
    // the value copied on execution fits its target.
    const Engine::TypeInfo& type = bound ? bound->OutputType() : funcnodes::ChosenType(inputType);
    input.ChangeType(&type);
    output.ChangeType(&type);
    // Writes the adopted type back, so the setting agrees with the ports.
    if (bound) funcnodes::StoreType(inputType, type);
  });
}

void FuncDynamicReturnScriptAction::OnExecuted() {
  DynamicOutputPort& target = link_.Bound() ? *link_.Bound() : output;
  target.SetValue(input.GetValue());
  // Comes after SetValue, so that the tunnel passes on the new value.
  target.UpdateTunnelValue();
  Returned(target);
  SetAsDone();
}

void FuncDynamicReturnScriptAction::OnDisposing() {
  link_.Unbind(*this);
  display_.Clear();
  // Linked nodes let go of this node's output.
  link_.ReleaseLinked([](FuncDynamicReturnScriptAction& node) {
    // Linked nodes only forget the link, as the port they point to is going away.
    node.link_.Forget();
    node.display_.Clear();
  });
}

void FuncDynamicReturnScriptAction::ParseProperties(ScriptStage& stage, const NodePropertyMap& properties,
                                                    bool delayBinds) {
  ScriptNode::ParseProperties(stage, properties, delayBinds);
  // Gives the ports their type before the input's value or binding is read into them.
  OnModified();
  ParseInputPort(stage, input, "input", properties, delayBinds);
}

void FuncDynamicReturnScriptAction::CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo,
                                           bool copyPorts) {
  ScriptAction::CopyTo(stage, node, copyInfo, copyPorts);
  auto* copy = dynamic_cast<FuncDynamicReturnScriptAction*>(&node);
  if (!copy || !copyPorts) return;
  // The copy's ports need their type before the input is copied over.
  copy->OnModified();
  input.CopyTo(stage, *copy, copy->input);
}

void funcnodes::RegisterFunctionObjectReturnNodes() {
  ScriptNodeFactory::Register<FuncActorReturnScriptAction>();
  ScriptNodeFactory::Register<FuncGameObjReturnScriptAction>();
  ScriptNodeFactory::Register<FuncTransformReturnScriptAction>();
  ScriptNodeFactory::Register<FuncEngineObjReturnScriptAction>();
  ScriptNodeFactory::Register<FuncRawObjReturnScriptAction>();
  ScriptNodeFactory::Register<FuncDynamicReturnScriptAction>();
}

}  // namespace VeskScript
