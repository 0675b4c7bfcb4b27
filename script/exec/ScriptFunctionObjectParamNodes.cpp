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

void FuncDynamicParamScriptNode::AddLink(FuncDynamicParamScriptNode& node) {
  funcnodes::AddTo(linkedNodes_, node);
}
void FuncDynamicParamScriptNode::RemoveLink(FuncDynamicParamScriptNode& node) {
  funcnodes::RemoveFrom(linkedNodes_, node);
}

void FuncDynamicParamScriptNode::Unbind() {
  if (auto* owner =
          overrideInput_ ? dynamic_cast<FuncDynamicParamScriptNode*>(overrideInput_->ParentNode()) : nullptr)
    owner->RemoveLink(*this);
  overrideInput_ = nullptr;
}

bool FuncDynamicParamScriptNode::SetOverrideInput(InputPort* port) {
  Unbind();
  auto* dynamic = dynamic_cast<DynamicInputPort*>(port);
  if (dynamic && !dynamic_cast<FixedTypeInputPort*>(port) && port != &input) {
    overrideInput_ = dynamic;
    if (auto* owner = dynamic_cast<FuncDynamicParamScriptNode*>(dynamic->ParentNode())) owner->AddLink(*this);
    // Shown: own name, the defining node's description, default value and type.
    display_.Build(*this, dynamic->ParentNode(), [](std::size_t i) { return i != 0; });
    OnModified();
    return true;
  }
  display_.Clear();
  OnModified();
  return port == nullptr;
}

void FuncDynamicParamScriptNode::OnModified() {
  // A stale chain of links must not loop.
  if (inModified_) return;
  inModified_ = true;
  const Engine::TypeInfo& type =
      overrideInput_ ? overrideInput_->InputType() : funcnodes::ChosenType(inputType);
  input.ChangeType(&type);
  defaultValue.ChangeType(&type);
  output.ChangeType(&type);
  if (overrideInput_) funcnodes::StoreType(inputType, type);
  if (linkedNodes_) {
    std::vector<FuncDynamicParamScriptNode*> linked = *linkedNodes_;
    for (auto* node : linked) node->OnModified();
  }
  inModified_ = false;
}

void FuncDynamicParamScriptNode::OnFunctionExecuted() {
  output.SetValue(overrideInput_ ? overrideInput_->GetValue() : input.GetValue());
}

void FuncDynamicParamScriptNode::OnDeinit(bool stageLevel) {
  if (stageLevel) input.SetDefaultZeroNull();
  ScriptNode::OnDeinit(stageLevel);
}

void FuncDynamicParamScriptNode::OnDisposing() {
  Unbind();
  display_.Clear();
  // Linked nodes let go of this node's input, whichever of them goes first.
  if (linkedNodes_) {
    std::vector<FuncDynamicParamScriptNode*> linked = *linkedNodes_;
    for (auto* node : linked) {
      node->overrideInput_ = nullptr;
      node->display_.Clear();
    }
    linkedNodes_.reset();
  }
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
