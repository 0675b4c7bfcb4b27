#pragma once
// The nodes at the boundary of a library function's body: parameter nodes (the caller's values),
// return nodes (the results, pushed to the calling node as they run), the entry event, the exit
// action and event actions (which fire a trigger port of the calling node and wait for its flow).
//
// Several parameter, return or event nodes may share a name: the first in stage order defines it,
// later ones are bound to it (a later parameter node shows the defining node's input, a later
// return node writes into the defining node's output, a later event node fires the same port).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <type_traits>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/SceneTypes.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFixedTypePorts.h"

namespace VeskScript {

class ScriptFunction;

// The port attribute of a port authors never see.
ScriptPortAttribute HiddenPortAttribute(std::string name, std::string description);
// The function whose body holds `node`; null in a stage of a script.
ScriptFunction* FunctionOf(const ScriptNode& node);

namespace funcnodes {
// The port classes of a value type: typed ports, or fixed-type ports for the object types the
// typed ports cannot hold.
template <class T>
inline constexpr bool IsObjectType =
    std::is_same_v<T, ScriptActor> || std::is_same_v<T, Engine::GameObject> ||
    std::is_same_v<T, Engine::Transform> || std::is_same_v<T, Engine::Object>;
template <class T>
using InFor = std::conditional_t<IsObjectType<T>, FixedTypeInputPort, InPort<T>>;
template <class T>
using OutFor = std::conditional_t<IsObjectType<T>, FixedTypeOutputPort, OutPort<T>>;

inline const Engine::TypeInfo& PortType(const InputPort& port) { return port.InputType(); }
inline const Engine::TypeInfo& PortType(const OutputPort& port) { return port.OutputType(); }

// The defining port a node of value type T binds to: a port of T's class (for the object types a
// fixed-type port of exactly T's type); a raw-object node takes a dynamic port but no fixed one.
template <class T, class Port, class Base>
Port* MatchingPort(Base* port) {
  auto* typed = dynamic_cast<Port*>(port);
  if (!typed) return nullptr;
  if constexpr (IsObjectType<T>) {
    if (&PortType(*typed) != &Engine::TypeOf<T>()) return nullptr;
  } else if constexpr (std::is_same_v<T, Engine::Value>) {
    if (dynamic_cast<FixedTypeInputPort*>(port) || dynamic_cast<FixedTypeOutputPort*>(port)) return nullptr;
  }
  return typed;
}
}  // namespace funcnodes

// The input ports a linked node shows: its own, with proxies of its defining node's where the
// value is the defining node's (the proxies belong to the linked node).
class LinkedDisplay {
 public:
  void Build(ScriptNode& self, ScriptNode* owner, bool (*proxied)(std::size_t index));
  void Clear() {
    shown_.reset();
    proxies_.clear();
  }
  const std::vector<InputPort*>* Shown() const { return shown_ ? &*shown_ : nullptr; }

 private:
  std::optional<std::vector<InputPort*>> shown_;
  std::vector<std::unique_ptr<InputPort>> proxies_;
};

namespace funcnodes {
// The binding a dynamic parameter or return node (`Node`) keeps: the defining node's dynamic port
// (`Port`, never a fixed-type one, `Fixed`) it is bound to, and on a defining node the linked
// nodes bound to it. `Node` offers AddLink, RemoveLink and OnModified.
template <class Node, class Port, class Fixed>
class DynamicLink {
 public:
  Port* Bound() const { return port_; }
  const std::vector<Node*>* Linked() const { return linked_.get(); }

  void Add(Node& node) {
    if (!linked_) linked_ = std::make_unique<std::vector<Node*>>();
    if (std::find(linked_->begin(), linked_->end(), &node) == linked_->end()) linked_->push_back(&node);
  }
  void Remove(Node& node) {
    if (!linked_) return;
    linked_->erase(std::remove(linked_->begin(), linked_->end(), &node), linked_->end());
    if (linked_->empty()) linked_.reset();
  }

