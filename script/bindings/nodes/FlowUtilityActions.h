#pragma once
// Action bases of the node library, each settling a pattern many nodes share so that a concrete node
// supplies only its ports and one operation:
//   BranchScriptAction        ends in onTrue or onFalse and finishes when that flow has completed;
//   DynamicScriptAction       extra inputs, outputs and triggers whose counts and value type come
//                             from values the author types into the node;
//   DynamicScriptAction<T1,T2> the same with fixed value types;
//   EngineAsyncScriptAction<T> starts an engine asynchronous operation and finishes when it is done;
//   ParseScriptAction<T>      turns a text into a T and reports whether that worked.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptDynamicPorts.h"

namespace VeskScript {

class BranchScriptAction : public ScriptAction {
 public:
  // At most once per execution, in place of SetAsDone; ignored while a decision's flow runs.
  void ExecuteOnTrue() { Decide(true); }
  void ExecuteOnFalse() { Decide(false); }
  void OnTriggerCompleted(TriggerPort& port);
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  bool IsBranchExecuting() const { return isExecuting; }

  TriggerPort onTrue;
  TriggerPort onFalse;
  OutPort<bool> result;

  VESK_FIELDS(BranchScriptAction, ScriptAction,
              (onTrue, ScriptPortAttribute("onTrue", "The actions triggered if the result is true.")),
              (onFalse, ScriptPortAttribute("onFalse", "The actions triggered if the result is false.")),
              (result, ScriptPortAttribute("result", "The result of the branching.")))
  VESK_TYPE_FACTS(BranchScriptAction) { facts.isAbstract = true; }

 protected:
  bool isExecuting = false;

 private:
  void Decide(bool value);
  void DropCallbacks();
  int trueCallback_ = 0;
  int falseCallback_ = 0;
};

namespace dynamicports {
// The value type of what feeds `port`: a type port's named type; else the linked output's type, the
// bound variable's type or the run-time type of the default value; null when none.
const Engine::TypeInfo* FedType(const InputPort& port);
// The default value of a count port, 0 without one.
int CountOf(const InputPort* port);
std::string Numbered(const char* format, int number);
}  // namespace dynamicports

class DynamicScriptAction : public ScriptAction {
 public:
  DynamicScriptAction() { MarkDynamicWhenFlagsTaken(); }

  virtual int DesiredInputCount() { return dynamicports::CountOf(DesiredInputCountPort()); }
  virtual InPort<int32_t>* DesiredInputCountPort() { return nullptr; }
  virtual const Engine::TypeInfo* DesiredInputType();
  virtual InputPort* DesiredInputTypePort() { return nullptr; }
  virtual int DesiredOutputCount() { return dynamicports::CountOf(DesiredOutputCountPort()); }
  virtual InPort<int32_t>* DesiredOutputCountPort() { return nullptr; }
  virtual const Engine::TypeInfo* DesiredOutputType();
  virtual InputPort* DesiredOutputTypePort() { return nullptr; }
  virtual int DesiredTriggerCount() { return 0; }
  virtual void OnSetupInput(int index, DynamicInputPort& port, std::string& name, std::string& description);
  virtual void OnSetupOutput(int index, DynamicOutputPort& port, std::string& name, std::string& description);
  virtual void OnSetupTrigger(int index, TriggerPort& port, std::string& name, std::string& description);

  std::vector<ExtraInputPort> GatherExtraInputPorts() override;
  std::vector<ExtraOutputPort> GatherExtraOutputPorts() override;
  std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() override;
  void OnModified() override;
  void OnDisposing() override;

  const std::vector<std::unique_ptr<DynamicInputPort>>& DynamicInputs() const { return dynamicInputs; }
  const std::vector<std::unique_ptr<DynamicOutputPort>>& DynamicOutputs() const { return dynamicOutputs; }
  const std::vector<std::unique_ptr<TriggerPort>>& DynamicTriggers() const { return dynamicTriggers; }
  int LastInputCount() const { return lastInputCount; }
  int LastOutputCount() const { return lastOutputCount; }
  const Engine::TypeInfo* LastInputType() const { return lastInputType; }
  const Engine::TypeInfo* LastOutputType() const { return lastOutputType; }

