#pragma once
// The nodes at the boundary of a library function's body: parameter nodes (the caller's values),
// return nodes (the results, pushed to the calling node as they run), the entry event, the exit
// action and event actions (which fire a trigger port of the calling node and wait for its flow).
//
// Several parameter, return or event nodes may share a name: the first in stage order defines it,
// later ones are bound to it (a later parameter node shows the defining node's input, a later
// return node writes into the defining node's output, a later event node fires the same port).
#include <cstdint>
#include <string>

#include "platform/runtime/Math.h"
#include "platform/runtime/ValueTypes.h"
#include "script/exec/ScriptEvent.h"

namespace VeskScript {

class ScriptFunction;

// The port attribute of a port authors never see.
ScriptPortAttribute HiddenPortAttribute(std::string name, std::string description);
// The function whose body holds `node`; null in a stage of a script.
ScriptFunction* FunctionOf(const ScriptNode& node);

// ---- Parameters ----------------------------------------------------------------------------------

class FuncParamScriptNode : public ScriptNode {
 public:
  VESK_SCRIPT_NODE(FuncParamScriptNode)
  Engine::Color BackgroundColor() const override { return {0.8f, 1, 0.8f, 1}; }

  // Each value type's class answers these (the base is never made itself).
  virtual bool IsOriginal() const { return true; }
  virtual FuncParamScriptNode* OriginalPort() const { return nullptr; }
  virtual TypedInputPort<std::string>* NameInput() { return nullptr; }
  virtual TypedInputPort<std::string>* DescInput() { return nullptr; }
  virtual InputPort* DefaultValueInput() { return nullptr; }
  virtual InputPort* ParamInput() { return nullptr; }
  virtual bool SetOverrideInput(InputPort* port) { return port == nullptr; }
  virtual void OnFunctionExecuted() {}

  bool SetOverrideInputInternal(InputPort* port) { return SetOverrideInput(port); }
  void OnFunctionExecutedInternal() { OnFunctionExecuted(); }

  VESK_FIELDS(FuncParamScriptNode, ScriptNode)
  VESK_TYPE_FACTS(FuncParamScriptNode) { facts.isAbstract = true; }
};

template <class T>
class FuncParamScriptNodeOf : public FuncParamScriptNode {
 public:
  FuncParamScriptNodeOf() {
    name.SetAllowBindings(false);
    desc.SetAllowBindings(false);
    defaultValue.SetAllowBindings(false);
  }

  bool IsOriginal() const override { return overrideInput_ == nullptr; }
  FuncParamScriptNode* OriginalPort() const override {
    return overrideInput_ ? dynamic_cast<FuncParamScriptNode*>(overrideInput_->ParentNode()) : nullptr;
  }
  TypedInputPort<std::string>* NameInput() override { return &name; }
  TypedInputPort<std::string>* DescInput() override { return &desc; }
  InputPort* DefaultValueInput() override { return &defaultValue; }
  InputPort* ParamInput() override { return &input; }
  // Binds to the defining node's input of the same value type; none unbinds.
  bool SetOverrideInput(InputPort* port) override {
    auto* typed = dynamic_cast<TypedInputPort<T>*>(port);
    overrideInput_ = typed;
    return typed != nullptr || port == nullptr;
  }
  void OnFunctionExecuted() override { output.SetValue(overrideInput_ ? overrideInput_->GetValue() : input.GetValue()); }
  // No caller's value outlives the run.
  void OnDeinit(bool stageLevel) override {
    if (stageLevel) input.SetDefaultZeroNull();
    ScriptNode::OnDeinit(stageLevel);
  }
  void OnDisposing() override { overrideInput_ = nullptr; }

  InPort<std::string> name;
  InPort<std::string> desc;
  InPort<T> defaultValue;
  InPort<T> input;
  OutPort<T> output;

