#include "script/exec/ScriptFunctionNodes.h"

#include <algorithm>
#include <mutex>

#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

ScriptPortAttribute HiddenPortAttribute(std::string name, std::string description) {
  ScriptPortAttribute attribute(std::move(name), std::move(description));
  attribute.IsVisible = false;
  return attribute;
}

ScriptFunction* FunctionOf(const ScriptNode& node) {
  ScriptStage* stage = node.Stage();
  return stage ? stage->Function() : nullptr;
}

void LinkedDisplay::Build(ScriptNode& self, ScriptNode* owner, bool (*proxied)(std::size_t index)) {
  Clear();
  if (!owner || !self.Stage()) return;
  const std::vector<InputPort*> theirs = owner->VisibleInputPorts();
  const std::vector<InputPort*>& mine = self.ScriptNode::VisibleInputPorts();
  std::vector<InputPort*> shown;
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    // A node with fewer ports than its defining node (a raw one under a dynamic one) shows the rest
    // through proxies too.
    if (proxied(i) || i >= mine.size()) {
      std::unique_ptr<InputPort> proxy = theirs[i]->CreateProxy(*self.Stage(), self);
      shown.push_back(proxy.get());
      proxies_.push_back(std::move(proxy));
    } else {
      shown.push_back(mine[i]);
    }
  }
  shown_ = std::move(shown);
}

void FuncReturnScriptAction::Returned(OutputPort& target) {
  if (ScriptFunction* function = FunctionOf(*this)) function->OnReturned(target);
}

namespace {
ScriptNodeAttribute FunctionOnly(std::string path, std::string description, NodeFlags flags = NodeFlags::None) {
  ScriptNodeAttribute attr(std::move(path), std::move(description));
  attr.AllowInStages = false;
  attr.Flags = flags;
  return attr;
}
}  // namespace

#define VESK_DESCRIBE_FUNC_NODE(Name, Kind, Label, Text)                                                         \
  void Name::VeskDescribeType(Engine::TypeFacts& facts) {                                                         \
    facts.attributes.Add(FunctionOnly("Actions/VeskScript/Functions/" Kind "/" Label, Text));                     \
  }
VESK_DESCRIBE_FUNC_NODE(FuncBoolParamScriptNode, "Parameters", "Boolean Parameter", "A boolean input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncIntParamScriptNode, "Parameters", "Integer Parameter", "An integer input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncFloatParamScriptNode, "Parameters", "Float Parameter", "A float input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncStringParamScriptNode, "Parameters", "String Parameter", "A string input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec2ParamScriptNode, "Parameters", "Vector2 Parameter", "A 2D Vector input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec3ParamScriptNode, "Parameters", "Vector3 Parameter", "A 3D Vector input parameter for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncActorParamScriptNode, "Parameters", "Actor Parameter", "An actor input parameter for a function.")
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
VESK_DESCRIBE_FUNC_NODE(FuncBoolReturnScriptAction, "Returns", "Boolean Return", "A boolean output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncIntReturnScriptAction, "Returns", "Integer Return", "An integer output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncFloatReturnScriptAction, "Returns", "Float Return", "A float output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncStringReturnScriptAction, "Returns", "String Return", "A string output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec2ReturnScriptAction, "Returns", "Vector2 Return", "A 2D Vector output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec3ReturnScriptAction, "Returns", "Vector3 Return", "A 3D Vector output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncActorReturnScriptAction, "Returns", "Actor Return", "An actor output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncGameObjReturnScriptAction, "Returns", "Game Object Return",
                        "A game object output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncTransformReturnScriptAction, "Returns", "Transform Return",
                        "A transform output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncEngineObjReturnScriptAction, "Returns", "Object Return",
                        "A engine object output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncDynamicReturnScriptAction, "Returns", "Dynamic Return", "A dynamic output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncRawObjReturnScriptAction, "Returns", "Raw Return", "A raw object output return for a function.")
#undef VESK_DESCRIBE_FUNC_NODE

void FunctionEntryScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FunctionOnly("Events/Entrypoint/Function Entrypoint", "The entrypoint for a function.",
                                    NodeFlags::AllowOnlyOne));
}

void FunctionExitScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FunctionOnly("Actions/VeskScript/Flow/Function Exit", "Exits a function.",
                                    NodeFlags::HideOnFinishedTrigger));
}

void FuncEventScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(FunctionOnly("Actions/VeskScript/Functions/Function Event", "An event for a function."));
}

// ---- dynamic parameter ----

