/*
 * Lets a port change its value type after construction and brings what it holds into line.
 * ChangeType stores the new type, then tests the bound variable, the links and, on an input, the
 * default against it and releases what does not fit. An output passes the change on to its linked
 * inputs, each of which is linked again or released. Copying hands the type to a dynamic
 * destination before the base class copies the rest.
 */
#include "script/exec/ScriptDynamicPorts.h"

#include "script/document/TypeExtensions.h"

namespace VeskScript {

namespace {
// The type of Engine::Value itself stands for "any object", the type both ports start with.
const Engine::TypeInfo& AnyObject() { return Engine::TypeOf<Engine::Value>(); }
}  // namespace

// ---- dynamic input ----

DynamicInputPort::DynamicInputPort(bool isArray)
    : isDynamicArray_(isArray), dynamicType_(&AnyObject()), dynamicTypeCode_(Engine::TypeCode::Object) {}

void DynamicInputPort::ChangeType(const Engine::TypeInfo* newType) {
  if (!newType || newType == dynamicType_) return;
  // Stored before the checks, because CanBind and SetDefaultZeroNull read it.
  dynamicType_ = newType;
  dynamicTypeCode_ = newType->GetTypeCode();
  ResetTooltip();
  if (HasVariableBound()) {
    // Writing the default also unbinds the port, so this one call drops the variable and leaves
    // the zero value of the new type.
    if (!CanBind(*GetBoundVariable())) SetDefaultZeroNull();
    return;
  }
  if (HasPortBound()) {
    if (!CanBind(*GetBoundPort())) SetDefaultZeroNull();
    return;
  }
  const Engine::Value& current = DefaultValue();
  if (!current.IsNull()) {
    if (TypeExtensions::AcceptsValue(*dynamicType_, current)) return;
    if (IsSceneRef()) RemoveSceneReference();
  } else if (TypeExtensions::GetDefaultValue(dynamicType_).IsNull()) {
    // Returning here also avoids a write that would mark the node as modified.
    return;  // none is already the zero value of a reference type
  }
  SetDefaultZeroNull();
}

bool DynamicInputPort::CanBind(const IScriptVariable& variable) const {
  return TypeAccepts(*dynamicType_, variable.InputType());
}

bool DynamicInputPort::CanBind(const OutputPort& port) const {
  return TypeAccepts(*dynamicType_, port.OutputType());
}

bool DynamicInputPort::SetBoundVariable(const std::shared_ptr<IScriptVariable>& variable) {
  if (!variable) return false;
  if (!TypeAccepts(*dynamicType_, variable->InputType())) {
    // Only a variable of undetermined type can adapt to the port; any other mismatch is refused
    // and the port stays as it was.
    auto* unknown = dynamic_cast<UnknownScriptVariable*>(variable.get());
    if (!unknown) return false;
    unknown->ChangeInputType(dynamicType_);
  }
  SetVariableGeneral(variable);
  return true;
}

bool DynamicInputPort::SetBoundPort(OutputPort* port) {
  if (!port || !TypeAccepts(*dynamicType_, port->OutputType())) return false;
  SetPortGeneral(port);
  return true;
}

void DynamicInputPort::SetDefaultValue(const Engine::Value& value) {
  // None and a value of another type end the same way: on a Vector3 port, a text gives (0, 0, 0).
  if (!value.IsNull() && TypeExtensions::AcceptsValue(*dynamicType_, value)) {
    SetDefault(value);
    return;
  }
  SetDefaultZeroNull();
}

void DynamicInputPort::SetDefaultZeroNull() { SetDefault(TypeExtensions::GetDefaultValue(dynamicType_)); }

void DynamicInputPort::CopyTo(ScriptStage& stage, ScriptNode& node, InputPort& destination) {
  // The type goes first so that the binding or default copied next is tested against the right
  // type.
  if (auto* dynamic = dynamic_cast<DynamicInputPort*>(&destination)) dynamic->ChangeType(dynamicType_);
  InputPort::CopyTo(stage, node, destination);
}

// ---- dynamic output ----

DynamicOutputPort::DynamicOutputPort(bool isArray)
    : isDynamicArray_(isArray), dynamicType_(&AnyObject()), dynamicTypeCode_(Engine::TypeCode::Object) {}

void DynamicOutputPort::ChangeType(const Engine::TypeInfo* newType) {
  if (!newType || newType == dynamicType_) return;
  dynamicType_ = newType;
  dynamicTypeCode_ = newType->GetTypeCode();
  ResetTooltip();
  if (HasVariableBound() && !CanBind(*GetBoundVariable())) SetVariableGeneral(nullptr);
  ResetValue();
  // A copy of the list, because the loop unlinks and links inputs, which changes the links of this
  // port.
  const std::vector<InputPort*> links = Links();
  for (InputPort* input : links) {
    if (input->CanBind(*this)) {
      // Clearing the default also unlinks the input, so it has to be bound again straight after.
      input->SetDefaultZeroNull();
      input->SetBoundPort(this);
    } else {
      // Writing the input's own default back keeps its value and drops the link.
      input->SetDefaultValue(input->GetDefaultValue());
    }
  }
}

bool DynamicOutputPort::CanBind(const IScriptVariable& variable) const {
  return TypeAccepts(*dynamicType_, variable.InputType());
}

bool DynamicOutputPort::SetBoundVariable(const std::shared_ptr<IScriptVariable>& variable) {
  // Null passes this test and unbinds the variable, whereas the input port refuses null.
  if (variable && !TypeAccepts(*dynamicType_, variable->InputType())) {
    // A variable of undetermined type is bound as it is: asking it to take "any object" never narrows it.
    auto* unknown = dynamic_cast<UnknownScriptVariable*>(variable.get());
    if (!unknown) return false;
    unknown->ChangeInputType(&AnyObject());
  }
  SetVariableGeneral(variable);
  return true;
}

void DynamicOutputPort::SetDefaultValue() { SetValue(TypeExtensions::GetDefaultValue(dynamicType_)); }

void DynamicOutputPort::CopyTo(ScriptStage& stage, OutputPort& destination) {
  if (auto* dynamic = dynamic_cast<DynamicOutputPort*>(&destination)) dynamic->ChangeType(dynamicType_);
  OutputPort::CopyTo(stage, destination);
}

}  // namespace VeskScript