  VESK_FIELDS(DynamicScriptAction, ScriptAction)
  VESK_TYPE_FACTS(DynamicScriptAction) { facts.isAbstract = true; }

 protected:
  std::vector<std::unique_ptr<DynamicInputPort>> dynamicInputs;
  std::vector<std::unique_ptr<DynamicOutputPort>> dynamicOutputs;
  std::vector<std::unique_ptr<TriggerPort>> dynamicTriggers;
  int lastInputCount = -1;
  int lastOutputCount = -1;
  const Engine::TypeInfo* lastInputType = &Engine::TypeOf<Engine::Value>();
  const Engine::TypeInfo* lastOutputType = &Engine::TypeOf<Engine::Value>();

 private:
  void RefuseSettingBindings();
  // The ports of the gathering before the last: the node base still reads them while it regathers.
  std::vector<std::unique_ptr<DynamicInputPort>> retiredInputs_;
  std::vector<std::unique_ptr<DynamicOutputPort>> retiredOutputs_;
  std::vector<std::unique_ptr<TriggerPort>> retiredTriggers_;
};

template <class T1, class T2>
class DynamicScriptAction2 : public ScriptAction {
 public:
  DynamicScriptAction2() { MarkDynamicWhenFlagsTaken(); }

  virtual int DesiredInputCount() { return dynamicports::CountOf(DesiredInputCountPort()); }
  virtual InPort<int32_t>* DesiredInputCountPort() { return nullptr; }
  virtual int DesiredOutputCount() { return dynamicports::CountOf(DesiredOutputCountPort()); }
  virtual InPort<int32_t>* DesiredOutputCountPort() { return nullptr; }
  virtual int DesiredTriggerCount() { return 0; }
  virtual void OnSetupInput(int index, InPort<T1>&, std::string& name, std::string& description) {
    name = dynamicports::Numbered("input{0}", index + 1);
    description = dynamicports::Numbered("Input #{0}", index + 1);
  }
  virtual void OnSetupOutput(int index, OutPort<T2>&, std::string& name, std::string& description) {
    name = dynamicports::Numbered("output{0}", index + 1);
    description = dynamicports::Numbered("Output #{0}", index + 1);
  }
  virtual void OnSetupTrigger(int index, TriggerPort&, std::string& name, std::string& description) {
    name = dynamicports::Numbered("onEvent{0}", index + 1);
    description = dynamicports::Numbered("Event #{0}", index + 1);
  }

