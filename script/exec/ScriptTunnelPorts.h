#pragma once
// Ports that stand for a port of another node. A proxy shows a port of the first node of a name
// on a later node of that name: every binding and default edit goes to that port. A tunnel is a
// port of a function call node standing for a port inside the function: an input tunnel hands its
// value to the parameter's port when the call starts, an output tunnel receives each value a
// return port pushes to it.
#include <memory>
#include <optional>
#include <vector>

#include "script/document/TypeExtensions.h"
#include "script/exec/ScriptPorts.h"

namespace VeskScript {

namespace ports {
// The port's markings copied into the optional form the gathering takes.
inline std::optional<std::vector<std::shared_ptr<const Engine::Attribute>>> CopyAttributes(
    const InputPort& port) {
  if (const auto* attributes = port.Attributes()) return *attributes;
  return std::nullopt;
}
}  // namespace ports

// ---- Proxies -------------------------------------------------------------------------------------

template <class T>
class InputProxyPort : public TypedInputPort<T> {
  using Base = TypedInputPort<T>;

 public:
  // Holds the linked port's default as it is now; that is what ResetToOriginal gives back.
  explicit InputProxyPort(TypedInputPort<T>& linked) : Base(linked.DefaultValue()), linkedPort_(&linked) {}

  TypedInputPort<T>* LinkedPort() const { return linkedPort_; }

  std::string ToString() const override { return linkedPort_->ToString(); }
  const Engine::TypeInfo& InputType() const override { return linkedPort_->InputType(); }
  Engine::TypeCode InputTypeCode() const override { return linkedPort_->InputTypeCode(); }
  bool IsDynamic() const override { return linkedPort_->IsDynamic(); }
  bool HasVariableBound() const override { return linkedPort_->HasVariableBound(); }
  bool HasPortBound() const override { return linkedPort_->HasPortBound(); }
  std::shared_ptr<IScriptVariable> GetBoundVariable() const override {
    return linkedPort_->GetBoundVariable();
  }
  OutputPort* GetBoundPort() const override { return linkedPort_->GetBoundPort(); }
  Engine::Value GetDefaultValue() const override { return linkedPort_->GetDefaultValue(); }
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& v) override {
    return linkedPort_->SetBoundVariable(v);
  }
  bool SetBoundPort(OutputPort* p) override { return linkedPort_->SetBoundPort(p); }
  void SetDefaultValue(const Engine::Value& value) override { linkedPort_->SetDefaultValue(value); }
  void SetDefaultZeroNull() override { linkedPort_->SetDefaultZeroNull(); }
  bool CanBind(const IScriptVariable& v) const override { return linkedPort_->CanBind(v); }
  bool CanBind(const OutputPort& p) const override { return linkedPort_->CanBind(p); }
  const std::shared_ptr<ScriptVariable<T>>& Variable() const override { return linkedPort_->Variable(); }
  void SetVariable(std::shared_ptr<ScriptVariable<T>> v) override { linkedPort_->SetVariable(std::move(v)); }
  void SetVariableGeneral(std::shared_ptr<IScriptVariable> v) override {
    linkedPort_->SetVariableGeneral(std::move(v));
  }
  TypedOutputPort<T>* Port() const override { return linkedPort_->Port(); }
  void SetPort(TypedOutputPort<T>* p) override { linkedPort_->SetPort(p); }
  void SetPortGeneral(OutputPort* p) override { linkedPort_->SetPortGeneral(p); }
  const T& DefaultValue() const override { return linkedPort_->DefaultValue(); }
  void SetDefault(T v) override { linkedPort_->SetDefault(std::move(v)); }
  const T& OriginalValue() const override { return linkedPort_->OriginalValue(); }
  // Inherited and on the proxy's own state: GetValue, GetValueString, GetOriginalValue, IsSet, ...;
  // ResetToOriginal writes the default remembered at construction through the forwarded SetDefault.

 private:
  TypedInputPort<T>* linkedPort_;
};

template <class T>
class OutputProxyPort : public TypedOutputPort<T> {
  using Base = TypedOutputPort<T>;

 public:
  explicit OutputProxyPort(TypedOutputPort<T>& linked) : linkedPort_(&linked) { this->forward_ = &linked; }

  // None after ResetInternals; the proxy then answers from its own state rather than reach a port
  // it no longer stands for.
  TypedOutputPort<T>* LinkedPort() const { return linkedPort_; }

