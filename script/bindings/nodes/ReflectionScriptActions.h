/*
 * Declares five script nodes that share one pattern: the reflectionType port and a name port
 * select a member, an accessor such as FieldInfo() or MethodInfo() hands out the resolved entry,
 * and the obj port supplies the instance to work on. A static member needs no obj, while an
 * instance member without one is reported as an error on that port. The call node alone keeps a
 * variable set of ports, which follows the parameters of the chosen method. The four field and
 * property nodes have fixed ports and use dynamic ones for the value. Resolved members are held as
 * raw const pointers, so the nodes do not own them.
 */
#pragma once
// Actions that reach members of a type by name: call a method, read or write a field, read or write
// a property. The author picks a type and types the member's name; the node looks the member up and
// types its ports after it. Only what code exposed through Engine::MemberRegistry is found: a name
// the registry does not list is "Unable to find ...", however the type is otherwise described.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/MemberRegistry.h"
#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFixedTypePorts.h"

namespace VeskScript {

// The call node tags its name port with Method, the field nodes with Field and the property nodes
// with Property. The numbers are written out, so reordering the names does not change the values.
enum class ReflectionPortTypes : int32_t { Field = 0, Property = 1, Method = 2 };

// Marks a member-name port with what it names, for authoring tools.
struct ReflectionPortAttribute final : Engine::Attribute {
  ReflectionPortTypes portType;
  int32_t bindingFlags;
  bool readAccess;
  bool writeAccess;
  // Short form for members that are read or called: it delegates with read access true and write
  // access false. The two set nodes use the long form with false, true, so their name ports ask
  // for writable members instead.
  ReflectionPortAttribute(ReflectionPortTypes type, int32_t flags) : ReflectionPortAttribute(type, flags, true, false) {}
  ReflectionPortAttribute(ReflectionPortTypes type, int32_t flags, bool read, bool write)
      : portType(type), bindingFlags(flags), readAccess(read), writeAccess(write) {}
  ReflectionPortTypes PortType() const { return portType; }
  int32_t BindingFlags() const { return bindingFlags; }
  bool ReadAccess() const { return readAccess; }
  bool WriteAccess() const { return writeAccess; }
};

// Public, instance and static, inherited included.
inline constexpr int32_t ReflectionBindingFlags = 92;

// Calls a method with arguments taken from one generated input port per parameter. A parameter
// passed by non-const reference has both an input and an output port, and one exposed as
// Engine::Out has only an output. For a method (int a, string& b, out float c) that makes inputs
// param-a and param-b, outputs return-b and return-c, and a separate port named result for the
// return value.
class ReflectionCallMethodScriptAction : public ScriptAction {
 public:
  static constexpr int32_t MethodBindingFlags = ReflectionBindingFlags;
  VESK_SCRIPT_NODE(ReflectionCallMethodScriptAction)
  ReflectionCallMethodScriptAction();

  void OnDisposing() override;
  // When an instance method is chosen and obj is empty, parameter receives the port name "obj" and
  // text the message to show.
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  void OnInit(bool stageLevel) override;
  // The generated ports are not listed in VESK_FIELDS, so this and GatherExtraOutputPorts() are
  // how the node base learns of them. Both have to agree with the ports that the views below
  // return.
  std::vector<ExtraInputPort> GatherExtraInputPorts() override;
  std::vector<ExtraOutputPort> GatherExtraOutputPorts() override;
  void OnModified() override;
  void OnExecuted() override;

  // The resolved method, looked up when there is none yet.
  const Engine::MethodInfo* MethodInfo();
  // Gives raw pointers in parameter order, without ownership. Do not keep one across a change of
  // type or method, because the ports are then rebuilt; going from a bare name to the full
  // declaration of the same method keeps them.
  const std::vector<DynamicInputPort*>& MethodParams() const { return paramView_; }
  const std::vector<DynamicOutputPort*>& MethodReturns() const { return returnView_; }
  // Null while no method is resolved, so check it before binding a variable. The return value is
  // not part of MethodReturns(), which holds the reference and out parameters only.
  DynamicOutputPort* MethodMainReturn() const { return methodMainReturn_.get(); }

  FixedTypeInputPort reflectionType{Engine::Value::TypeDescriptorType()};
  // Dynamic because the object's type depends on the reflected type. AllowNull below lets it stay
  // empty, which static methods rely on.
  DynamicInputPort obj;
  // Takes a bare name such as Reset, or a declaration with parameter types such as Max(int,int).
  // The types are needed when the name is overloaded, since the bare name is then ambiguous and
  // resolves to nothing.
  InPort<std::string> methodName;