namespace {
// The type a type port names; the object type when it names none.
const Engine::TypeInfo& ChosenType(const FixedTypeInputPort& port) {
  const Engine::TypeInfo* type = port.GetValue().AsTypeDescriptor();
  return type ? *type : Engine::TypeOf<Engine::Value>();
}

void StoreType(FixedTypeInputPort& port, const Engine::TypeInfo& type) {
  if (port.DefaultValue().AsTypeDescriptor() != &type) port.SetDefaultValue(Engine::Value::OfType(type));
}

template <class Node>
void AddTo(std::unique_ptr<std::vector<Node*>>& list, Node& node) {
  if (!list) list = std::make_unique<std::vector<Node*>>();
  if (std::find(list->begin(), list->end(), &node) == list->end()) list->push_back(&node);
}

template <class Node>
void RemoveFrom(std::unique_ptr<std::vector<Node*>>& list, Node& node) {
  if (!list) return;
  list->erase(std::remove(list->begin(), list->end(), &node), list->end());
  if (list->empty()) list.reset();
}
}  // namespace

FuncDynamicParamScriptNode::FuncDynamicParamScriptNode() {
  name.SetAllowBindings(false);
  desc.SetAllowBindings(false);
  defaultValue.SetAllowBindings(false);
  inputType.SetAllowBindings(false);
}

void FuncDynamicParamScriptNode::AddLink(FuncDynamicParamScriptNode& node) { AddTo(linkedNodes_, node); }
void FuncDynamicParamScriptNode::RemoveLink(FuncDynamicParamScriptNode& node) { RemoveFrom(linkedNodes_, node); }

