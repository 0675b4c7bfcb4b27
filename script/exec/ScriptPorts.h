#pragma once
// The ports of script nodes: typed input and output value slots and the trigger ports that carry
// control flow, with the executor that runs fired trigger ports and the call stack of a flow.
//
// An input port delivers its bound variable, else its linked output port, else its default value.
// Values are pulled: reading the port asks its source each time. InputPort<T> reads a linked
// OutputPort<T> and a ScriptVariable<T> without boxing; other sources go through Engine::Value, and a
// value of another type than T reads as T's zero value.
//
// Node classes list their ports as fields, (port, ScriptPortAttribute("name", "description")), in
// their VESK_FIELDS; the port types carry the fact the node base reads them by.
//
// Where typed ports are made, include script/exec/ScriptTunnelPorts.h: it brings this header and
// the typed ports' proxy and tunnel makers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Guid.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Routine.h"
#include "script/document/IScriptVariable.h"
#include "script/document/ScriptVariable.h"
#include "script/document/UnknownScriptVariable.h"

namespace VeskScript {

class ScriptNode;
class ScriptAction;
class ScriptStage;
class TriggerPort;
class InputPort;
class OutputPort;

// Runs fired trigger ports: the running script, or a call from code.
class IScriptExecutor {
 public:
  virtual ~IScriptExecutor() = default;
  virtual void ExecuteTriggers() = 0;
  virtual void AddTriggerToQueue(TriggerPort* port) = 0;
};

// The chain of nodes that led to an executing action; the top entry is the latest.
class ScriptCallstack {
 public:
  static constexpr int StackInitialSize = 32;
  ScriptCallstack() : nodeStack_(StackInitialSize, nullptr) {}

  int StackSize() const { return stackIndex_; }
  std::size_t Capacity() const { return nodeStack_.size(); }
  void Push(ScriptNode* node);
  void Pop() {
    if (stackIndex_ > 0) --stackIndex_;
  }
  void Clear() { stackIndex_ = 0; }
  void Copy(const ScriptCallstack* other);
  // With `optimized`, the whole internal array (slots past the size hold stale entries).
  std::vector<ScriptNode*> GetStack(bool optimized) const;
  // The entries' log paths from the top down, one a line.
  std::string ToString() const;

 private:
  int stackIndex_ = 0;
  std::vector<ScriptNode*> nodeStack_;
};

// What the node base needs to know of a port member's type.
enum class PortKind { Input, Output, Trigger };
struct PortMemberAttribute : Engine::Attribute {
  PortKind kind;
  void* (*toBase)(void* member);  // the member as an InputPort*, OutputPort* or TriggerPort*
  PortMemberAttribute(PortKind k, void* (*cast)(void*)) : kind(k), toBase(cast) {}
};

// True when a port or variable of type `target` takes values of type `source`.
bool TypeAccepts(const Engine::TypeInfo& target, const Engine::TypeInfo& source);

// ---- Input ports ---------------------------------------------------------------------------------

class InputPort {
 public:
  explicit InputPort(const Engine::TypeInfo& inputType);
  virtual ~InputPort() = default;
  InputPort(const InputPort&) = delete;
  InputPort& operator=(const InputPort&) = delete;

