/*
 * Implements script actions that call a method, or read or write a field or property, found by
 * type and name through the member registry. A change to a node's settings runs OnModified, which
 * looks the member up and gives the ports matching types; OnExecuted then works with the member
 * already held and looks nothing up. Initialisation at stage level and the info accessors retry
 * the lookup when no member is held. Failures are logged on the node and execution still ends as
 * done. The call node also creates ports per parameter, and keeps replaced ones alive until the
 * node's port list is rebuilt.
 */
#include "script/bindings/nodes/ReflectionScriptActions.h"

#include <exception>
#include <optional>
#include <span>

#include "platform/runtime/Errors.h"
#include "script/document/ReflectionHelper.h"
#include "script/document/ScriptNodeAttribute.h"

namespace VeskScript {
namespace {

// The fallback port type wherever no type is chosen or no member is found.
const Engine::TypeInfo& AnyObject() { return Engine::TypeOf<Engine::Value>(); }

// The type the node's type port names; null without one.
const Engine::TypeInfo* ChosenType(const InputPort& port) {
  // Callers keep the returned pointer longer than this local value, as lastType_ does, so it has
  // to refer to a descriptor that lives elsewhere.
  Engine::Value value = port.GetRawValue();
  return value.AsTypeDescriptor();
}

std::string ReadText(TypedInputPort<std::string>& port) { return port.GetValue(); }

void Describe(Engine::TypeFacts& facts, const char* path, const char* description, bool dynamic) {
  ScriptNodeAttribute attr(path, description);
  // Only the call node passes true: its set of ports changes with the chosen method, while the
  // others keep their ports and change only the types.
  if (dynamic) attr.Flags = NodeFlags::IsDynamic;
  facts.attributes.Add(attr);
}

bool MissingInstance(bool resolved, bool isStatic, const InputPort& obj, const char* kind,
                     ScriptNode::FindingText& parameter, ScriptNode::FindingText& text) {
  // An unresolved member gives no finding here, since the lookup logs that itself. Both output
  // texts are left untouched when the result is false.
  if (!resolved || isStatic || obj.IsSet()) return false;
  parameter = "obj";
  text = std::string("The object instance must be set for instance (non-static) ") + kind + ".";
  return true;
}

// Ports named after method parameters share the node with fixed ones, so a parameter called obj
// becomes the port obj-2. A hyphen cannot occur in an identifier, so the new name cannot meet
// another parameter's.
std::string SafeName(const std::string& name) {
  if (name == "reflectionType" || name == "obj" || name == "method") return name + "-2";
  return name;
}

}  // namespace

void ReflectionCallMethodScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Reflection/Reflection Call Method",
           "Calls a method of a type by its name. A tool for advanced users.", true);
}
void ReflectionGetFieldScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Reflection/Get/Reflection Get Field",
           "Reads a field of a type by its name. A tool for advanced users.", false);
}
void ReflectionSetFieldScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Reflection/Set/Reflection Set Field",
           "Writes a field of a type by its name. A tool for advanced users.", false);
}
void ReflectionGetPropertyScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Reflection/Get/Reflection Get Property",
           "Reads a property of a type by its name. A tool for advanced users.", false);
}
void ReflectionSetPropertyScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Reflection/Set/Reflection Set Property",
           "Writes a property of a type by its name. A tool for advanced users.", false);
}

void RegisterReflectionNodes() {
  ScriptNodeFactory::Register<ReflectionCallMethodScriptAction>();
  ScriptNodeFactory::Register<ReflectionGetFieldScriptAction>();
  ScriptNodeFactory::Register<ReflectionSetFieldScriptAction>();
  ScriptNodeFactory::Register<ReflectionGetPropertyScriptAction>();
  ScriptNodeFactory::Register<ReflectionSetPropertyScriptAction>();
}

// ---- call a method ----

