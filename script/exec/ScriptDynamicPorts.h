#pragma once
// Ports whose element type or value type is chosen at run time: array inputs edited item by item,
// and dynamic inputs and outputs whose type a node picks while it is set up (ChangeType). A dynamic
// port's declared type stays "any object"; the chosen type is what it reports and what it tests
// bindings, links and defaults against.
#include <algorithm>
#include <string>
#include <vector>

#include "script/exec/ScriptTunnelPorts.h"

namespace VeskScript {

// An input port holding an array of T. Every edit of the default array makes a new array and writes
// it as the default (which unbinds the port and marks the node modified). An empty array counts as none.
template <class T>
class ArrayInputPort : public TypedInputPort<std::vector<T>> {
  using Base = TypedInputPort<std::vector<T>>;

 public:
  ArrayInputPort() = default;

  bool IsArray() const override { return true; }
  int ItemCount() const { return static_cast<int>(Base::DefaultValue().size()); }

  void AddItem(const T& item) {
    std::vector<T> items = Base::DefaultValue();
    items.push_back(item);
    Base::SetDefault(std::move(items));
  }
  void RemoveItem(const T& item) {
    const std::vector<T>& current = Base::DefaultValue();
    auto it = std::find(current.begin(), current.end(), item);
    if (it == current.end()) return;
    std::vector<T> items = current;
    items.erase(items.begin() + (it - current.begin()));
    Base::SetDefault(std::move(items));
  }
  void RemoveItemAt(int index) {
    const std::vector<T>& current = Base::DefaultValue();
    if (index < 0 || index >= static_cast<int>(current.size())) return;
    std::vector<T> items = current;
    items.erase(items.begin() + index);
    Base::SetDefault(std::move(items));
  }
  T GetItem(int index) const {
    const std::vector<T>& current = Base::DefaultValue();
    if (index < 0 || index >= static_cast<int>(current.size())) return T{};
    return current[static_cast<std::size_t>(index)];
  }

  std::string ToString() const override {
    if (!Base::HasDefaultValue()) return Base::ToString();
    return Base::DisplayName() + (Base::DefaultValue().empty() ? "[]" : "[...]");
  }

  VESK_TYPE_FACTS(ArrayInputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Input, [](void* p) -> void* {
      return static_cast<InputPort*>(static_cast<ArrayInputPort*>(p));
    }));
  }
};

// An input port of "any object" whose accepted type is chosen with ChangeType.
class DynamicInputPort : public TypedInputPort<Engine::Value> {
 public:
  DynamicInputPort() : DynamicInputPort(false) {}
  explicit DynamicInputPort(bool isArray);

  const Engine::TypeInfo& InputType() const override { return *dynamicType_; }
  Engine::TypeCode InputTypeCode() const override { return dynamicTypeCode_; }
  bool IsDynamic() const override { return true; }
  bool IsDynamicArray() const { return isDynamicArray_; }

  // Chooses a new type; a binding, link or default the new type does not take is dropped.
  void ChangeType(const Engine::TypeInfo* newType);

  bool CanBind(const IScriptVariable& variable) const override;
  bool CanBind(const OutputPort& port) const override;
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& variable) override;
  bool SetBoundPort(OutputPort* port) override;
  void SetDefaultValue(const Engine::Value& value) override;
  void SetDefaultZeroNull() override;
  void CopyTo(ScriptStage& stage, ScriptNode& node, InputPort& destination) override;

  VESK_TYPE_FACTS(DynamicInputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Input, [](void* p) -> void* {
      return static_cast<InputPort*>(static_cast<DynamicInputPort*>(p));
    }));
  }

 private:
  bool isDynamicArray_ = false;
  const Engine::TypeInfo* dynamicType_;
  Engine::TypeCode dynamicTypeCode_;
};

// An output port of "any object" whose produced type is chosen with ChangeType.
class DynamicOutputPort : public TypedOutputPort<Engine::Value> {
 public:
  DynamicOutputPort() : DynamicOutputPort(false) {}
  explicit DynamicOutputPort(bool isArray);
  using TypedOutputPort<Engine::Value>::operator=;

  const Engine::TypeInfo& OutputType() const override { return *dynamicType_; }
  Engine::TypeCode OutputTypeCode() const override { return dynamicTypeCode_; }
  bool IsDynamic() const override { return true; }
  bool IsDynamicArray() const { return isDynamicArray_; }

  // Chooses a new type, clears the value and re-checks the variable and every linked input.
  void ChangeType(const Engine::TypeInfo* newType);

  bool CanBind(const IScriptVariable& variable) const override;
  bool SetBoundVariable(const std::shared_ptr<IScriptVariable>& variable) override;
  void SetDefaultValue() override;
  void CopyTo(ScriptStage& stage, OutputPort& destination) override;

  VESK_TYPE_FACTS(DynamicOutputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Output, [](void* p) -> void* {
      return static_cast<OutputPort*>(static_cast<DynamicOutputPort*>(p));
    }));
  }

 private:
  bool isDynamicArray_ = false;
  const Engine::TypeInfo* dynamicType_;
  Engine::TypeCode dynamicTypeCode_;
};

}  // namespace VeskScript