  // The display text: the name and the default value or the binding, cached until the port changes.
  virtual std::string ToString() const;
  virtual const Engine::TypeInfo& InputType() const { return *inputType_; }
  virtual Engine::TypeCode InputTypeCode() const { return inputTypeCode_; }
  virtual bool IsDynamic() const { return false; }
  virtual bool IsArray() const { return false; }
  virtual bool HasVariableBound() const = 0;
  virtual bool HasPortBound() const = 0;
  bool HasDefaultValue() const { return !HasVariableBound() && !HasPortBound(); }
  bool CanBeNull() const;
  virtual std::string GetValueString() const = 0;
  virtual std::shared_ptr<IScriptVariable> GetBoundVariable() const = 0;
  virtual OutputPort* GetBoundPort() const = 0;
  virtual Engine::Value GetDefaultValue() const = 0;
  virtual Engine::Value GetOriginalValue() const = 0;
  virtual bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& variable) = 0;
  virtual bool SetBoundPort(OutputPort* port) = 0;
  virtual void SetDefaultValue(const Engine::Value& value) = 0;
  virtual void ResetToOriginal() = 0;
  virtual void SetDefaultZeroNull() = 0;
  virtual void ResetPort() = 0;
  // Carries this port's source over to `destination`, the matching port of `node` in `stage`.
  virtual void CopyTo(ScriptStage& stage, ScriptNode& node, InputPort& destination);
  virtual bool CanBind(const IScriptVariable& variable) const = 0;
  virtual bool CanBind(const OutputPort& port) const = 0;
  virtual bool IsSet() const = 0;
  virtual bool IsSetOrNonZero() const = 0;
  // A port standing for this one on `node`: a proxy edits this port, a tunnel feeds it at a call.
  virtual std::unique_ptr<InputPort> CreateProxy(ScriptStage& stage, ScriptNode& node) = 0;
  virtual std::unique_ptr<InputPort> CreateTunnel(ScriptStage& stage, ScriptNode& node) = 0;
  virtual std::unique_ptr<InputPort> CreateTunnel(ScriptStage& stage, ScriptNode& node,
                                                  const Engine::Value& defaultValue) = 0;

  const Engine::TypeInfo* GetValueType() const;
  Engine::Value GetRawValue() const;

  ScriptNode* ParentNode() const { return parentNode_; }
  int PortIndex() const { return portIndex_; }
  const std::string& FieldName() const { return fieldName_; }
  const std::string& DisplayName() const { return displayName_; }
  const std::optional<std::string>& Description() const { return description_; }
  void SetDescription(std::optional<std::string> text) {
    description_ = std::move(text);
    ResetTooltip();
  }
  void SetDisplayName(std::string name) {
    displayName_ = std::move(name);
    DropTexts();
  }
  // Name, type, description, binding and, on its default, the value; cached until the port changes.
  const std::string& Tooltip() const;
  // The tooltip with the current value also for bound and linked ports.
  std::string GetValueTooltip() const;
  void ResetTooltip() const {
    tooltip_.reset();
    tooltipFormat_.reset();
  }
  void GenerateTooltip() const;
  // Drops the cached display text and tooltips.
  void DropTexts() const {
    cachedString_.reset();
    ResetTooltip();
  }
  const std::vector<std::shared_ptr<const Engine::Attribute>>* Attributes() const {
    return attributes_ ? &*attributes_ : nullptr;
  }
  template <class A>
  const A* GetAttribute() const {
    if (!attributes_) return nullptr;
    for (const auto& a : *attributes_)
      if (auto* typed = dynamic_cast<const A*>(a.get())) return typed;
    return nullptr;
  }
  template <class A>
  bool HasAttribute() const {
    return GetAttribute<A>() != nullptr;
  }
  std::string ConnectString() const;

  bool AllowBindings() const { return allowBinding_; }
  void SetAllowBindings(bool allow);
  bool AllowDefaultValue() const { return allowDefaultValue_; }
  void SetAllowDefaultValue(bool allow) { allowDefaultValue_ = allow; }

  bool IsSceneRef() const { return isSceneRef_; }
  void SetIsSceneRef(bool sceneRef);
  const Engine::Guid& SceneRefGuid() const { return sceneRefGuid_; }
  void SetSceneReference();
  void SetSceneReference(const Engine::Guid& guid);
  void RemoveSceneReference();

  // Filled by the node base when it gathers its ports.
  void SetGathered(ScriptNode* node, std::string fieldName, std::string displayName,
                   std::optional<std::string> description, int index,
                   std::optional<std::vector<std::shared_ptr<const Engine::Attribute>>> attributes);
  void SetParentNode(ScriptNode* node) { parentNode_ = node; }

 protected:
  void MarkModified();

