/*
 * Runs the shared logic behind two kinds of script node. A branch node records a bool, fires one
 * of two trigger ports and stays busy until that port reports completion. A dynamic node builds
 * its extra ports from counts and types set on the node: the gather methods create them and
 * remember what they used, and OnModified compares against that memory to choose between a full
 * port reset and a retype in place. Replaced ports move to retired lists rather than being
 * destroyed at once, because raw pointers to them were handed to the node base.
 */
#include "script/bindings/nodes/FlowUtilityActions.h"

namespace VeskScript {

// ---- branch ----

void BranchScriptAction::Decide(bool value) {
  if (isExecuting) return;
  // Set before the trigger fires, so a flow that completes inside Trigger has its flag cleared by
  // OnTriggerCompleted and not set again afterwards.
  isExecuting = true;
  // Written ahead of the trigger so that the actions it starts can already read the outcome.
  result = value;
  TriggerPort& port = value ? onTrue : onFalse;
  if (IScriptExecutor* executor = CurrentExecutor()) {
    port.Trigger(*executor);
  } else {
    // Without an executor no flow runs and no completion would arrive, so the node finishes here,
    // with result still set.
    isExecuting = false;
    SetAsDone();
  }
}

void BranchScriptAction::OnTriggerCompleted(TriggerPort&) {
  isExecuting = false;
  SetAsDone();
}

// Zero means no registration, which makes repeated calls harmless.
void BranchScriptAction::DropCallbacks() {
  if (trueCallback_) onTrue.RemoveCompleted(trueCallback_);
  if (falseCallback_) onFalse.RemoveCompleted(falseCallback_);
  trueCallback_ = falseCallback_ = 0;
}

void BranchScriptAction::OnInit(bool stageLevel) {
  if (stageLevel) {
    // Removing earlier registrations first keeps a second stage-level init from completing the
    // node twice per flow.
    DropCallbacks();
    trueCallback_ = onTrue.AddCompleted([this](TriggerPort& port) { OnTriggerCompleted(port); });
    falseCallback_ = onFalse.AddCompleted([this](TriggerPort& port) { OnTriggerCompleted(port); });
    isExecuting = false;
  }
  ScriptAction::OnInit(stageLevel);
}

void BranchScriptAction::OnDeinit(bool stageLevel) {
  if (stageLevel) {
    DropCallbacks();
    isExecuting = false;
  }
  ScriptAction::OnDeinit(stageLevel);
}

// ---- dynamic ports ----

namespace dynamicports {

// Precedence is linked output, then bound variable, then default value. A type port is the
// exception: its default value names the type, and links are not consulted.
const Engine::TypeInfo* FedType(const InputPort& port) {
  if (&port.InputType() == &Engine::Value::TypeDescriptorType())
    return port.GetDefaultValue().AsTypeDescriptor();
  if (OutputPort* linked = port.GetBoundPort()) return &linked->OutputType();
  if (auto variable = port.GetBoundVariable()) return &variable->InputType();
  return port.GetDefaultValue().Type();
}

int CountOf(const InputPort* port) {
  if (!port) return 0;
  Engine::Value value = port->GetDefaultValue();
  int32_t count = 0;
  // A default that cannot be converted to an integer counts as 0.
  return value.ConvertTo(count) ? count : 0;
}

// Replaces only the first placeholder: "param-{0}" with 2 gives "param-2". Text without one comes
// back unchanged.
std::string Numbered(const char* format, int number) {
  std::string text = format;
  auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

}  // namespace dynamicports

namespace {
const Engine::TypeInfo* DesiredTypeOf(InputPort* port) {
  // No type port means the general Value type, while FedType may still return null, which the
  // callers replace with Value.
  if (!port) return &Engine::TypeOf<Engine::Value>();
  return dynamicports::FedType(*port);
}
}  // namespace

const Engine::TypeInfo* DynamicScriptAction::DesiredInputType() {
  return DesiredTypeOf(DesiredInputTypePort());
}
const Engine::TypeInfo* DynamicScriptAction::DesiredOutputType() {
  return DesiredTypeOf(DesiredOutputTypePort());
}

void DynamicScriptAction::OnSetupInput(int index, DynamicInputPort& port, std::string& name,
                                       std::string& description) {
  // Names count from 1 but the identifiers made while gathering count from 0, so index 0 is
  // "input1" with "param-0".
  name = dynamicports::Numbered("input{0}", index + 1);
  description = dynamicports::Numbered("Input #{0}", index + 1);
  port.ChangeType(lastInputType);
}

void DynamicScriptAction::OnSetupOutput(int index, DynamicOutputPort& port, std::string& name,
                                        std::string& description) {
  name = dynamicports::Numbered("output{0}", index + 1);
  description = dynamicports::Numbered("Output #{0}", index + 1);
  port.ChangeType(lastOutputType);
}

void DynamicScriptAction::OnSetupTrigger(int index, TriggerPort&, std::string& name,
                                         std::string& description) {
  name = dynamicports::Numbered("onEvent{0}", index + 1);
  description = dynamicports::Numbered("Event #{0}", index + 1);
}

// CountOf reads only a port's default value, so a bound count would have no effect on the number
// of ports.
void DynamicScriptAction::RefuseSettingBindings() {
  if (auto* port = DesiredInputCountPort()) port->SetAllowBindings(false);
  if (auto* port = DesiredOutputCountPort()) port->SetAllowBindings(false);
  if (auto* port = DesiredInputTypePort()) port->SetAllowBindings(false);
  if (auto* port = DesiredOutputTypePort()) port->SetAllowBindings(false);
}

std::vector<ScriptNode::ExtraInputPort> DynamicScriptAction::GatherExtraInputPorts() {
  RefuseSettingBindings();
  // A negative count, such as -3, becomes 0 here and in OnModified, so both compare the same
  // number.
  int count = std::max(0, DesiredInputCount());
  lastInputCount = count;
  const Engine::TypeInfo* type = DesiredInputType();
  // Must be stored before the loop, since OnSetupInput gives each new port this type.
  lastInputType = type ? type : &Engine::TypeOf<Engine::Value>();
  for (auto& old : retiredInputs_) old->ResetPort();
  // The assignment destroys the ports retired last time, just reset above, and keeps the latest
  // set alive for one more gathering.
  retiredInputs_ = std::move(dynamicInputs);
  dynamicInputs.clear();
  std::vector<ExtraInputPort> extra;
  for (int i = 0; i < count; ++i) {
    auto port = std::make_unique<DynamicInputPort>();
    std::string name, description;
    OnSetupInput(i, *port, name, description);
    // The raw pointer stays valid after the move below, as only ownership of the port changes
    // hands.
    extra.push_back({port.get(), name, description, dynamicports::Numbered("param-{0}", i), std::nullopt});
    dynamicInputs.push_back(std::move(port));
  }
  return extra;
}

std::vector<ScriptNode::ExtraOutputPort> DynamicScriptAction::GatherExtraOutputPorts() {
  int count = std::max(0, DesiredOutputCount());
  lastOutputCount = count;
  const Engine::TypeInfo* type = DesiredOutputType();
  lastOutputType = type ? type : &Engine::TypeOf<Engine::Value>();
  retiredOutputs_ = std::move(dynamicOutputs);
  dynamicOutputs.clear();
  std::vector<ExtraOutputPort> extra;
  for (int i = 0; i < count; ++i) {
    auto port = std::make_unique<DynamicOutputPort>();
    std::string name, description;
    OnSetupOutput(i, *port, name, description);
    extra.push_back({port.get(), name, description, dynamicports::Numbered("return-{0}", i)});
    dynamicOutputs.push_back(std::move(port));
  }
  return extra;
}

std::vector<ScriptNode::ExtraTriggerPort> DynamicScriptAction::GatherExtraTriggerPorts() {
  int count = std::max(0, DesiredTriggerCount());
  retiredTriggers_ = std::move(dynamicTriggers);
  dynamicTriggers.clear();
  std::vector<ExtraTriggerPort> extra;
  for (int i = 0; i < count; ++i) {
    auto port = std::make_unique<TriggerPort>();
    std::string name, description;
    OnSetupTrigger(i, *port, name, description);
    extra.push_back({port.get(), name, description, dynamicports::Numbered("trigger-{0}", i)});
    dynamicTriggers.push_back(std::move(port));
  }
  return extra;
}

void DynamicScriptAction::OnModified() {
  int inputs = std::max(0, DesiredInputCount());
  int outputs = std::max(0, DesiredOutputCount());
  if (inputs != lastInputCount || outputs != lastOutputCount) {
    // Recorded before the reset, so a nested call would find the counts equal and not reset again.
    lastInputCount = inputs;
    lastOutputCount = outputs;
    ResetPorts();
    return;
  }
  const Engine::TypeInfo* inputType = DesiredInputType();
  if (!inputType) inputType = &Engine::TypeOf<Engine::Value>();
  if (inputType != lastInputType) {
    lastInputType = inputType;
    // With unchanged counts the existing port objects are kept and only their type changes.
    for (auto& port : dynamicInputs) port->ChangeType(inputType);
  }
  const Engine::TypeInfo* outputType = DesiredOutputType();
  if (!outputType) outputType = &Engine::TypeOf<Engine::Value>();
  if (outputType != lastOutputType) {
    lastOutputType = outputType;
    for (auto& port : dynamicOutputs) port->ChangeType(outputType);
  }
}

void DynamicScriptAction::OnDisposing() {
  // The node base lets go of the ports after this: they stay alive until the node goes.
  for (auto& port : dynamicInputs) retiredInputs_.push_back(std::move(port));
  // Appends instead of assigning, so ports retired earlier survive too.
  for (auto& port : dynamicOutputs) retiredOutputs_.push_back(std::move(port));
  for (auto& port : dynamicTriggers) retiredTriggers_.push_back(std::move(port));
  // The moved-from vectors hold null pointers, which must be gone before the base class continues
  // disposing.
  dynamicInputs.clear();
  dynamicOutputs.clear();
  dynamicTriggers.clear();
  ScriptAction::OnDisposing();
}

}  // namespace VeskScript
