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

// ---- dynamic return ----

FuncDynamicReturnScriptAction::FuncDynamicReturnScriptAction() {
  name.SetAllowBindings(false);
  desc.SetAllowBindings(false);
  inputType.SetAllowBindings(false);
}

void FuncDynamicReturnScriptAction::AddLink(FuncDynamicReturnScriptAction& node) {
  funcnodes::AddTo(linkedNodes_, node);
}
void FuncDynamicReturnScriptAction::RemoveLink(FuncDynamicReturnScriptAction& node) {
  funcnodes::RemoveFrom(linkedNodes_, node);
}

void FuncDynamicReturnScriptAction::Unbind() {
  if (auto* owner = overrideOutput_
                        ? dynamic_cast<FuncDynamicReturnScriptAction*>(overrideOutput_->ParentNode())
                        : nullptr)
    owner->RemoveLink(*this);
  overrideOutput_ = nullptr;
}

bool FuncDynamicReturnScriptAction::SetOverrideOutput(OutputPort* port) {
  Unbind();
  auto* dynamic = dynamic_cast<DynamicOutputPort*>(port);
  if (dynamic && !dynamic_cast<FixedTypeOutputPort*>(port) && port != &output) {
    overrideOutput_ = dynamic;
    if (auto* owner = dynamic_cast<FuncDynamicReturnScriptAction*>(dynamic->ParentNode()))
      owner->AddLink(*this);
    // Shown: own name, the defining node's description and type, own value input.
    display_.Build(*this, dynamic->ParentNode(), [](std::size_t i) { return i == 1 || i == 2; });
    OnModified();
    return true;
  }
  display_.Clear();
  OnModified();
  return port == nullptr;
}

void FuncDynamicReturnScriptAction::OnModified() {
  if (inModified_) return;
  inModified_ = true;
  const Engine::TypeInfo& type =
      overrideOutput_ ? overrideOutput_->OutputType() : funcnodes::ChosenType(inputType);
  input.ChangeType(&type);
  output.ChangeType(&type);
  if (overrideOutput_) funcnodes::StoreType(inputType, type);
  if (linkedNodes_) {
    std::vector<FuncDynamicReturnScriptAction*> linked = *linkedNodes_;
    for (auto* node : linked) node->OnModified();
  }
  inModified_ = false;
}

void FuncDynamicReturnScriptAction::OnExecuted() {
  DynamicOutputPort& target = overrideOutput_ ? *overrideOutput_ : output;
  target.SetValue(input.GetValue());
  target.UpdateTunnelValue();
  Returned(target);
  SetAsDone();
}

void FuncDynamicReturnScriptAction::OnDisposing() {
  Unbind();
  display_.Clear();
  if (linkedNodes_) {
    std::vector<FuncDynamicReturnScriptAction*> linked = *linkedNodes_;
    for (auto* node : linked) {
      node->overrideOutput_ = nullptr;
      node->display_.Clear();
    }
    linkedNodes_.reset();
  }
}

void FuncDynamicReturnScriptAction::ParseProperties(ScriptStage& stage, const NodePropertyMap& properties,
                                                    bool delayBinds) {
  ScriptNode::ParseProperties(stage, properties, delayBinds);
  OnModified();
  ParseInputPort(stage, input, "input", properties, delayBinds);
}

void FuncDynamicReturnScriptAction::CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo,
                                           bool copyPorts) {
  ScriptAction::CopyTo(stage, node, copyInfo, copyPorts);
  auto* copy = dynamic_cast<FuncDynamicReturnScriptAction*>(&node);
  if (!copy || !copyPorts) return;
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