  const Engine::TypeInfo* inputType_;
  Engine::TypeCode inputTypeCode_;
  bool allowBinding_ = true;
  bool allowDefaultValue_ = true;
  ScriptNode* parentNode_ = nullptr;
  int portIndex_ = 0;
  std::string fieldName_;
  std::string displayName_;
  std::optional<std::string> description_;
  std::optional<std::vector<std::shared_ptr<const Engine::Attribute>>> attributes_;
  bool isSceneRef_ = false;
  Engine::Guid sceneRefGuid_;
  mutable std::optional<std::string> tooltip_;
  mutable std::optional<std::string> tooltipFormat_;
  mutable std::optional<std::string> cachedString_;
  mutable std::optional<std::string> oldNameValue_;
};

// ---- Output ports --------------------------------------------------------------------------------

class OutputPort {
 public:
  explicit OutputPort(const Engine::TypeInfo& outputType);
  virtual ~OutputPort() { DetachTunnel(); }
  OutputPort(const OutputPort&) = delete;
  OutputPort& operator=(const OutputPort&) = delete;

  // The display text: the name, and "->" and the bound variable's name when one is bound.
  virtual std::string ToString() const;
  virtual const Engine::TypeInfo& OutputType() const { return *outputType_; }
  virtual Engine::TypeCode OutputTypeCode() const { return outputTypeCode_; }
  virtual bool IsDynamic() const { return false; }
  virtual bool HasVariableBound() const = 0;
  virtual Engine::Value GetValue() const = 0;
  virtual std::shared_ptr<IScriptVariable> GetBoundVariable() const = 0;
  virtual bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& variable) = 0;
  virtual bool CanBind(const IScriptVariable& variable) const = 0;
  virtual void SetDefaultValue() = 0;
  virtual void Reset(bool setModified) = 0;
  virtual void ResetValue() = 0;
  virtual void CopyTo(ScriptStage& stage, OutputPort& destination);
  // Drops the tunnel this port feeds, or, for a tunnel, the port that feeds it.
  virtual void ResetInternals() { DetachTunnel(); }
  virtual std::unique_ptr<OutputPort> CreateProxy(ScriptStage& stage) = 0;
  // The new tunnel is the one this port feeds from now on.
  virtual std::unique_ptr<OutputPort> CreateTunnel(ScriptStage& stage) = 0;
  // Writes this port's value into its tunnel, if it has one.
  virtual void UpdateTunnelValue() = 0;
  OutputPort* TunnelPort() const { return tunnelPort_; }

  std::string GetValueString() const;
  void AddLink(InputPort* input) { linkedInputList_.push_back(input); }
  void RemoveLink(InputPort* input);
  void ClearLinks() { linkedInputList_.clear(); }
  int LinkCount() const { return static_cast<int>(linkedInputList_.size()); }
  const std::vector<InputPort*>& Links() const { return linkedInputList_; }

  ScriptNode* ParentNode() const { return parentNode_; }
  int PortIndex() const { return portIndex_; }
  const std::string& FieldName() const { return fieldName_; }
  const std::string& DisplayName() const { return displayName_; }
  const std::optional<std::string>& Description() const { return description_; }
  void SetDescription(std::optional<std::string> text) {
    description_ = std::move(text);
    ResetTooltip();
  }
  void SetDisplayName(std::string name) {
    displayName_ = std::move(name);
    ResetTooltip();
  }
  // Name, type, description and binding; the value only through GetValueTooltip.
  const std::string& Tooltip() const;
  std::string GetValueTooltip() const;
  void ResetTooltip() const {
    tooltip_.reset();
    tooltipFormat_.reset();
  }
  void GenerateTooltip() const;
  std::string ConnectString() const;
  void SetGathered(ScriptNode* node, std::string fieldName, std::string displayName,
                   std::optional<std::string> description, int index);
  void SetParentNode(ScriptNode* node) { parentNode_ = node; }

  VESK_TYPE_FACTS(OutputPort) {}

 protected:
  void MarkModified();

  const Engine::TypeInfo* outputType_;
  Engine::TypeCode outputTypeCode_;
  ScriptNode* parentNode_ = nullptr;
  int portIndex_ = 0;
  std::string fieldName_;
  std::string displayName_;
  std::optional<std::string> description_;
  std::vector<InputPort*> linkedInputList_;
  // A port and the tunnel it feeds know each other, and each lets go of the other when it goes.
  void AttachTunnel(OutputPort& tunnel);
  void DetachTunnel();
  OutputPort* tunnelPort_ = nullptr;
  OutputPort* tunnelSource_ = nullptr;
  mutable std::optional<std::string> tooltip_;
  mutable std::optional<std::string> tooltipFormat_;
  mutable std::optional<std::string> cachedString_;
  mutable const IScriptVariable* shownVariable_ = nullptr;
  mutable std::optional<std::string> oldNameValue_;
};