  VESK_FIELDS(ReflectionCallMethodScriptAction, ScriptAction,
              (reflectionType, ScriptPortAttribute("reflectionType", "The type to reflect.")),
              (obj, ScriptPortAttribute("obj", "The object to get the method from. Not needed for static methods."),
               AllowNullAttribute()),
              (methodName, ScriptPortAttribute("method", "The method to call."),
               ReflectionPortAttribute(ReflectionPortTypes::Method, MethodBindingFlags)))
  VESK_TYPE_FACTS(ReflectionCallMethodScriptAction);

 private:
  void Resolve();
  void ClearMethod();
  void RetireExtraPorts();

  const Engine::TypeInfo* lastType_ = nullptr;
  const Engine::MethodInfo* methodInfo_ = nullptr;
  std::vector<const Engine::ParameterInfo*> allParameterInfos_;
  std::vector<const Engine::ParameterInfo*> parameterInfos_;
  std::vector<const Engine::ParameterInfo*> returnInfos_;
  std::vector<int32_t> methodReturnIndices_;
  std::vector<Engine::Value> paramArray_;
  // Owns the generated inputs; paramView_ holds plain pointers for callers, so the two have to
  // change together or the view would dangle. The outputs follow the same scheme with
  // methodReturns_ and returnView_.
  std::vector<std::unique_ptr<DynamicInputPort>> methodParams_;
  std::vector<std::unique_ptr<DynamicOutputPort>> methodReturns_;
  std::unique_ptr<DynamicOutputPort> methodMainReturn_;
  std::vector<DynamicInputPort*> paramView_;
  std::vector<DynamicOutputPort*> returnView_;
  // Ports of an earlier gathering, kept until the node base has carried their values over.
  std::vector<std::unique_ptr<InputPort>> retiredInputs_;
  std::vector<std::unique_ptr<OutputPort>> retiredOutputs_;
  bool inModified_ = false;
};

// Reads one exposed field into result. With a static field obj can stay unset.
class ReflectionGetFieldScriptAction : public ScriptAction {
 public:
  static constexpr int32_t FieldBindingFlags = ReflectionBindingFlags;
  VESK_SCRIPT_NODE(ReflectionGetFieldScriptAction)
  ReflectionGetFieldScriptAction();
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  void OnInit(bool stageLevel) override;
  void OnModified() override;
  void OnExecuted() override;
  // Null when the name is not an exposed field of the chosen type; the failure is also logged as
  // an error.
  const Engine::MemberInfo* FieldInfo();

  FixedTypeInputPort reflectionType{Engine::Value::TypeDescriptorType()};
  DynamicInputPort obj;
  InPort<std::string> fieldName;
  DynamicOutputPort result;

  VESK_FIELDS(ReflectionGetFieldScriptAction, ScriptAction,
              (reflectionType, ScriptPortAttribute("reflectionType", "The type to reflect.")),
              (obj, ScriptPortAttribute("obj", "The object to get the field from. Not needed for static fields."),
               AllowNullAttribute()),
              (fieldName, ScriptPortAttribute("field", "The field to get the value from."),
               ReflectionPortAttribute(ReflectionPortTypes::Field, FieldBindingFlags)),
              (result, ScriptPortAttribute("value", "The resulting field value.")))
  VESK_TYPE_FACTS(ReflectionGetFieldScriptAction);

 private:
  void Resolve();
  const Engine::MemberInfo* fieldInfo_ = nullptr;
  bool inModified_ = false;
};

// Writes input to one exposed field and passes the object on through result.
class ReflectionSetFieldScriptAction : public ScriptAction {
 public:
  static constexpr int32_t FieldBindingFlags = ReflectionBindingFlags;
  VESK_SCRIPT_NODE(ReflectionSetFieldScriptAction)
  ReflectionSetFieldScriptAction();
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  void OnInit(bool stageLevel) override;
  void OnModified() override;
  void OnExecuted() override;
  const Engine::MemberInfo* FieldInfo();

  FixedTypeInputPort reflectionType{Engine::Value::TypeDescriptorType()};
  DynamicInputPort obj;
  InPort<std::string> fieldName;
  DynamicInputPort input;
  // A value type held in obj is changed as a value, so the new state has to be taken from here: a
  // record with level 1 and an input of 9 comes out with level 9. An object held by a shared
  // handle is changed in place.
  DynamicOutputPort result;