  // Binds `self` to `port` when it is another node's dynamic port (shown through `display`, the
  // defining node's ports at the indexes `proxied` names), or unbinds it; then the types follow.
  // False for a port it cannot bind to.
  template <class PortBase>
  bool BindTo(Node& self, PortBase* port, const Port& own, LinkedDisplay& display,
              bool (*proxied)(std::size_t index)) {
    Unbind(self);
    auto* dynamic = dynamic_cast<Port*>(port);
    if (dynamic && !dynamic_cast<Fixed*>(port) && port != &own) {
      port_ = dynamic;
      if (auto* owner = dynamic_cast<Node*>(dynamic->ParentNode())) owner->AddLink(self);
      display.Build(self, dynamic->ParentNode(), proxied);
      self.OnModified();
      return true;
    }
    display.Clear();
    self.OnModified();
    return port == nullptr;
  }
  // Lets go of the defining node.
  void Unbind(Node& self) {
    if (auto* owner = port_ ? dynamic_cast<Node*>(port_->ParentNode()) : nullptr) owner->RemoveLink(self);
    port_ = nullptr;
  }
  // The defining node is gone: only the port is dropped.
  void Forget() { port_ = nullptr; }

  // Runs `modify`, then OnModified of each linked node; nothing while already inside, so that a
  // stale chain of links does not loop.
  template <class Modify>
  void Modified(Modify&& modify) {
    if (inModified_) return;
    inModified_ = true;
    modify();
    if (linked_) {
      std::vector<Node*> linked = *linked_;
      for (auto* node : linked) node->OnModified();
    }
    inModified_ = false;
  }
  // Each linked node lets go of this one through `forget`, whichever of them goes first.
  template <class ForgetLinked>
  void ReleaseLinked(ForgetLinked&& forget) {
    if (!linked_) return;
    std::vector<Node*> linked = *linked_;
    for (auto* node : linked) forget(*node);
    linked_.reset();
  }

 private:
  Port* port_ = nullptr;
  std::unique_ptr<std::vector<Node*>> linked_;
  bool inModified_ = false;
};
}  // namespace funcnodes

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
  const std::vector<InputPort*>& VisibleInputPorts() override {
    const auto* shown = display_.Shown();
    return shown ? *shown : ScriptNode::VisibleInputPorts();
  }
  // A linked node checks only its own naming ports; its default value is never used.
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  bool EvaluateWarnings(FindingText& parameter, FindingText& text) override;

  VESK_FIELDS(FuncParamScriptNode, ScriptNode)
  VESK_TYPE_FACTS(FuncParamScriptNode) { facts.isAbstract = true; }

 protected:
  virtual std::vector<InputPort*> LinkedCheckPorts() { return {NameInput()}; }
  LinkedDisplay display_;
};

template <class T>
class FuncParamScriptNodeOf : public FuncParamScriptNode {
  using In = funcnodes::InFor<T>;
  using Out = funcnodes::OutFor<T>;

 public:
  FuncParamScriptNodeOf() {
    if constexpr (funcnodes::IsObjectType<T>) {
      defaultValue.ChangeType(&Engine::TypeOf<T>());
      input.ChangeType(&Engine::TypeOf<T>());
      output.ChangeType(&Engine::TypeOf<T>());
    }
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
    In* typed = funcnodes::MatchingPort<T, In>(port);
    overrideInput_ = typed;
    // Shown: own name, the defining node's description, own default value.
    if (typed)
      display_.Build(*this, typed->ParentNode(), [](std::size_t i) { return i == 1; });
    else
      display_.Clear();
    return typed != nullptr || port == nullptr;
  }
  void OnFunctionExecuted() override {
    output.SetValue(overrideInput_ ? overrideInput_->GetValue() : input.GetValue());
  }
  // No caller's value outlives the run.
  void OnDeinit(bool stageLevel) override {
    if (stageLevel) input.SetDefaultZeroNull();
    ScriptNode::OnDeinit(stageLevel);
  }
  void OnDisposing() override {
    overrideInput_ = nullptr;
    display_.Clear();
  }

  InPort<std::string> name;
  InPort<std::string> desc;
  In defaultValue;
  In input;
  Out output;