ReflectionCallMethodScriptAction::ReflectionCallMethodScriptAction() {
  // The member is looked up when the node is modified, not when it executes, so a type or name
  // arriving from a variable during a run would not be followed.
  reflectionType.SetAllowBindings(false);
  methodName.SetAllowBindings(false);
}

// The extra ports stay alive: the node base lets go of them after this.
void ReflectionCallMethodScriptAction::OnDisposing() {
  ClearMethod();
  paramArray_.clear();
  ScriptAction::OnDisposing();
}

bool ReflectionCallMethodScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  // A finding of the base class comes first and hides the one about the object.
  if (ScriptAction::EvaluateErrors(parameter, text)) return true;
  return MissingInstance(methodInfo_ != nullptr, methodInfo_ && methodInfo_->isStatic, obj, "methods", parameter,
                         text);
}

void ReflectionCallMethodScriptAction::OnInit(bool stageLevel) {
  ScriptAction::OnInit(stageLevel);
  // Covers a node whose method has not been found by a modification. This fills the parameter
  // lists but creates no ports.
  if (stageLevel && !methodInfo_) Resolve();
}

const Engine::MethodInfo* ReflectionCallMethodScriptAction::MethodInfo() {
  // While nothing is found, each call searches again, and logs again if a type and a name are
  // given.
  if (!methodInfo_) Resolve();
  return methodInfo_;
}

// The lists point into the parameters of methodInfo_, so they are emptied together with it. The
// ports are not touched; RetireExtraPorts deals with those.
void ReflectionCallMethodScriptAction::ClearMethod() {
  methodInfo_ = nullptr;
  allParameterInfos_.clear();
  parameterInfos_.clear();
  returnInfos_.clear();
  methodReturnIndices_.clear();
}

void ReflectionCallMethodScriptAction::Resolve() {
  const Engine::TypeInfo* type = ChosenType(reflectionType);
  const std::string declaration = ReadText(methodName);
  // Clearing before the checks means that every early return below leaves the node without a
  // method, not with the previous one.
  ClearMethod();
  // A node still missing its type or name is unfinished, not wrong, so nothing is logged.
  if (!type || declaration.empty()) return;
  try {
    std::optional<std::vector<const Engine::TypeInfo*>> parameterTypes;
    std::optional<std::vector<const Engine::TypeInfo*>> genericArguments;
    std::string name =
        ReflectionHelper::GetMethodNameAndTypes(declaration, IsEditorScript(), parameterTypes, genericArguments);
    // The registry lists parameter types without their by-reference layer; the kinds must still match.
    std::vector<const Engine::TypeInfo*> plainTypes;
    std::vector<bool> byRef;
    if (parameterTypes)
      for (const Engine::TypeInfo* t : *parameterTypes) {
        // A by-reference int is searched for as plain int with a true entry in byRef. A null type
        // is passed on as null and counts as not by reference.
        const bool reference = t && t->IsByRef();
        byRef.push_back(reference);
        plainTypes.push_back(reference ? t->element : t);
      }
    // Stays unset when the declaration gives no parameter types, which is distinct from an empty
    // list, passed on as a span of length zero.
    std::optional<std::span<const Engine::TypeInfo* const>> parameters;
    if (parameterTypes) parameters = std::span<const Engine::TypeInfo* const>(plainTypes);
    std::span<const Engine::TypeInfo* const> generics;
    if (genericArguments) generics = *genericArguments;
    const Engine::MethodInfo* found = Engine::MemberRegistry::FindMethod(*type, name, parameters, generics);
    // Generic arguments close only a generic method: a plain one of that name is taken as it is.
    if (!found && !generics.empty()) found = Engine::MemberRegistry::FindMethod(*type, name, parameters);
    // The lookup ignored the by-reference layer, so it is compared here: asking for a plain int
    // does not accept a method taking that int by reference. Both lists are walked by the same
    // index, which relies on the lookup having matched the parameter count.
    if (found && parameterTypes)
      for (std::size_t i = 0; i < byRef.size() && found; ++i)
        if (byRef[i] != found->parameters[i].IsByRef()) found = nullptr;
    if (!found) {
      LogError("Unable to find method with name [" + name + "] in type [" + type->fullName + "].");
      return;
    }
    // Set only after all checks, so a held method always matches the declaration's by-reference
    // kinds.
    methodInfo_ = found;
    // Sorts the parameters by direction. For (a, ref b, out c), with c by reference as well, all
    // three are listed, the inputs are a and b, the returns are b and c, and the return indices
    // are 1 and 2.
    for (std::size_t i = 0; i < found->parameters.size(); ++i) {
      const Engine::ParameterInfo& p = found->parameters[i];
      allParameterInfos_.push_back(&p);
      if (!p.IsOut()) parameterInfos_.push_back(&p);
      if (p.IsByRef()) {
        returnInfos_.push_back(&p);
        methodReturnIndices_.push_back(static_cast<int32_t>(i));
      }
    }
  } catch (const std::exception& e) {
    // Parsing and lookup report trouble by throwing. The second clear removes lists that may be
    // only partly filled.
    LogError(e.what());
    ClearMethod();
  }
}