namespace ports {
// The value as a T: itself when it is exactly a T, else T's zero value.
template <class T>
T FromValue(const Engine::Value& value) {
  if constexpr (std::is_same_v<T, Engine::Value>) {
    return value;
  } else {
    T out{};
    if (value.Type() == &Engine::TypeOf<T>()) value.ConvertTo(out);
    return out;
  }
}
template <class T>
Engine::Value ToValue(const T& value) {
  if constexpr (std::is_same_v<T, Engine::Value>)
    return value;
  else
    return Engine::Value::From(value);
}
}  // namespace ports

// An output port of values of type T. A proxy passes the typed accessors on to the port it stands
// for: the variable ones are virtual, the value (read on every linked input's read) is forwarded
// by a branch.
template <class T>
class TypedOutputPort : public OutputPort {
 public:
  TypedOutputPort() : OutputPort(Engine::TypeOf<T>()) {}

  const T& Value() const { return forward_ ? forward_->Value() : val_; }
  void SetValue(const T& v) {
    if (forward_) return forward_->SetValue(v);
    val_ = v;
    if (variable_) {
      if constexpr (std::is_same_v<T, Engine::Value>)
        variable_->TypedScriptVariable::SetValue(v);
      else
        variable_->SetValue(v);
    } else if (generalVariable_) {
      generalVariable_->SetValue(ports::ToValue(v));
    }
  }
  TypedOutputPort& operator=(const T& v) {
    SetValue(v);
    return *this;
  }

  virtual const std::shared_ptr<ScriptVariable<T>>& Variable() const { return variable_; }
  virtual void SetVariable(std::shared_ptr<ScriptVariable<T>> v) {
    if (v == variable_) return;
    variable_ = v;
    generalVariable_ = std::move(v);
    MarkModified();
  }
  virtual void SetVariableGeneral(std::shared_ptr<IScriptVariable> v) {
    if (v == generalVariable_) return;
    if (auto typed = std::dynamic_pointer_cast<ScriptVariable<T>>(v)) return SetVariable(std::move(typed));
    variable_ = nullptr;
    generalVariable_ = std::move(v);
    MarkModified();
  }

  bool HasVariableBound() const override { return generalVariable_ != nullptr; }
  Engine::Value GetValue() const override { return ports::ToValue(val_); }
  std::shared_ptr<IScriptVariable> GetBoundVariable() const override { return generalVariable_; }
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& v) override;
  bool CanBind(const IScriptVariable& v) const override {
    if (dynamic_cast<const ScriptVariable<T>*>(&v)) return true;
    return TypeAccepts(v.InputType(), Engine::TypeOf<T>());
  }
  void SetDefaultValue() override { SetValue(T{}); }
  void Reset(bool setModified) override {
    cachedString_.reset();
    ResetTooltip();
    val_ = T{};
    variable_ = nullptr;
    generalVariable_ = nullptr;
    if (setModified) MarkModified();
    std::vector<InputPort*> links = linkedInputList_;
    for (InputPort* input : links) input->SetDefaultValue(input->GetDefaultValue());
    ClearLinks();
  }
  void ResetValue() override {
    val_ = T{};
    cachedString_.reset();
  }
  std::unique_ptr<OutputPort> CreateProxy(ScriptStage& stage) override;
  std::unique_ptr<OutputPort> CreateTunnel(ScriptStage& stage) override;
  void UpdateTunnelValue() override {
    if (tunnelPort_) static_cast<TypedOutputPort<T>*>(tunnelPort_)->SetValue(val_);
  }

  VESK_TYPE_FACTS(TypedOutputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Output, [](void* p) -> void* {
      return static_cast<OutputPort*>(static_cast<TypedOutputPort*>(p));
    }));
  }

 protected:
  // The port a proxy stands for, while it does: its value is read and written there.
  TypedOutputPort* forward_ = nullptr;

 private:
  T val_{};
  std::shared_ptr<ScriptVariable<T>> variable_;
  std::shared_ptr<IScriptVariable> generalVariable_;
};