  std::vector<ExtraInputPort> GatherExtraInputPorts() override {
    RefuseSettingBindings();
    int count = std::max(0, DesiredInputCount());
    lastInputCount = count;
    for (auto& old : retiredInputs_) old->ResetPort();
    retiredInputs_ = std::move(dynamicInputs);
    dynamicInputs.clear();
    std::vector<ExtraInputPort> extra;
    for (int i = 0; i < count; ++i) {
      auto port = std::make_unique<InPort<T1>>();
      std::string name, description;
      OnSetupInput(i, *port, name, description);
      extra.push_back({port.get(), name, description, dynamicports::Numbered("param-{0}", i), std::nullopt});
      dynamicInputs.push_back(std::move(port));
    }
    return extra;
  }
  std::vector<ExtraOutputPort> GatherExtraOutputPorts() override {
    int count = std::max(0, DesiredOutputCount());
    lastOutputCount = count;
    retiredOutputs_ = std::move(dynamicOutputs);
    dynamicOutputs.clear();
    std::vector<ExtraOutputPort> extra;
    for (int i = 0; i < count; ++i) {
      auto port = std::make_unique<OutPort<T2>>();
      std::string name, description;
      OnSetupOutput(i, *port, name, description);
      extra.push_back({port.get(), name, description, dynamicports::Numbered("return-{0}", i)});
      dynamicOutputs.push_back(std::move(port));
    }
    return extra;
  }
  std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() override {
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
  void OnModified() override {
    int inputs = std::max(0, DesiredInputCount());
    int outputs = std::max(0, DesiredOutputCount());
    if (inputs != lastInputCount || outputs != lastOutputCount) {
      lastInputCount = inputs;
      lastOutputCount = outputs;
      ResetPorts();
    }
  }
  void OnDisposing() override {
    // The node base lets go of the ports after this: they stay alive until the node goes.
    for (auto& port : dynamicInputs) retiredInputs_.push_back(std::move(port));
    for (auto& port : dynamicOutputs) retiredOutputs_.push_back(std::move(port));
    for (auto& port : dynamicTriggers) retiredTriggers_.push_back(std::move(port));
    dynamicInputs.clear();
    dynamicOutputs.clear();
    dynamicTriggers.clear();
    ScriptAction::OnDisposing();
  }

  const std::vector<std::unique_ptr<InPort<T1>>>& DynamicInputs() const { return dynamicInputs; }
  const std::vector<std::unique_ptr<OutPort<T2>>>& DynamicOutputs() const { return dynamicOutputs; }
  const std::vector<std::unique_ptr<TriggerPort>>& DynamicTriggers() const { return dynamicTriggers; }

  VESK_FIELDS(DynamicScriptAction2, ScriptAction)
  VESK_TYPE_FACTS(DynamicScriptAction2) { facts.isAbstract = true; }

 protected:
  std::vector<std::unique_ptr<InPort<T1>>> dynamicInputs;
  std::vector<std::unique_ptr<OutPort<T2>>> dynamicOutputs;
  std::vector<std::unique_ptr<TriggerPort>> dynamicTriggers;
  int lastInputCount = -1;
  int lastOutputCount = -1;

 private:
  void RefuseSettingBindings() {
    if (auto* port = DesiredInputCountPort()) port->SetAllowBindings(false);
    if (auto* port = DesiredOutputCountPort()) port->SetAllowBindings(false);
  }
  std::vector<std::unique_ptr<InPort<T1>>> retiredInputs_;
  std::vector<std::unique_ptr<OutPort<T2>>> retiredOutputs_;
  std::vector<std::unique_ptr<TriggerPort>> retiredTriggers_;
};

// T is the engine's asynchronous operation or a type derived from it.
template <class T>
class EngineAsyncScriptAction : public ScriptAction {
 public:
  // Starts the operation; none when nothing was started. Every node gives its own (not pure: the
  // node registry makes an instance of every node class, its abstract ones marked as such).
  virtual std::optional<T> ExecuteOperation() { return std::nullopt; }
  // Where a node copies the operation's result to its outputs.
  virtual void OnOperationDone(T& /*operation*/) {}

  void OnExecuted() override {
    asyncOp = ExecuteOperation();
    if (!asyncOp) return SetAsDone();
    if (asyncOp->IsDone()) {
      OnOperationDone(*asyncOp);
      SetAsDone();
    }
  }
  void Update(float) override {
    if (asyncOp && !asyncOp->IsDone()) return;
    if (asyncOp) OnOperationDone(*asyncOp);
    SetAsDone();
  }
  void OnInit(bool stageLevel) override {
    if (stageLevel) asyncOp.reset();
    ScriptAction::OnInit(stageLevel);
  }
  void OnDeinit(bool stageLevel) override {
    if (stageLevel) asyncOp.reset();
    ScriptAction::OnDeinit(stageLevel);
  }
  const std::optional<T>& Operation() const { return asyncOp; }

  VESK_FIELDS(EngineAsyncScriptAction, ScriptAction)
  VESK_TYPE_FACTS(EngineAsyncScriptAction) { facts.isAbstract = true; }

 protected:
  std::optional<T> asyncOp;
};

template <class T>
class ParseScriptAction : public ScriptAction {
 public:
  // Every node gives its own (not pure, as ExecuteOperation above).
  virtual bool Parse(const std::string& /*text*/, T& /*value*/) { return false; }

  void OnExecuted() override {
    std::string text = str.GetValue();
    if (text.empty()) {
      successful = false;
      result = T{};
    } else {
      T value{};
      successful = Parse(text, value);
      result = value;
    }
    SetAsDone();
  }

  InPort<std::string> str;
  OutPort<bool> successful;
  OutPort<T> result;

  VESK_FIELDS(ParseScriptAction, ScriptAction, (str, ScriptPortAttribute("string", "The string to parse.")),
              (successful, ScriptPortAttribute("successful", "If the parsing was successful.")),
              (result, ScriptPortAttribute("result", "The parsed result.")))
  VESK_TYPE_FACTS(ParseScriptAction) { facts.isAbstract = true; }
};

}  // namespace VeskScript