  std::string ToString() const override { return linkedPort_ ? linkedPort_->ToString() : Base::ToString(); }
  const Engine::TypeInfo& OutputType() const override {
    return linkedPort_ ? linkedPort_->OutputType() : Base::OutputType();
  }
  Engine::TypeCode OutputTypeCode() const override {
    return linkedPort_ ? linkedPort_->OutputTypeCode() : Base::OutputTypeCode();
  }
  bool IsDynamic() const override { return linkedPort_ ? linkedPort_->IsDynamic() : Base::IsDynamic(); }
  bool HasVariableBound() const override {
    return linkedPort_ ? linkedPort_->HasVariableBound() : Base::HasVariableBound();
  }
  Engine::Value GetValue() const override { return linkedPort_ ? linkedPort_->GetValue() : Base::GetValue(); }
  std::shared_ptr<IScriptVariable> GetBoundVariable() const override {
    return linkedPort_ ? linkedPort_->GetBoundVariable() : Base::GetBoundVariable();
  }
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& v) override {
    return linkedPort_ ? linkedPort_->SetBoundVariable(v) : Base::SetBoundVariable(v);
  }
  bool CanBind(const IScriptVariable& v) const override {
    return linkedPort_ ? linkedPort_->CanBind(v) : Base::CanBind(v);
  }
  // Value and SetValue reach the linked port through the base's forwarding.
  const std::shared_ptr<ScriptVariable<T>>& Variable() const override {
    return linkedPort_ ? linkedPort_->Variable() : Base::Variable();
  }
  void SetVariable(std::shared_ptr<ScriptVariable<T>> v) override {
    if (linkedPort_)
      linkedPort_->SetVariable(std::move(v));
    else
      Base::SetVariable(std::move(v));
  }
  void SetVariableGeneral(std::shared_ptr<IScriptVariable> v) override {
    if (linkedPort_)
      linkedPort_->SetVariableGeneral(std::move(v));
    else
      Base::SetVariableGeneral(std::move(v));
  }
  // SetDefaultValue is inherited: it writes T's zero value through SetValue, so to the linked port.
  void Reset(bool setModified) override {
    if (linkedPort_)
      linkedPort_->Reset(setModified);
    else
      Base::Reset(setModified);
  }
  void ResetValue() override {
    if (linkedPort_)
      linkedPort_->ResetValue();
    else
      Base::ResetValue();
  }
  void ResetInternals() override {
    Base::ResetInternals();
    linkedPort_ = nullptr;
    this->forward_ = nullptr;
  }

 private:
  TypedOutputPort<T>* linkedPort_;
};

// ---- Tunnels -------------------------------------------------------------------------------------

class IInputLinkedPort {
 public:
  virtual ~IInputLinkedPort() = default;
  virtual void UpdateLinkedPort() = 0;
};

template <class T>
class InputTunnelPort : public TypedInputPort<T>, public IInputLinkedPort {
  using Base = TypedInputPort<T>;

 public:
  // Starts at the zero value of the linked port's type.
  explicit InputTunnelPort(TypedInputPort<T>& linked) : Base(linked.DefaultValue()), linkedPort_(&linked) {
    SetDefaultZeroNull();
  }
  InputTunnelPort(TypedInputPort<T>& linked, T defaultValue)
      : Base(std::move(defaultValue)), linkedPort_(&linked) {}

  TypedInputPort<T>* LinkedPort() const { return linkedPort_; }

  // A tunnel of a dynamic port follows that port's current type.
  const Engine::TypeInfo& InputType() const override { return linkedPort_->InputType(); }
  Engine::TypeCode InputTypeCode() const override { return linkedPort_->InputTypeCode(); }
  bool IsDynamic() const override { return linkedPort_->IsDynamic(); }
  bool CanBind(const IScriptVariable& v) const override { return linkedPort_->CanBind(v); }
  bool CanBind(const OutputPort& p) const override { return linkedPort_->CanBind(p); }

  void SetDefaultValue(const Engine::Value& value) override {
    if (!value.IsNull() && IsTyped(value) && TypeExtensions::AcceptsValue(InputType(), value)) {
      Base::SetDefault(ports::FromValue<T>(value));
      return;
    }
    SetDefaultZeroNull();
  }
  void SetDefaultZeroNull() override {
    Engine::Value zero = TypeExtensions::GetDefaultValue(&InputType());
    Base::SetDefault(IsTyped(zero) ? ports::FromValue<T>(zero) : T{});
  }