template <class T>
bool TypedOutputPort<T>::SetBoundVariable(const std::shared_ptr<IScriptVariable>& v) {
  if (!IsDynamic()) {
    if (auto typed = std::dynamic_pointer_cast<ScriptVariable<T>>(v)) {
      SetVariable(std::move(typed));
      return true;
    }
  }
  if (v && !TypeAccepts(v->InputType(), OutputType())) {
    auto* unknown = dynamic_cast<UnknownScriptVariable*>(v.get());
    if (!unknown) return false;
    unknown->ChangeInputType(&OutputType());
  }
  SetVariableGeneral(v);
  return true;
}

// ---- Typed input ports ---------------------------------------------------------------------------

// The typed accessors (variable, port, default and original value) are virtual so that a proxy can
// pass them on to the port it stands for; reading the value uses this port's own state.
template <class T>
class TypedInputPort : public InputPort {
 public:
  TypedInputPort() : InputPort(Engine::TypeOf<T>()) {}
  explicit TypedInputPort(T defaultValue)
      : InputPort(Engine::TypeOf<T>()),
        defaultValue_(defaultValue),
        originalValue_(std::move(defaultValue)) {}

  // The current value: the typed variable, the typed port, the general variable, the general port,
  // else the default.
  T GetValue() const {
    // At most one source is set, so the typed port may be asked first (it is the common one).
    if (port_) return port_->Value();
    if (variable_) return variable_->Value();
    if (generalVariable_) return ports::FromValue<T>(generalVariable_->GetValue());
    if (generalPort_) return ports::FromValue<T>(generalPort_->GetValue());
    return defaultValue_;
  }
  operator T() const { return GetValue(); }  // NOLINT: nodes read their inputs by conversion

  virtual const std::shared_ptr<ScriptVariable<T>>& Variable() const { return variable_; }
  virtual void SetVariable(std::shared_ptr<ScriptVariable<T>> v) {
    if (v == variable_) return;
    ResetPort();
    SetIsSceneRef(false);
    variable_ = v;
    generalVariable_ = std::move(v);
    MarkModified();
  }
  virtual void SetVariableGeneral(std::shared_ptr<IScriptVariable> v) {
    if (v == generalVariable_) return;
    if (auto typed = std::dynamic_pointer_cast<ScriptVariable<T>>(v)) return SetVariable(std::move(typed));
    ResetPort();
    SetIsSceneRef(false);
    generalVariable_ = std::move(v);
    MarkModified();
  }
  virtual TypedOutputPort<T>* Port() const { return port_; }
  virtual void SetPort(TypedOutputPort<T>* p) {
    if (p == port_) return;
    ResetPort();
    SetIsSceneRef(false);
    port_ = p;
    generalPort_ = p;
    if (p) p->AddLink(this);
    MarkModified();
  }
  virtual void SetPortGeneral(OutputPort* p) {
    if (p == generalPort_) return;
    if (auto* typed = dynamic_cast<TypedOutputPort<T>*>(p)) return SetPort(typed);
    ResetPort();
    SetIsSceneRef(false);
    generalPort_ = p;
    if (p) p->AddLink(this);
    MarkModified();
  }
  virtual const T& DefaultValue() const { return defaultValue_; }
  virtual void SetDefault(T v) {
    ResetPort();
    defaultValue_ = std::move(v);
    MarkModified();
  }
  virtual const T& OriginalValue() const { return originalValue_; }