  VESK_FIELDS(FuncParamScriptNodeOf, FuncParamScriptNode,
              (name, ScriptPortAttribute("name", "The name of this parameter."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this parameter.")),
              (defaultValue, ScriptPortAttribute("defaultValue", "The default value of this parameter."),
               AllowNullAttribute()),
              (input, HiddenPortAttribute("notdisplayed", "The input of this parameter."),
               AllowNullAttribute()),
              (output, ScriptPortAttribute("input", "The input parameter value for this function.")))
  VESK_TYPE_FACTS(FuncParamScriptNodeOf) { facts.isAbstract = true; }

 private:
  In* overrideInput_ = nullptr;
};

#define VESK_FUNC_PARAM_NODE(Name, T)                  \
  class Name final : public FuncParamScriptNodeOf<T> { \
   public:                                             \
    VESK_SCRIPT_NODE(Name)                             \
    VESK_FIELDS(Name, FuncParamScriptNodeOf<T>)        \
    VESK_TYPE_FACTS(Name);                             \
  };
VESK_FUNC_PARAM_NODE(FuncBoolParamScriptNode, bool)
VESK_FUNC_PARAM_NODE(FuncIntParamScriptNode, int32_t)
VESK_FUNC_PARAM_NODE(FuncFloatParamScriptNode, float)
VESK_FUNC_PARAM_NODE(FuncStringParamScriptNode, std::string)
VESK_FUNC_PARAM_NODE(FuncVec2ParamScriptNode, Engine::Vector2)
VESK_FUNC_PARAM_NODE(FuncVec3ParamScriptNode, Engine::Vector3)
VESK_FUNC_PARAM_NODE(FuncActorParamScriptNode, ScriptActor)
VESK_FUNC_PARAM_NODE(FuncGameObjaramScriptNode, Engine::GameObject)
VESK_FUNC_PARAM_NODE(FuncTransformParamScriptNode, Engine::Transform)
VESK_FUNC_PARAM_NODE(FuncEngineObjParamScriptNode, Engine::Object)
VESK_FUNC_PARAM_NODE(FuncRawObjParamScriptNode, Engine::Value)

// A parameter whose value type is chosen by its type port; a linked node takes its defining node's
// type and writes it into its own type port.
class FuncDynamicParamScriptNode final : public FuncParamScriptNode {
 public:
  VESK_SCRIPT_NODE(FuncDynamicParamScriptNode)
  FuncDynamicParamScriptNode();

  bool IsOriginal() const override { return link_.Bound() == nullptr; }
  FuncParamScriptNode* OriginalPort() const override {
    return link_.Bound() ? dynamic_cast<FuncParamScriptNode*>(link_.Bound()->ParentNode()) : nullptr;
  }
  TypedInputPort<std::string>* NameInput() override { return &name; }
  TypedInputPort<std::string>* DescInput() override { return &desc; }
  InputPort* DefaultValueInput() override { return &defaultValue; }
  InputPort* ParamInput() override { return &input; }
  bool SetOverrideInput(InputPort* port) override;
  void OnFunctionExecuted() override;
  void OnDeinit(bool stageLevel) override;
  void OnDisposing() override;
  void OnModified() override;
  void ParseProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds) override;
  void CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) override;
  std::vector<InputPort*> LinkedCheckPorts() override { return {&name, &inputType}; }

  void AddLink(FuncDynamicParamScriptNode& node) { link_.Add(node); }
  void RemoveLink(FuncDynamicParamScriptNode& node) { link_.Remove(node); }
  // The linked nodes bound to this defining node; null while there are none.
  const std::vector<FuncDynamicParamScriptNode*>* LinkedNodes() const { return link_.Linked(); }
  // The chosen value type (the object type when none is chosen).
  const Engine::TypeInfo& ValueType() const { return input.InputType(); }

  InPort<std::string> name;
  InPort<std::string> desc;
  DynamicInputPort defaultValue;
  DynamicInputPort input;
  FixedTypeInputPort inputType{Engine::Value::TypeDescriptorType()};
  DynamicOutputPort output;