  // The parameter's port takes exactly the value this tunnel gives now, and none of its own binding.
  void UpdateLinkedPort() override { linkedPort_->SetDefault(Base::GetValue()); }

 private:
  static bool IsTyped(const Engine::Value& value) {
    if constexpr (std::is_same_v<T, Engine::Value>)
      return true;
    else
      return value.Type() == &Engine::TypeOf<T>();
  }
  TypedInputPort<T>* linkedPort_;
};

template <class T>
class OutputTunnelPort : public TypedOutputPort<T> {
  using Base = TypedOutputPort<T>;

 public:
  OutputTunnelPort() = default;

  // The return port that feeds this tunnel; none once either side let go or the port made a newer
  // tunnel, so that no tunnel holds a port that may go away without telling it.
  TypedOutputPort<T>* LinkedPort() const { return static_cast<TypedOutputPort<T>*>(this->tunnelSource_); }

  const Engine::TypeInfo& OutputType() const override {
    return LinkedPort() ? LinkedPort()->OutputType() : Base::OutputType();
  }
  Engine::TypeCode OutputTypeCode() const override {
    return LinkedPort() ? LinkedPort()->OutputTypeCode() : Base::OutputTypeCode();
  }
  bool IsDynamic() const override { return LinkedPort() ? LinkedPort()->IsDynamic() : Base::IsDynamic(); }
  bool CanBind(const IScriptVariable& v) const override {
    return LinkedPort() ? LinkedPort()->CanBind(v) : Base::CanBind(v);
  }
  // Takes a variable of the output type or of a type derived from it.
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& v) override {
    if (!IsDynamic()) {
      if (auto typed = std::dynamic_pointer_cast<ScriptVariable<T>>(v)) {
        Base::SetVariable(std::move(typed));
        return true;
      }
    }
    if (v && !TypeAccepts(OutputType(), v->InputType())) {
      auto* unknown = dynamic_cast<UnknownScriptVariable*>(v.get());
      if (!unknown) return false;
      unknown->ChangeInputType(&OutputType());
    }
    Base::SetVariableGeneral(v);
    return true;
  }
};

// ---- The makers on the typed ports ---------------------------------------------------------------

template <class T>
std::unique_ptr<InputPort> TypedInputPort<T>::CreateProxy(ScriptStage&, ScriptNode& node) {
  auto proxy = std::make_unique<InputProxyPort<T>>(*this);
  proxy->SetGathered(&node, fieldName_, displayName_, description_, portIndex_, ports::CopyAttributes(*this));
  proxy->SetAllowDefaultValue(allowDefaultValue_);
  proxy->SetAllowBindings(allowBinding_);
  return proxy;
}

template <class T>
std::unique_ptr<InputPort> TypedInputPort<T>::CreateTunnel(ScriptStage&, ScriptNode& node) {
  auto tunnel = std::make_unique<InputTunnelPort<T>>(*this);
  tunnel->SetGathered(&node, fieldName_, displayName_, description_, portIndex_,
                      ports::CopyAttributes(*this));
  tunnel->SetAllowDefaultValue(allowDefaultValue_);
  tunnel->SetAllowBindings(allowBinding_);
  return tunnel;
}

template <class T>
std::unique_ptr<InputPort> TypedInputPort<T>::CreateTunnel(ScriptStage&, ScriptNode& node,
                                                           const Engine::Value& defaultValue) {
  auto tunnel = std::make_unique<InputTunnelPort<T>>(*this, ports::FromValue<T>(defaultValue));
  tunnel->SetGathered(&node, fieldName_, displayName_, description_, portIndex_,
                      ports::CopyAttributes(*this));
  return tunnel;
}

template <class T>
std::unique_ptr<OutputPort> TypedOutputPort<T>::CreateProxy(ScriptStage&) {
  auto proxy = std::make_unique<OutputProxyPort<T>>(*this);
  proxy->SetGathered(nullptr, fieldName_, displayName_, description_, portIndex_);
  return proxy;
}

template <class T>
std::unique_ptr<OutputPort> TypedOutputPort<T>::CreateTunnel(ScriptStage&) {
  auto tunnel = std::make_unique<OutputTunnelPort<T>>();
  tunnel->SetGathered(nullptr, fieldName_, displayName_, description_, portIndex_);
  AttachTunnel(*tunnel);
  return tunnel;
}

}  // namespace VeskScript