  bool HasVariableBound() const override { return generalVariable_ != nullptr; }
  bool HasPortBound() const override { return generalPort_ != nullptr; }
  std::string GetValueString() const override;
  std::shared_ptr<IScriptVariable> GetBoundVariable() const override { return generalVariable_; }
  OutputPort* GetBoundPort() const override { return generalPort_; }
  Engine::Value GetDefaultValue() const override { return ports::ToValue(defaultValue_); }
  Engine::Value GetOriginalValue() const override { return ports::ToValue(originalValue_); }
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& v) override {
    if (!IsDynamic()) {
      if (auto typed = std::dynamic_pointer_cast<ScriptVariable<T>>(v)) {
        SetVariable(std::move(typed));
        return true;
      }
    }
    if (!v) return false;
    if (!TypeAccepts(InputType(), v->InputType())) {
      auto* unknown = dynamic_cast<UnknownScriptVariable*>(v.get());
      if (!unknown) return false;
      unknown->ChangeInputType(&InputType());
    }
    SetVariableGeneral(v);
    return true;
  }
  bool SetBoundPort(OutputPort* p) override {
    if (!IsDynamic()) {
      if (auto* typed = dynamic_cast<TypedOutputPort<T>*>(p)) {
        SetPort(typed);
        return true;
      }
    }
    if (!p) return false;
    if (!TypeAccepts(InputType(), p->OutputType())) return false;
    SetPortGeneral(p);
    return true;
  }
  void SetDefaultValue(const Engine::Value& x) override {
    if constexpr (std::is_same_v<T, Engine::Value>) {
      SetDefault(x);
    } else {
      SetDefault(x.Type() == &Engine::TypeOf<T>() ? ports::FromValue<T>(x) : T{});
    }
  }
  void ResetToOriginal() override { SetDefault(originalValue_); }
  void SetDefaultZeroNull() override { SetDefault(T{}); }
  void ResetPort() override {
    DropTexts();
    variable_ = nullptr;
    generalVariable_ = nullptr;
    if (generalPort_) generalPort_->RemoveLink(this);
    port_ = nullptr;
    generalPort_ = nullptr;
    defaultValue_ = originalValue_;
  }
  bool CanBind(const IScriptVariable& v) const override {
    if (dynamic_cast<const ScriptVariable<T>*>(&v)) return true;
    return TypeAccepts(InputType(), v.InputType());
  }
  bool CanBind(const OutputPort& p) const override {
    if (dynamic_cast<const TypedOutputPort<T>*>(&p)) return true;
    return TypeAccepts(InputType(), p.OutputType());
  }
  bool IsSet() const override {
    if (!HasDefaultValue()) return true;
    if constexpr (std::is_same_v<T, Engine::Value>)
      return !defaultValue_.IsNull();
    else
      return true;
  }
  bool IsSetOrNonZero() const override {
    if (!IsSet()) return false;
    if (!HasDefaultValue()) return true;
    if constexpr (std::is_same_v<T, Engine::Value>)
      return !(defaultValue_.IsNull() && originalValue_.IsNull()) && !(defaultValue_ == originalValue_);
    else
      return !(defaultValue_ == originalValue_);
  }
  std::unique_ptr<InputPort> CreateProxy(ScriptStage& stage, ScriptNode& node) override;
  std::unique_ptr<InputPort> CreateTunnel(ScriptStage& stage, ScriptNode& node) override;
  std::unique_ptr<InputPort> CreateTunnel(ScriptStage& stage, ScriptNode& node,
                                          const Engine::Value& defaultValue) override;

  VESK_TYPE_FACTS(TypedInputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Input, [](void* p) -> void* {
      return static_cast<InputPort*>(static_cast<TypedInputPort*>(p));
    }));
  }

 private:
  std::shared_ptr<ScriptVariable<T>> variable_;
  std::shared_ptr<IScriptVariable> generalVariable_;
  TypedOutputPort<T>* port_ = nullptr;
  OutputPort* generalPort_ = nullptr;
  T defaultValue_{};
  T originalValue_{};
};