// Moves the ports aside instead of destroying them, because the node's port list may still refer
// to them until ResetPorts has run. The views hold plain pointers to the same ports and are
// emptied with them.
void ReflectionCallMethodScriptAction::RetireExtraPorts() {
  for (auto& port : methodParams_) retiredInputs_.push_back(std::move(port));
  for (auto& port : methodReturns_) retiredOutputs_.push_back(std::move(port));
  // Moving from the pointer leaves it null, so no reset is needed.
  if (methodMainReturn_) retiredOutputs_.push_back(std::move(methodMainReturn_));
  methodParams_.clear();
  methodReturns_.clear();
  paramView_.clear();
  returnView_.clear();
}

std::vector<ScriptNode::ExtraInputPort> ReflectionCallMethodScriptAction::GatherExtraInputPorts() {
  // Ports of an earlier build are parked in the same way, so gathering again does not destroy a
  // port that is still listed.
  for (auto& port : methodParams_) retiredInputs_.push_back(std::move(port));
  methodParams_.clear();
  paramView_.clear();
  std::vector<ExtraInputPort> extra;
  if (!methodInfo_) return extra;
  int position = 0;
  for (const Engine::ParameterInfo* p : parameterInfos_) {
    // One port for each parameter that is not out, in declaration order; OnExecuted relies on that
    // order to pair ports with arguments.
    auto port = std::make_unique<DynamicInputPort>();
    port->ChangeType(p->type);
    // The number is raised before use, so labels start at #1. Label and id keep the parameter's
    // own name even where the port name gets a suffix.
    extra.push_back({port.get(), SafeName(p->name), "Parameter #" + std::to_string(++position) + ": " + p->name,
                     "param-" + p->name, std::nullopt});
    paramView_.push_back(port.get());
    // Ownership moves last. The port itself stays where it is, so the pointers handed out above
    // remain valid.
    methodParams_.push_back(std::move(port));
  }
  return extra;
}

std::vector<ScriptNode::ExtraOutputPort> ReflectionCallMethodScriptAction::GatherExtraOutputPorts() {
  for (auto& port : methodReturns_) retiredOutputs_.push_back(std::move(port));
  if (methodMainReturn_) retiredOutputs_.push_back(std::move(methodMainReturn_));
  methodReturns_.clear();
  returnView_.clear();
  std::vector<ExtraOutputPort> extra;
  if (!methodInfo_) return extra;
  // A method without a result still has the output; it receives none.
  methodMainReturn_ = std::make_unique<DynamicOutputPort>();
  // Without a return type the output takes the general value type.
  methodMainReturn_->ChangeType(methodInfo_->returnType ? methodInfo_->returnType : &AnyObject());
  extra.push_back({methodMainReturn_.get(), "return", "Main Return Value", "result"});
  int position = 0;
  // The order follows returnInfos_ and therefore methodReturnIndices_, by which OnExecuted fills
  // the ports. A ref parameter has both an input and an output port; the ids differ, as in param-b
  // and return-b.
  for (const Engine::ParameterInfo* p : returnInfos_) {
    auto port = std::make_unique<DynamicOutputPort>();
    port->ChangeType(p->type);
    extra.push_back({port.get(), SafeName(p->name), "Return #" + std::to_string(++position) + ": " + p->name,
                     "return-" + p->name});
    returnView_.push_back(port.get());
    methodReturns_.push_back(std::move(port));
  }
  return extra;
}