  VESK_FIELDS(ReflectionSetFieldScriptAction, ScriptAction,
              (reflectionType, ScriptPortAttribute("reflectionType", "The type to reflect.")),
              (obj, ScriptPortAttribute("obj", "The object to set the field for. Not needed for static fields."),
               AllowNullAttribute()),
              (fieldName, ScriptPortAttribute("field", "The field to get the value from."),
               ReflectionPortAttribute(ReflectionPortTypes::Field, FieldBindingFlags, false, true)),
              (input, ScriptPortAttribute("value", "The value to set to the field."), AllowNullAttribute()),
              (result, ScriptPortAttribute("output", "The output object, only useful when modifying value types.")))
  VESK_TYPE_FACTS(ReflectionSetFieldScriptAction);

 private:
  void Resolve();
  const Engine::MemberInfo* fieldInfo_ = nullptr;
  bool inModified_ = false;
};

// Reads a property through its accessor. Finding the property and finding it readable are separate
// outcomes, hence the two lookups below.
class ReflectionGetPropertyScriptAction : public ScriptAction {
 public:
  static constexpr int32_t PropertyBindingFlags = ReflectionBindingFlags;
  VESK_SCRIPT_NODE(ReflectionGetPropertyScriptAction)
  ReflectionGetPropertyScriptAction();
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  void OnInit(bool stageLevel) override;
  void OnModified() override;
  void OnExecuted() override;
  const Engine::MemberInfo* PropertyInfo();
  // The property when it has a read accessor; null otherwise.
  const Engine::MemberInfo* MethodInfo();

  FixedTypeInputPort reflectionType{Engine::Value::TypeDescriptorType()};
  DynamicInputPort obj;
  InPort<std::string> propertyName;
  DynamicOutputPort result;

  VESK_FIELDS(ReflectionGetPropertyScriptAction, ScriptAction,
              (reflectionType, ScriptPortAttribute("reflectionType", "The type to reflect.")),
              (obj, ScriptPortAttribute("obj", "The object to get the property from. Not needed for static properties."),
               AllowNullAttribute()),
              (propertyName, ScriptPortAttribute("property", "The property to get the value from."),
               ReflectionPortAttribute(ReflectionPortTypes::Property, PropertyBindingFlags)),
              (result, ScriptPortAttribute("value", "The resulting field value.")))
  VESK_TYPE_FACTS(ReflectionGetPropertyScriptAction);

 private:
  void Resolve();
  // Set as soon as the name is found, whatever accessors the property has. Code that reads the
  // value must test methodInfo_ instead.
  const Engine::MemberInfo* propertyInfo_ = nullptr;
  const Engine::MemberInfo* methodInfo_ = nullptr;
  bool inModified_ = false;
};

// Writes input through the property's write accessor. For a read-only property PropertyInfo() is
// non-null while MethodInfo() is null and an error is logged, so test the latter before writing.
class ReflectionSetPropertyScriptAction : public ScriptAction {
 public:
  static constexpr int32_t PropertyBindingFlags = ReflectionBindingFlags;
  VESK_SCRIPT_NODE(ReflectionSetPropertyScriptAction)
  ReflectionSetPropertyScriptAction();
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override;
  void OnInit(bool stageLevel) override;
  void OnModified() override;
  void OnExecuted() override;
  const Engine::MemberInfo* PropertyInfo();
  // The property when it has a write accessor; null otherwise.
  const Engine::MemberInfo* MethodInfo();

  FixedTypeInputPort reflectionType{Engine::Value::TypeDescriptorType()};
  DynamicInputPort obj;
  InPort<std::string> propertyName;
  DynamicInputPort input;
  DynamicOutputPort result;

  VESK_FIELDS(ReflectionSetPropertyScriptAction, ScriptAction,
              (reflectionType, ScriptPortAttribute("reflectionType", "The type to reflect.")),
              (obj, ScriptPortAttribute("obj", "The object to set the property for. Not needed for static properties."),
               AllowNullAttribute()),
              (propertyName, ScriptPortAttribute("property", "The property to set the value for."),
               ReflectionPortAttribute(ReflectionPortTypes::Property, PropertyBindingFlags, false, true)),
              (input, ScriptPortAttribute("value", "The value to set to the property."), AllowNullAttribute()),
              (result, ScriptPortAttribute("output", "The output object, only useful when modifying value types.")))
  VESK_TYPE_FACTS(ReflectionSetPropertyScriptAction);

 private:
  void Resolve();
  const Engine::MemberInfo* propertyInfo_ = nullptr;
  const Engine::MemberInfo* methodInfo_ = nullptr;
  // Sized to one from the start because a property setter takes exactly one argument, so the slot
  // can be assigned without growing the vector.
  std::vector<Engine::Value> paramArray_ = std::vector<Engine::Value>(1);
  bool inModified_ = false;
};

// Registers the five classes with the node factory.
void RegisterReflectionNodes();

}  // namespace VeskScript