  VESK_FIELDS(FuncDynamicParamScriptNode, FuncParamScriptNode,
              (name, ScriptPortAttribute("name", "The name of this parameter."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this parameter.")),
              (defaultValue, ScriptPortAttribute("defaultValue", "The default value of this parameter."),
               AllowNullAttribute()),
              (input, HiddenPortAttribute("notdisplayed", "Not displayed."), AllowNullAttribute()),
              (inputType, ScriptPortAttribute("inputType", "The input type of this parameter.")),
              (output, ScriptPortAttribute("input", "The input parameter value for this function.")))
  VESK_TYPE_FACTS(FuncDynamicParamScriptNode);

 private:
  funcnodes::DynamicLink<FuncDynamicParamScriptNode, DynamicInputPort, FixedTypeInputPort> link_;
};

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
  const std::vector<InputPort*>& VisibleInputPorts() override {
    const auto* shown = display_.Shown();
    return shown ? *shown : ScriptNode::VisibleInputPorts();
  }
  // A linked node checks only its own naming and value ports.
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  bool EvaluateWarnings(FindingText& parameter, FindingText& text) override;

  VESK_FIELDS(FuncReturnScriptAction, ScriptAction)
  VESK_TYPE_FACTS(FuncReturnScriptAction) { facts.isAbstract = true; }

 protected:
  virtual std::vector<InputPort*> LinkedCheckPorts() { return {NameInput()}; }
  LinkedDisplay display_;
  // Tells the function which value its return port now holds (kept for calls from code).
  void Returned(OutputPort& target);
};

template <class T>
class FuncReturnScriptActionOf : public FuncReturnScriptAction {
  using In = funcnodes::InFor<T>;
  using Out = funcnodes::OutFor<T>;

 public:
  FuncReturnScriptActionOf() {
    if constexpr (funcnodes::IsObjectType<T>) {
      input.ChangeType(&Engine::TypeOf<T>());
      output.ChangeType(&Engine::TypeOf<T>());
    }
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
    Out* typed = funcnodes::MatchingPort<T, Out>(port);
    overrideOutput_ = typed;
    // Shown: own name, the defining node's description, own value input.
    if (typed)
      display_.Build(*this, typed->ParentNode(), [](std::size_t i) { return i == 1; });
    else
      display_.Clear();
    return typed != nullptr || port == nullptr;
  }
  void OnExecuted() override {
    Out& target = overrideOutput_ ? *overrideOutput_ : output;
    target.SetValue(input.GetValue());
    target.UpdateTunnelValue();
    Returned(target);
    SetAsDone();
  }
  void OnDisposing() override {
    overrideOutput_ = nullptr;
    display_.Clear();
  }
  std::vector<InputPort*> LinkedCheckPorts() override { return {&name, &input}; }

  InPort<std::string> name;
  InPort<std::string> desc;
  In input;
  Out output;

  VESK_FIELDS(FuncReturnScriptActionOf, FuncReturnScriptAction,
              (name, ScriptPortAttribute("name", "The name of this return port."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this return port.")),
              (input, ScriptPortAttribute("output", "The output return value for this function."),
               AllowNullAttribute()),
              (output, HiddenPortAttribute("notdisplayed", "Not displayed.")))
  VESK_TYPE_FACTS(FuncReturnScriptActionOf) { facts.isAbstract = true; }

 private:
  Out* overrideOutput_ = nullptr;
};

#define VESK_FUNC_RETURN_NODE(Name, T)                    \
  class Name final : public FuncReturnScriptActionOf<T> { \
   public:                                                \
    VESK_SCRIPT_NODE(Name)                                \
    VESK_FIELDS(Name, FuncReturnScriptActionOf<T>)        \
    VESK_TYPE_FACTS(Name);                                \
  };
VESK_FUNC_RETURN_NODE(FuncBoolReturnScriptAction, bool)
VESK_FUNC_RETURN_NODE(FuncIntReturnScriptAction, int32_t)
VESK_FUNC_RETURN_NODE(FuncFloatReturnScriptAction, float)
VESK_FUNC_RETURN_NODE(FuncStringReturnScriptAction, std::string)
VESK_FUNC_RETURN_NODE(FuncVec2ReturnScriptAction, Engine::Vector2)
VESK_FUNC_RETURN_NODE(FuncVec3ReturnScriptAction, Engine::Vector3)
VESK_FUNC_RETURN_NODE(FuncActorReturnScriptAction, ScriptActor)
VESK_FUNC_RETURN_NODE(FuncGameObjReturnScriptAction, Engine::GameObject)
VESK_FUNC_RETURN_NODE(FuncTransformReturnScriptAction, Engine::Transform)
VESK_FUNC_RETURN_NODE(FuncEngineObjReturnScriptAction, Engine::Object)
VESK_FUNC_RETURN_NODE(FuncRawObjReturnScriptAction, Engine::Value)

// A return whose value type is chosen by its type port; a linked node takes its defining node's type.
class FuncDynamicReturnScriptAction final : public FuncReturnScriptAction {
 public:
  VESK_SCRIPT_NODE(FuncDynamicReturnScriptAction)
  FuncDynamicReturnScriptAction();

  bool IsOriginal() const override { return link_.Bound() == nullptr; }
  FuncReturnScriptAction* OriginalPort() const override {
    return link_.Bound() ? dynamic_cast<FuncReturnScriptAction*>(link_.Bound()->ParentNode()) : nullptr;
  }
  TypedInputPort<std::string>* NameInput() override { return &name; }
  TypedInputPort<std::string>* DescInput() override { return &desc; }
  OutputPort* ReturnOutput() override { return &output; }
  bool SetOverrideOutput(OutputPort* port) override;
  void OnExecuted() override;
  void OnDisposing() override;
  void OnModified() override;
  void ParseProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds) override;
  void CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) override;
  std::vector<InputPort*> LinkedCheckPorts() override { return {&name, &inputType, &input}; }