void FuncDynamicParamScriptNode::Unbind() {
  if (auto* owner = overrideInput_ ? dynamic_cast<FuncDynamicParamScriptNode*>(overrideInput_->ParentNode()) : nullptr)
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
  const Engine::TypeInfo& type = overrideInput_ ? overrideInput_->InputType() : ChosenType(inputType);
  input.ChangeType(&type);
  defaultValue.ChangeType(&type);
  output.ChangeType(&type);
  if (overrideInput_) StoreType(inputType, type);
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

// ---- dynamic return ----

FuncDynamicReturnScriptAction::FuncDynamicReturnScriptAction() {
  name.SetAllowBindings(false);
  desc.SetAllowBindings(false);
  inputType.SetAllowBindings(false);
}

void FuncDynamicReturnScriptAction::AddLink(FuncDynamicReturnScriptAction& node) { AddTo(linkedNodes_, node); }
void FuncDynamicReturnScriptAction::RemoveLink(FuncDynamicReturnScriptAction& node) { RemoveFrom(linkedNodes_, node); }

void FuncDynamicReturnScriptAction::Unbind() {
  if (auto* owner =
          overrideOutput_ ? dynamic_cast<FuncDynamicReturnScriptAction*>(overrideOutput_->ParentNode()) : nullptr)
    owner->RemoveLink(*this);
  overrideOutput_ = nullptr;
}

bool FuncDynamicReturnScriptAction::SetOverrideOutput(OutputPort* port) {
  Unbind();
  auto* dynamic = dynamic_cast<DynamicOutputPort*>(port);
  if (dynamic && !dynamic_cast<FixedTypeOutputPort*>(port) && port != &output) {
    overrideOutput_ = dynamic;
    if (auto* owner = dynamic_cast<FuncDynamicReturnScriptAction*>(dynamic->ParentNode())) owner->AddLink(*this);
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
  const Engine::TypeInfo& type = overrideOutput_ ? overrideOutput_->OutputType() : ChosenType(inputType);
  input.ChangeType(&type);
  output.ChangeType(&type);
  if (overrideOutput_) StoreType(inputType, type);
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

void FuncDynamicReturnScriptAction::CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) {
  ScriptAction::CopyTo(stage, node, copyInfo, copyPorts);
  auto* copy = dynamic_cast<FuncDynamicReturnScriptAction*>(&node);
  if (!copy || !copyPorts) return;
  copy->OnModified();
  input.CopyTo(stage, *copy, copy->input);
}

// ---- entry ----

void FunctionEntryScriptEvent::OnInit(bool stageLevel) {
  if (stageLevel) cachedAutomaticExit_ = automaticExit.GetValue();
  ScriptEvent::OnInit(stageLevel);
}

void FunctionEntryScriptEvent::OnExecuteFunction(IScriptExecutor& executor, ScriptCallstack* callerStack) {
  callstack_.Copy(callerStack);
  callstack_.Push(this);
  OnEventOccured(executor, callerStack);
}

void FunctionEntryScriptEvent::OnEventExecutionFinished() {
  if (!cachedAutomaticExit_) return;
  if (ScriptFunction* function = FunctionOf(*this)) function->SetAsDone();
}

// ---- exit ----

void FunctionExitScriptAction::OnExecuted() {
  if (waitOneFrame.GetValue()) return;
  if (ScriptFunction* function = FunctionOf(*this)) function->SetAsDone();
}

void FunctionExitScriptAction::Update(float) {
  if (ScriptFunction* function = FunctionOf(*this)) function->SetAsDone();
}

// ---- events ----

void FuncEventScriptAction::OnInit(bool stageLevel) {
  if (stageLevel) {
    Unregister();
    if (TriggerPort* port = EffectiveTrigger()) {
      registeredPort_ = port;
      registration_ = port->AddCompleted([this](TriggerPort&) { OnTriggerCompleted(); });
    }
  }
  ScriptAction::OnInit(stageLevel);
}

void FuncEventScriptAction::OnDeinit(bool stageLevel) {
  if (stageLevel) Unregister();
  ScriptAction::OnDeinit(stageLevel);
}

void FuncEventScriptAction::OnDisposing() {
  Unregister();
  overrideEvent_ = nullptr;
  triggerPort_ = nullptr;
}

void FuncEventScriptAction::Unregister() {
  if (registeredPort_) registeredPort_->RemoveCompleted(registration_);
  registeredPort_ = nullptr;
  registration_ = 0;
}

void FuncEventScriptAction::OnExecuted() {
  if (ScriptFunction* function = FunctionOf(*this)) function->OnEventExecuted();
  TriggerPort* port = EffectiveTrigger();
  if (!port || !CurrentExecutor()) {
    // Started from code: there is no calling node to call back.
    SetAsDone();
    return;
  }
  if (port != registeredPort_) {
    Unregister();
    registeredPort_ = port;
    registration_ = port->AddCompleted([this](TriggerPort&) { OnTriggerCompleted(); });
  }
  // Finishes when the caller's flow from the port completes (at once when nothing is linked); a
  // port still busy with an earlier firing refuses this one and both finish with that flow.
  port->Trigger(*CurrentExecutor());
}

void FuncEventScriptAction::OnTriggerCompleted() {
  if (IsExecuting()) SetAsDone();
}

void RegisterFunctionNodes() {
  static std::once_flag once;
  std::call_once(once, [] {
    ScriptNodeFactory::Register<FuncBoolParamScriptNode>();
    ScriptNodeFactory::Register<FuncIntParamScriptNode>();
    ScriptNodeFactory::Register<FuncFloatParamScriptNode>();
    ScriptNodeFactory::Register<FuncStringParamScriptNode>();
    ScriptNodeFactory::Register<FuncVec2ParamScriptNode>();
    ScriptNodeFactory::Register<FuncVec3ParamScriptNode>();
    ScriptNodeFactory::Register<FuncActorParamScriptNode>();
    ScriptNodeFactory::Register<FuncGameObjaramScriptNode>();
    ScriptNodeFactory::Register<FuncTransformParamScriptNode>();
    ScriptNodeFactory::Register<FuncEngineObjParamScriptNode>();
    ScriptNodeFactory::Register<FuncRawObjParamScriptNode>();
    ScriptNodeFactory::Register<FuncDynamicParamScriptNode>();
    ScriptNodeFactory::Register<FuncBoolReturnScriptAction>();
    ScriptNodeFactory::Register<FuncIntReturnScriptAction>();
    ScriptNodeFactory::Register<FuncFloatReturnScriptAction>();
    ScriptNodeFactory::Register<FuncStringReturnScriptAction>();
    ScriptNodeFactory::Register<FuncVec2ReturnScriptAction>();
    ScriptNodeFactory::Register<FuncVec3ReturnScriptAction>();
    ScriptNodeFactory::Register<FuncActorReturnScriptAction>();
    ScriptNodeFactory::Register<FuncGameObjReturnScriptAction>();
    ScriptNodeFactory::Register<FuncTransformReturnScriptAction>();
    ScriptNodeFactory::Register<FuncEngineObjReturnScriptAction>();
    ScriptNodeFactory::Register<FuncRawObjReturnScriptAction>();
    ScriptNodeFactory::Register<FuncDynamicReturnScriptAction>();
    ScriptNodeFactory::Register<FunctionEntryScriptEvent>();
    ScriptNodeFactory::Register<FunctionExitScriptAction>();
    ScriptNodeFactory::Register<FuncEventScriptAction>();
    ScriptNodeFactory::Register<ScriptFunctionNode>();
  });
}

}  // namespace VeskScript