void ReflectionCallMethodScriptAction::OnModified() {
  // Stops a nested call made while the type, method or ports are being changed below.
  if (inModified_) return;
  inModified_ = true;
  const Engine::TypeInfo* type = ChosenType(reflectionType);
  // Compared by descriptor address, so the object port is retyped only when the choice really
  // differs.
  const bool typeChanged = type != lastType_;
  if (typeChanged) {
    lastType_ = type;
    obj.ChangeType(type ? type : &AnyObject());
  }
  // Keeps ports and bindings when neither type nor method changed. A text that differs from the
  // method's full declaration, or a method not found, goes through the lookup again.
  if (!typeChanged && methodInfo_ &&
      ReflectionHelper::GetMethodDeclaration(*methodInfo_) == ReadText(methodName)) {
    // The flag must be released on this path too, or every later modification would be ignored.
    inModified_ = false;
    return;
  }
  Resolve();
  // The gather functions stop short without a method, so the old ports, views included, are
  // retired here.
  if (!methodInfo_) RetireExtraPorts();
  ResetPorts();
  // Only now, with the port list rebuilt, may the replaced ports be destroyed.
  retiredInputs_.clear();
  retiredOutputs_.clear();
  inModified_ = false;
}

void ReflectionCallMethodScriptAction::OnExecuted() {
  if (methodInfo_) {
    // The argument array is kept between runs and replaced only when the parameter count changes.
    if (paramArray_.size() != allParameterInfos_.size()) paramArray_ = std::vector<Engine::Value>(allParameterInfos_.size());
    std::size_t next = 0;
    // Here i counts all parameters and next only the input ports. For (a, ref b, out c) slots 0
    // and 1 take ports 0 and 1, and slot 2 is emptied so that no result of the last run is passed
    // in. A parameter without a port gets an empty value.
    for (std::size_t i = 0; i < allParameterInfos_.size(); ++i) {
      if (allParameterInfos_[i]->IsOut())
        paramArray_[i] = Engine::Value();
      else
        paramArray_[i] = next < methodParams_.size() ? methodParams_[next++]->GetValue() : Engine::Value();
    }
    Engine::Value target;
    bool call = true;
    if (!methodInfo_->isStatic) {
      target = obj.GetValue();
      // Without an object the call is skipped and the outputs keep their earlier values.
      if (target.IsNull()) {
        LogError("Object instance is not set!");
        call = false;
      }
    }
    if (call) {
      Engine::Value returned = methodInfo_->Invoke(target, paramArray_);
      if (methodMainReturn_) methodMainReturn_->SetValue(returned);
      // By-reference results are read back from the argument array after the call: for (a, ref b,
      // out c) output 0 takes slot 1 and output 1 takes slot 2.
      for (std::size_t k = 0; k < methodReturns_.size() && k < methodReturnIndices_.size(); ++k)
        methodReturns_[k]->SetValue(paramArray_[static_cast<std::size_t>(methodReturnIndices_[k])]);
    }
  }
  // Reached without a method or object as well, so the node does not stay unfinished.
  SetAsDone();
}

// ---- fields ----

