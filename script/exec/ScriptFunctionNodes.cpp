/*
 * Runs the boundary of a function's body: how it is entered, how it ends and how it calls back to
 * its caller in between. The entry event starts the body, and the exit action, or the end of the
 * entry's flow under automatic exit, marks the function found through the node's stage as done. An
 * event action fires a trigger port of the calling node and keeps executing until that port
 * reports completion. LinkedDisplay lets a node show the ports of another one, partly through
 * proxies.
 */
#include "script/exec/ScriptFunctionNodes.h"

#include <mutex>

#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptFunctionNodeGroups.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

ScriptPortAttribute HiddenPortAttribute(std::string name, std::string description) {
  ScriptPortAttribute attribute(std::move(name), std::move(description));
  attribute.IsVisible = false;
  return attribute;
}

// Null when the node has no stage or its stage belongs to no function, so callers test the result.
ScriptFunction* FunctionOf(const ScriptNode& node) {
  ScriptStage* stage = node.Stage();
  return stage ? stage->Function() : nullptr;
}

void LinkedDisplay::Build(ScriptNode& self, ScriptNode* owner, bool (*proxied)(std::size_t index)) {
  // Earlier proxies go first, so a missing owner leaves the display empty. With two ports on each
  // side and only index 1 proxied, the result is the node's own port 0 followed by a proxy of the
  // owner's port 1.
  Clear();
  if (!owner || !self.Stage()) return;
  const std::vector<InputPort*> theirs = owner->VisibleInputPorts();
  // The qualified call bypasses virtual dispatch and yields the node's own ports, even if a
  // subclass overrides the method.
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

namespace funcnodes {

ScriptNodeAttribute FunctionOnly(std::string path, std::string description, NodeFlags flags) {
  ScriptNodeAttribute attr(std::move(path), std::move(description));
  attr.AllowInStages = false;
  attr.Flags = flags;
  return attr;
}

const Engine::TypeInfo& ChosenType(const FixedTypeInputPort& port) {
  const Engine::TypeInfo* type = port.GetValue().AsTypeDescriptor();
  return type ? *type : Engine::TypeOf<Engine::Value>();
}

void StoreType(FixedTypeInputPort& port, const Engine::TypeInfo& type) {
  // Types are compared by address, so an unchanged choice causes no write.
  if (port.DefaultValue().AsTypeDescriptor() != &type) port.SetDefaultValue(Engine::Value::OfType(type));
}

}  // namespace funcnodes

void FunctionEntryScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(funcnodes::FunctionOnly("Events/Entrypoint/Function Entrypoint",
                                               "The entrypoint for a function.", NodeFlags::AllowOnlyOne));
}

void FunctionExitScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(funcnodes::FunctionOnly("Actions/VeskScript/Flow/Function Exit", "Exits a function.",
                                               NodeFlags::HideOnFinishedTrigger));
}

void FuncEventScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  facts.attributes.Add(
      funcnodes::FunctionOnly("Actions/VeskScript/Functions/Function Event", "An event for a function."));
}

// ---- entry ----

void FunctionEntryScriptEvent::OnInit(bool stageLevel) {
  // Read once at stage level; a value that changes during the run does not alter how this run
  // ends.
  if (stageLevel) cachedAutomaticExit_ = automaticExit.GetValue();
  ScriptEvent::OnInit(stageLevel);
}

void FunctionEntryScriptEvent::OnExecuteFunction(IScriptExecutor& executor, ScriptCallstack* callerStack) {
  // The caller's stack is copied before this node is pushed, so the entry sits on top of the calls
  // that led to it.
  callstack_.Copy(callerStack);
  callstack_.Push(this);
  OnEventOccured(executor, callerStack);
}

void FunctionEntryScriptEvent::OnEventExecutionFinished() {
  // Without automatic exit the end of this flow does not end the function; that is left to an exit
  // action.
  if (!cachedAutomaticExit_) return;
  if (ScriptFunction* function = FunctionOf(*this)) function->SetAsDone();
}

// ---- exit ----

void FunctionExitScriptAction::OnExecuted() {
  // With waitOneFrame set, the node stays in progress and Update ends the function instead.
  if (waitOneFrame.GetValue()) return;
  if (ScriptFunction* function = FunctionOf(*this)) function->SetAsDone();
}

void FunctionExitScriptAction::Update(float) {
  if (ScriptFunction* function = FunctionOf(*this)) function->SetAsDone();
}

// ---- events ----

void FuncEventScriptAction::OnInit(bool stageLevel) {
  if (stageLevel) {
    // A repeated init would otherwise leave two registrations and report each completion twice.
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

void FuncEventScriptAction::SetOverrideEvent(FuncEventScriptAction* event) {
  overrideEvent_ = event;
  if (event)
    display_.Build(*this, event, [](std::size_t i) { return i == 1; });
  else
    display_.Clear();
}

void FuncEventScriptAction::OnDisposing() {
  // The registered port may belong to the calling node, so the callback capturing this node is
  // removed before the pointers are dropped.
  Unregister();
  overrideEvent_ = nullptr;
  display_.Clear();
  triggerPort_ = nullptr;
}

void FuncEventScriptAction::Unregister() {
  // Uses the remembered port, not EffectiveTrigger, which may have changed since the registration.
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
  // The calling node may have set or replaced its port since the run began; waiting on a port
  // this node never heard from would never end.
  if (port != registeredPort_) {
    Unregister();
    registeredPort_ = port;
    // Must come before Trigger: with nothing linked, completion arrives during that call and would
    // be missed.
    registration_ = port->AddCompleted([this](TriggerPort&) { OnTriggerCompleted(); });
  }
  // Finishes when the caller's flow from the port completes (at once when nothing is linked); a
  // port still busy with an earlier firing refuses this one and both finish with that flow.
  port->Trigger(*CurrentExecutor());
}

void FuncEventScriptAction::OnTriggerCompleted() {
  // The port may complete when this action is not running, for instance after it was ended early;
  // that is ignored.
  if (IsExecuting()) SetAsDone();
}

void RegisterFunctionNodes() {
  static std::once_flag once;
  // Repeated or concurrent calls register the nodes a single time.
  std::call_once(once, [] {
    funcnodes::RegisterFunctionValueParamNodes();
    funcnodes::RegisterFunctionObjectParamNodes();
    funcnodes::RegisterFunctionValueReturnNodes();
    funcnodes::RegisterFunctionObjectReturnNodes();
    ScriptNodeFactory::Register<FunctionEntryScriptEvent>();
    ScriptNodeFactory::Register<FunctionExitScriptAction>();
    ScriptNodeFactory::Register<FuncEventScriptAction>();
    ScriptNodeFactory::Register<ScriptFunctionNode>();
  });
}

}  // namespace VeskScript