  VESK_FIELDS(FuncParamScriptNodeOf, FuncParamScriptNode,
              (name, ScriptPortAttribute("name", "The name of this parameter."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this parameter.")),
              (defaultValue, ScriptPortAttribute("defaultValue", "The default value of this parameter."),
               AllowNullAttribute()),
              (input, HiddenPortAttribute("notdisplayed", "The input of this parameter."), AllowNullAttribute()),
              (output, ScriptPortAttribute("input", "The input parameter value for this function.")))
  VESK_TYPE_FACTS(FuncParamScriptNodeOf) { facts.isAbstract = true; }

 private:
  TypedInputPort<T>* overrideInput_ = nullptr;
};

#define VESK_FUNC_PARAM_NODE(Name, T)                       \
  class Name final : public FuncParamScriptNodeOf<T> {      \
   public:                                                  \
    VESK_SCRIPT_NODE(Name)                                  \
    VESK_FIELDS(Name, FuncParamScriptNodeOf<T>)             \
    VESK_TYPE_FACTS(Name);                                  \
  };
VESK_FUNC_PARAM_NODE(FuncBoolParamScriptNode, bool)
VESK_FUNC_PARAM_NODE(FuncIntParamScriptNode, int32_t)
VESK_FUNC_PARAM_NODE(FuncFloatParamScriptNode, float)
VESK_FUNC_PARAM_NODE(FuncStringParamScriptNode, std::string)
VESK_FUNC_PARAM_NODE(FuncVec2ParamScriptNode, Engine::Vector2)
VESK_FUNC_PARAM_NODE(FuncVec3ParamScriptNode, Engine::Vector3)
VESK_FUNC_PARAM_NODE(FuncRawObjParamScriptNode, Engine::Value)

// ---- Returns -------------------------------------------------------------------------------------

class FuncReturnScriptAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(FuncReturnScriptAction)
  Engine::Color BackgroundColor() const override {
    return ActiveBreakpoint() ? ScriptAction::BackgroundColor() : Engine::Color{1, 0.5f, 1, 1};
  }

  // Each value type's class answers these (the base is never made itself).
  virtual bool IsOriginal() const { return true; }
  virtual FuncReturnScriptAction* OriginalPort() const { return nullptr; }
  virtual TypedInputPort<std::string>* NameInput() { return nullptr; }
  virtual TypedInputPort<std::string>* DescInput() { return nullptr; }
  virtual OutputPort* ReturnOutput() { return nullptr; }
  virtual bool SetOverrideOutput(OutputPort* port) { return port == nullptr; }

  bool SetOverrideOutputInternal(OutputPort* port) { return SetOverrideOutput(port); }

  VESK_FIELDS(FuncReturnScriptAction, ScriptAction)
  VESK_TYPE_FACTS(FuncReturnScriptAction) { facts.isAbstract = true; }

 protected:
  // Tells the function which value its return port now holds (kept for calls from code).
  void Returned(OutputPort& target);
};

template <class T>
class FuncReturnScriptActionOf : public FuncReturnScriptAction {
 public:
  FuncReturnScriptActionOf() {
    name.SetAllowBindings(false);
    desc.SetAllowBindings(false);
  }

  bool IsOriginal() const override { return overrideOutput_ == nullptr; }
  FuncReturnScriptAction* OriginalPort() const override {
    return overrideOutput_ ? dynamic_cast<FuncReturnScriptAction*>(overrideOutput_->ParentNode()) : nullptr;
  }
  TypedInputPort<std::string>* NameInput() override { return &name; }
  TypedInputPort<std::string>* DescInput() override { return &desc; }
  OutputPort* ReturnOutput() override { return &output; }
  bool SetOverrideOutput(OutputPort* port) override {
    auto* typed = dynamic_cast<TypedOutputPort<T>*>(port);
    overrideOutput_ = typed;
    return typed != nullptr || port == nullptr;
  }
  void OnExecuted() override {
    TypedOutputPort<T>& target = overrideOutput_ ? *overrideOutput_ : output;
    target.SetValue(input.GetValue());
    target.UpdateTunnelValue();
    Returned(target);
    SetAsDone();
  }
  void OnDisposing() override { overrideOutput_ = nullptr; }

  InPort<std::string> name;
  InPort<std::string> desc;
  InPort<T> input;
  OutPort<T> output;