namespace {

// Looks up a field; null (and the error logged) when the type has none of that name.
const Engine::MemberInfo* LookupField(ScriptNode& node, const Engine::TypeInfo* type, const std::string& name) {
  // An incomplete choice gives null without a log entry.
  if (!type || name.empty()) return nullptr;
  try {
    const Engine::MemberInfo* field = Engine::MemberRegistry::FindField(*type, name);
    if (!field) node.LogError("Unable to find field with name [" + name + "] in type [" + type->fullName + "].");
    return field;
  } catch (const std::exception& e) {
    node.LogError(e.what());
    return nullptr;
  }
}

// Looks up a property and its accessor (read or write).
void LookupProperty(ScriptNode& node, const Engine::TypeInfo* type, const std::string& name, bool write,
                    const Engine::MemberInfo*& property, const Engine::MemberInfo*& accessor) {
  // Both results are reset first, so no return path leaves a member from an earlier lookup.
  property = nullptr;
  accessor = nullptr;
  if (!type || name.empty()) return;
  try {
    property = Engine::MemberRegistry::FindProperty(*type, name);
    if (!property) {
      node.LogError("Unable to find property with name [" + name + "] in type [" + type->fullName + "].");
      return;
    }
    // A property lacking the wanted accessor is still returned, with a null accessor: the ports
    // can take its type, but execution neither reads nor writes it.
    const bool has = write ? property->HasSetter() : property->HasGetter();
    if (has)
      accessor = property;
    else
      node.LogError("Property with name [" + name + "] was not " + (write ? "writable" : "readable") + " in type [" +
                    type->fullName + "].");
  } catch (const std::exception& e) {
    node.LogError(e.what());
    // The exception may come after the property was found, so both are cleared again.
    property = nullptr;
    accessor = nullptr;
  }
}

const Engine::TypeInfo* MemberType(const Engine::MemberInfo* member) {
  return member && member->type ? member->type : &AnyObject();
}

// A getter's ports follow the chosen type: the object takes it, `resolve` finds the member again
// and the result takes the member's type. Nothing while already inside (`inModified`).
template <class Resolve>
void RetypeGetter(const FixedTypeInputPort& reflectionType, DynamicInputPort& obj, DynamicOutputPort& result,
                  bool& inModified, Resolve&& resolve) {
  if (inModified) return;
  inModified = true;
  const Engine::TypeInfo* type = ChosenType(reflectionType);
  obj.ChangeType(type ? type : &AnyObject());
  // The call to resolve is what renews the node's member; the result type is taken from its
  // answer.
  result.ChangeType(MemberType(resolve()));
  inModified = false;
}

// A setter's: the object and the output take the chosen type, the value input the member's.
template <class Resolve>
void RetypeSetter(const FixedTypeInputPort& reflectionType, DynamicInputPort& obj, DynamicInputPort& input,
                  DynamicOutputPort& result, bool& inModified, Resolve&& resolve) {
  if (inModified) return;
  inModified = true;
  const Engine::TypeInfo* type = ChosenType(reflectionType);
  obj.ChangeType(type ? type : &AnyObject());
  // A setter's output carries the object on, not the value. With a float field, input becomes
  // float while obj and result take the chosen type.
  result.ChangeType(type ? type : &AnyObject());
  input.ChangeType(MemberType(resolve()));
  inModified = false;
}

// Reads the member into the result; an instance member without its object is logged and leaves
// the result as it was.
void ReadMember(ScriptNode& node, const Engine::MemberInfo* member, DynamicInputPort& obj,
                DynamicOutputPort& result) {
  // Null means an unresolved member or a property without a getter; the result keeps its earlier
  // value here too.
  if (!member) return;
  Engine::Value target;
  // A static member is read with an empty target, and the object port is not asked.
  if (!member->isStatic) target = obj.GetValue();
  if (!member->isStatic && target.IsNull())
    node.LogError("Object instance is not set!");
  else
    result.SetValue(Engine::MemberRegistry::GetValue(*member, target));
}

// Writes the value `read` gives (asked only when there is a member) into the member; the output is
// the changed object, or nothing for a static member, a missing one or a missing object (logged).
template <class ReadValue>
void WriteMember(ScriptNode& node, const Engine::MemberInfo* member, DynamicInputPort& obj,
                 DynamicOutputPort& result, ReadValue&& read) {
  if (!member) {
    result.SetValue(Engine::Value());
    return;
  }
  // The reference must stay valid until the write below, so the callback has to return storage
  // that outlives its own call. The input is read before the object is checked, so it is evaluated
  // even when the object is missing.
  const Engine::Value& value = read();
  if (member->isStatic) {
    Engine::MemberRegistry::SetValue(*member, Engine::Value(), value);
    result.SetValue(Engine::Value());
    return;
  }
  Engine::Value target = obj.GetValue();
  if (target.IsNull()) {
    result.SetValue(Engine::Value());
    node.LogError("Object instance is not set!");
  } else {
    // Passes on what the registry returns from the write, not the local target.
    result.SetValue(Engine::MemberRegistry::SetValue(*member, target, value));
  }
}

}  // namespace