  void AddLink(FuncDynamicReturnScriptAction& node) { link_.Add(node); }
  void RemoveLink(FuncDynamicReturnScriptAction& node) { link_.Remove(node); }
  const std::vector<FuncDynamicReturnScriptAction*>* LinkedNodes() const { return link_.Linked(); }
  const Engine::TypeInfo& ValueType() const { return output.OutputType(); }

  InPort<std::string> name;
  InPort<std::string> desc;
  FixedTypeInputPort inputType{Engine::Value::TypeDescriptorType()};
  DynamicInputPort input;
  DynamicOutputPort output;

  VESK_FIELDS(FuncDynamicReturnScriptAction, FuncReturnScriptAction,
              (name, ScriptPortAttribute("name", "The name of this return port."),
               StrictStringAttribute(true, true, false, false, false)),
              (desc, ScriptPortAttribute("desc", "The description of this return port.")),
              (inputType, ScriptPortAttribute("outputType", "The output type of this parameter.")),
              (input, ScriptPortAttribute("output", "The output return value for this function."),
               AllowNullAttribute()),
              (output, HiddenPortAttribute("notdisplayed", "Not displayed.")))
  VESK_TYPE_FACTS(FuncDynamicReturnScriptAction);

 private:
  funcnodes::DynamicLink<FuncDynamicReturnScriptAction, DynamicOutputPort, FixedTypeOutputPort> link_;
};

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
              (automaticExit,
               ScriptPortAttribute("automaticExit",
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
              (waitOneFrame,
               ScriptPortAttribute("waitOneFrame",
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
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  bool EvaluateWarnings(FindingText& parameter, FindingText& text) override;

  bool IsOriginal() const { return overrideEvent_ == nullptr; }
  FuncEventScriptAction* OriginalEvent() const { return overrideEvent_; }
  // Links to the defining node of this name (none unlinks); a linked node shows its own name and
  // the defining node's description.
  void SetOverrideEvent(FuncEventScriptAction* event);
  const std::vector<InputPort*>& VisibleInputPorts() override {
    const auto* shown = display_.Shown();
    return shown ? *shown : ScriptNode::VisibleInputPorts();
  }
  void SetTrigger(TriggerPort* port) { triggerPort_ = port; }
  TriggerPort* Trigger() const { return triggerPort_; }
  // The port this node fires: the defining node's when linked.
  TriggerPort* EffectiveTrigger() const {
    return overrideEvent_ ? overrideEvent_->triggerPort_ : triggerPort_;
  }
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
  LinkedDisplay display_;
  TriggerPort* triggerPort_ = nullptr;
  TriggerPort* registeredPort_ = nullptr;
  int registration_ = 0;
};

// Registers the function boundary node classes (once).
void RegisterFunctionNodes();

}  // namespace VeskScript