  VESK_FIELDS(FuncReturnScriptActionOf, FuncReturnScriptAction,
              (name, ScriptPortAttribute("name", "The name of this return port."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this return port.")),
              (input, ScriptPortAttribute("output", "The output return value for this function."), AllowNullAttribute()),
              (output, HiddenPortAttribute("notdisplayed", "Not displayed.")))
  VESK_TYPE_FACTS(FuncReturnScriptActionOf) { facts.isAbstract = true; }

 private:
  TypedOutputPort<T>* overrideOutput_ = nullptr;
};

#define VESK_FUNC_RETURN_NODE(Name, T)                        \
  class Name final : public FuncReturnScriptActionOf<T> {     \
   public:                                                    \
    VESK_SCRIPT_NODE(Name)                                    \
    VESK_FIELDS(Name, FuncReturnScriptActionOf<T>)            \
    VESK_TYPE_FACTS(Name);                                    \
  };
VESK_FUNC_RETURN_NODE(FuncBoolReturnScriptAction, bool)
VESK_FUNC_RETURN_NODE(FuncIntReturnScriptAction, int32_t)
VESK_FUNC_RETURN_NODE(FuncFloatReturnScriptAction, float)
VESK_FUNC_RETURN_NODE(FuncStringReturnScriptAction, std::string)
VESK_FUNC_RETURN_NODE(FuncVec2ReturnScriptAction, Engine::Vector2)
VESK_FUNC_RETURN_NODE(FuncVec3ReturnScriptAction, Engine::Vector3)
VESK_FUNC_RETURN_NODE(FuncRawObjReturnScriptAction, Engine::Value)

// ---- Entry, exit, events -------------------------------------------------------------------------

class FunctionEntryScriptEvent final : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(FunctionEntryScriptEvent)
  float NodeWidth() const override { return 190; }
  void OnInit(bool stageLevel) override;
  void OnEventExecutionFinished() override;
  // The flow from the entry runs under the caller's stack with the entry on top.
  ScriptCallstack* OwnCallstack() override { return &callstack_; }

  bool AutomaticExit() const { return automaticExit.GetValue(); }
  void OnExecuteFunction(IScriptExecutor& executor, ScriptCallstack* callerStack);

  InPort<bool> automaticExit{false};
  VESK_FIELDS(FunctionEntryScriptEvent, ScriptEvent,
              (automaticExit, ScriptPortAttribute("automaticExit",
                                                  "If this function should automatically exit when the entire flow "
                                                  "has finished executing.\nIt's usually something you would want.")))
  VESK_TYPE_FACTS(FunctionEntryScriptEvent);

 private:
  ScriptCallstack callstack_;
  bool cachedAutomaticExit_ = true;
};

class FunctionExitScriptAction final : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(FunctionExitScriptAction)
  float NodeWidth() const override { return 200; }
  Engine::Color BackgroundColor() const override {
    return ActiveBreakpoint() ? ScriptAction::BackgroundColor() : Engine::Color{1, 0.5f, 0.25f, 1};
  }
  bool CanRepeat() const override { return false; }
  void OnExecuted() override;
  void Update(float dt) override;

  InPort<bool> waitOneFrame{true};
  VESK_FIELDS(FunctionExitScriptAction, ScriptAction,
              (waitOneFrame, ScriptPortAttribute("waitOneFrame",
                                                 "If you want to be save and wait one frame to make sure things have "
                                                 "been executed before exiting. Deactivate for faster output.")))
  VESK_TYPE_FACTS(FunctionExitScriptAction);
};

class FuncEventScriptAction final : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(FuncEventScriptAction)
  FuncEventScriptAction() {
    name.SetAllowBindings(false);
    desc.SetAllowBindings(false);
  }
  Engine::Color BackgroundColor() const override {
    return ActiveBreakpoint() ? ScriptAction::BackgroundColor() : Engine::Color{0.5f, 0.88f, 0.8f, 1};
  }
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  void OnExecuted() override;
  void OnDisposing() override;

  bool IsOriginal() const { return overrideEvent_ == nullptr; }
  FuncEventScriptAction* OriginalEvent() const { return overrideEvent_; }
  void SetOverrideEvent(FuncEventScriptAction* event) { overrideEvent_ = event; }
  void SetTrigger(TriggerPort* port) { triggerPort_ = port; }
  TriggerPort* Trigger() const { return triggerPort_; }
  // The port this node fires: the defining node's when linked.
  TriggerPort* EffectiveTrigger() const { return overrideEvent_ ? overrideEvent_->triggerPort_ : triggerPort_; }
  void OnTriggerCompleted();

  InPort<std::string> name;
  InPort<std::string> desc;
  VESK_FIELDS(FuncEventScriptAction, ScriptAction,
              (name, ScriptPortAttribute("name", "The name of this return port."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this return port.")))
  VESK_TYPE_FACTS(FuncEventScriptAction);

 private:
  void Unregister();
  FuncEventScriptAction* overrideEvent_ = nullptr;
  TriggerPort* triggerPort_ = nullptr;
  TriggerPort* registeredPort_ = nullptr;
  int registration_ = 0;
};

// Registers the function boundary node classes (once).
void RegisterFunctionNodes();

}  // namespace VeskScript