ReflectionGetFieldScriptAction::ReflectionGetFieldScriptAction() {
  reflectionType.SetAllowBindings(false);
  fieldName.SetAllowBindings(false);
}

bool ReflectionGetFieldScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (ScriptAction::EvaluateErrors(parameter, text)) return true;
  return MissingInstance(fieldInfo_ != nullptr, fieldInfo_ && fieldInfo_->isStatic, obj, "fields", parameter, text);
}

void ReflectionGetFieldScriptAction::OnInit(bool stageLevel) {
  ScriptAction::OnInit(stageLevel);
  // Retries only when no field is held, so a lookup that already succeeded is not repeated.
  if (stageLevel && !fieldInfo_) Resolve();
}

const Engine::MemberInfo* ReflectionGetFieldScriptAction::FieldInfo() {
  if (!fieldInfo_) Resolve();
  return fieldInfo_;
}

void ReflectionGetFieldScriptAction::Resolve() {
  fieldInfo_ = LookupField(*this, ChosenType(reflectionType), ReadText(fieldName));
}

void ReflectionGetFieldScriptAction::OnModified() {
  // The lookup runs inside the helper, after its guard against nested calls and after the object
  // port has its new type.
  RetypeGetter(reflectionType, obj, result, inModified_, [this] {
    Resolve();
    return fieldInfo_;
  });
}

void ReflectionGetFieldScriptAction::OnExecuted() {
  // Uses the held field directly, so a failed lookup is not repeated and logged on every run.
  ReadMember(*this, fieldInfo_, obj, result);
  SetAsDone();
}

ReflectionSetFieldScriptAction::ReflectionSetFieldScriptAction() {
  reflectionType.SetAllowBindings(false);
  fieldName.SetAllowBindings(false);
}

bool ReflectionSetFieldScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (ScriptAction::EvaluateErrors(parameter, text)) return true;
  return MissingInstance(fieldInfo_ != nullptr, fieldInfo_ && fieldInfo_->isStatic, obj, "fields", parameter, text);
}

void ReflectionSetFieldScriptAction::OnInit(bool stageLevel) {
  ScriptAction::OnInit(stageLevel);
  if (stageLevel && !fieldInfo_) Resolve();
}

const Engine::MemberInfo* ReflectionSetFieldScriptAction::FieldInfo() {
  if (!fieldInfo_) Resolve();
  return fieldInfo_;
}

void ReflectionSetFieldScriptAction::Resolve() {
  fieldInfo_ = LookupField(*this, ChosenType(reflectionType), ReadText(fieldName));
}

void ReflectionSetFieldScriptAction::OnModified() {
  RetypeSetter(reflectionType, obj, input, result, inModified_, [this] {
    Resolve();
    return fieldInfo_;
  });
}

void ReflectionSetFieldScriptAction::OnExecuted() {
  // Declared outside the callback, which returns a reference to it; WriteMember uses that
  // reference after the callback has ended.
  Engine::Value value;
  WriteMember(*this, fieldInfo_, obj, result,
              [&]() -> const Engine::Value& { return value = input.GetValue(); });
  SetAsDone();
}