std::string PortValueString(const Engine::Value& value);

template <class T>
std::string TypedInputPort<T>::GetValueString() const {
  return PortValueString(ports::ToValue(GetValue()));
}

// ---- Trigger ports -------------------------------------------------------------------------------

class TriggerPort {
 public:
  using CompletedCallback = std::function<void(TriggerPort&)>;

  TriggerPort() = default;
  TriggerPort(const TriggerPort&) = delete;
  TriggerPort& operator=(const TriggerPort&) = delete;
  virtual ~TriggerPort();

  virtual std::string ToString() const;

  ScriptNode* ParentNode() const { return parentNode_; }
  int PortIndex() const { return portIndex_; }
  const std::string& FieldName() const { return fieldName_; }
  const std::string& DisplayName() const { return displayName_; }
  const std::optional<std::string>& Description() const { return description_; }
  int TriggerCount() const { return static_cast<int>(triggerActions_.size()); }
  const std::vector<ScriptAction*>& TriggerActions() const { return triggerActions_; }
  bool IsProcessing() const { return isProcessing_; }
  bool IsCompleted() const { return !isProcessing_; }
  int AbortedAtIndex() const { return abortedAtIndex_; }
  std::string Tooltip() const;
  std::string ConnectString() const;
  bool HasDelayedBinds() const { return !delayedBinds_.empty(); }
  const std::vector<uint64_t>& DelayedBinds() const { return delayedBinds_; }

  // Returns an id for RemoveCompleted.
  int AddCompleted(CompletedCallback callback);
  void RemoveCompleted(int id);

  void AddAction(ScriptAction* action);
  void RemoveAction(ScriptAction* action);
  void ClearActions();
  // Drops a target that is going away, without calling back into it.
  void ForgetAction(ScriptAction* action);
  void Parse(ScriptStage& stage, std::string_view text, bool delayBind);
  void LateBindings(const std::vector<std::pair<uint64_t, uint64_t>>* idMap);
  void CopyTo(ScriptStage& stage, TriggerPort& trigger) const;
  void Reset(bool resetInvoker);
  bool Trigger(IScriptExecutor& executor);
  void ProcessTriggers(IScriptExecutor& executor);
  void TriggerAction_Executed(ScriptAction& action);
  void OnCompleted();
  // Fires the port and resumes once a frame until it completes; ends at once when the port was
  // already processing.
  Engine::Routine TriggerRoutine(IScriptExecutor& executor);

  void SetGathered(ScriptNode* node, std::string fieldName, std::string displayName,
                   std::optional<std::string> description, int index);
  void SetParentNode(ScriptNode* node) { parentNode_ = node; }

  VESK_TYPE_FACTS(TriggerPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Trigger, [](void* p) -> void* { return p; }));
  }

 private:
  ScriptNode* parentNode_ = nullptr;
  int portIndex_ = 0;
  std::string fieldName_;
  std::string displayName_;
  std::optional<std::string> description_;
  std::vector<ScriptAction*> triggerActions_;
  std::vector<uint64_t> delayedBinds_;
  bool isProcessing_ = false;
  int abortedAtIndex_ = 0;
  int waitingExecutes_ = 0;
  ScriptCallstack* callstack_ = nullptr;
  std::unique_ptr<ScriptCallstack> ownCallstack_;
  std::vector<std::pair<int, CompletedCallback>> completed_;
  int nextCallbackId_ = 1;
};

// The names nodes use.
template <class T>
using InPort = TypedInputPort<T>;
template <class T>
using OutPort = TypedOutputPort<T>;

}  // namespace VeskScript
