#include "script/exec/ScriptFunctionNodes.h"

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
VESK_DESCRIBE_FUNC_NODE(FuncRawObjParamScriptNode, "Parameters", "Raw Parameter",
                        "A raw object input parameter for a function. Can be anything. Has to be casted.")
VESK_DESCRIBE_FUNC_NODE(FuncBoolReturnScriptAction, "Returns", "Boolean Return", "A boolean output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncIntReturnScriptAction, "Returns", "Integer Return", "An integer output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncFloatReturnScriptAction, "Returns", "Float Return", "A float output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncStringReturnScriptAction, "Returns", "String Return", "A string output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec2ReturnScriptAction, "Returns", "Vector2 Return", "A 2D Vector output return for a function.")
VESK_DESCRIBE_FUNC_NODE(FuncVec3ReturnScriptAction, "Returns", "Vector3 Return", "A 3D Vector output return for a function.")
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
    ScriptNodeFactory::Register<FuncRawObjParamScriptNode>();
    ScriptNodeFactory::Register<FuncBoolReturnScriptAction>();
    ScriptNodeFactory::Register<FuncIntReturnScriptAction>();
    ScriptNodeFactory::Register<FuncFloatReturnScriptAction>();
    ScriptNodeFactory::Register<FuncStringReturnScriptAction>();
    ScriptNodeFactory::Register<FuncVec2ReturnScriptAction>();
    ScriptNodeFactory::Register<FuncVec3ReturnScriptAction>();
    ScriptNodeFactory::Register<FuncRawObjReturnScriptAction>();
    ScriptNodeFactory::Register<FunctionEntryScriptEvent>();
    ScriptNodeFactory::Register<FunctionExitScriptAction>();
    ScriptNodeFactory::Register<FuncEventScriptAction>();
    ScriptNodeFactory::Register<ScriptFunctionNode>();
  });
}

}  // namespace VeskScript