// ---- properties ----

ReflectionGetPropertyScriptAction::ReflectionGetPropertyScriptAction() {
  reflectionType.SetAllowBindings(false);
  propertyName.SetAllowBindings(false);
}

bool ReflectionGetPropertyScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (ScriptAction::EvaluateErrors(parameter, text)) return true;
  // Judged by the property, not its accessor, so a missing object is reported even for a property
  // that cannot be read.
  return MissingInstance(propertyInfo_ != nullptr, propertyInfo_ && propertyInfo_->isStatic, obj, "properties",
                         parameter, text);
}

void ReflectionGetPropertyScriptAction::OnInit(bool stageLevel) {
  ScriptAction::OnInit(stageLevel);
  // Tests the property alone: one found without a getter is not looked up again here.
  if (stageLevel && !propertyInfo_) Resolve();
}

const Engine::MemberInfo* ReflectionGetPropertyScriptAction::PropertyInfo() {
  if (!propertyInfo_) Resolve();
  return propertyInfo_;
}

const Engine::MemberInfo* ReflectionGetPropertyScriptAction::MethodInfo() {
  // Null for a property without a getter, in which case each call repeats the lookup and its log
  // entry.
  if (!methodInfo_) Resolve();
  return methodInfo_;
}

void ReflectionGetPropertyScriptAction::Resolve() {
  LookupProperty(*this, ChosenType(reflectionType), ReadText(propertyName), false, propertyInfo_, methodInfo_);
}

void ReflectionGetPropertyScriptAction::OnModified() {
  // The result takes the property's type whether or not a getter exists.
  RetypeGetter(reflectionType, obj, result, inModified_, [this] {
    Resolve();
    return propertyInfo_;
  });
}

void ReflectionGetPropertyScriptAction::OnExecuted() {
  // Goes through the accessor, so a property without a getter leaves the result alone.
  ReadMember(*this, methodInfo_, obj, result);
  SetAsDone();
}

ReflectionSetPropertyScriptAction::ReflectionSetPropertyScriptAction() {
  reflectionType.SetAllowBindings(false);
  propertyName.SetAllowBindings(false);
}

bool ReflectionSetPropertyScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (ScriptAction::EvaluateErrors(parameter, text)) return true;
  return MissingInstance(propertyInfo_ != nullptr, propertyInfo_ && propertyInfo_->isStatic, obj, "properties",
                         parameter, text);
}

void ReflectionSetPropertyScriptAction::OnInit(bool stageLevel) {
  ScriptAction::OnInit(stageLevel);
  if (stageLevel && !propertyInfo_) Resolve();
}

const Engine::MemberInfo* ReflectionSetPropertyScriptAction::PropertyInfo() {
  if (!propertyInfo_) Resolve();
  return propertyInfo_;
}

const Engine::MemberInfo* ReflectionSetPropertyScriptAction::MethodInfo() {
  if (!methodInfo_) Resolve();
  return methodInfo_;
}

void ReflectionSetPropertyScriptAction::Resolve() {
  // Passing true asks for a setter; a read-only property then leaves methodInfo_ null while
  // propertyInfo_ is set.
  LookupProperty(*this, ChosenType(reflectionType), ReadText(propertyName), true, propertyInfo_, methodInfo_);
}

void ReflectionSetPropertyScriptAction::OnModified() {
  RetypeSetter(reflectionType, obj, input, result, inModified_, [this] {
    Resolve();
    return propertyInfo_;
  });
}

void ReflectionSetPropertyScriptAction::OnExecuted() {
  // Without a setter the output becomes empty and the input is not read. Otherwise the value goes
  // into the node's own slot, which outlives the callback as WriteMember requires and keeps the
  // value after the run.
  WriteMember(*this, methodInfo_, obj, result,
              [this]() -> const Engine::Value& { return paramArray_[0] = input.GetValue(); });
  SetAsDone();
}

}  // namespace VeskScript
