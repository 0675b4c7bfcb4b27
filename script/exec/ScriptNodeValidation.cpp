// Node validation for the authoring tools, and the refresh of scene-reference ports.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneTypes.h"
#include "script/document/IErrorEvaluated.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptReferences.h"
#include "script/document/UnknownScriptVariable.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptNode.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {
namespace {

using FindingText = ScriptNode::FindingText;

// Fills both results and gives true, so that a check can report and leave in one return statement.
// The port goes in by its display name, the name the sentences use too.
bool Found(FindingText& parameter, FindingText& text, const std::string& port, std::string message) {
  parameter = port;
  text = std::move(message);
  return true;
}

// The counterpart of Found: it clears whatever an earlier check left in the two results and gives
// false, so it can end a check or stand behind an || without changing the outcome.
bool Nothing(FindingText& parameter, FindingText& text) {
  parameter.reset();
  text.reset();
  return false;
}

// -1, 0 or 1 as `value` lies below, at or above `limit` taken to the port's value type; none when
// the port's type does not compare or a conversion fails.
std::optional<int> CompareToLimit(const InputPort& port, const Engine::Value& value,
                                  const Engine::Value& limit) {
  // Only < is used, so a NaN is neither below nor above anything and comes out as 0, which the
  // limit checks accept.
  auto order = [](const auto& a, const auto& b) { return a < b ? -1 : (b < a ? 1 : 0); };
  switch (port.InputTypeCode()) {
    case Engine::TypeCode::SByte:
    case Engine::TypeCode::Byte:
    case Engine::TypeCode::Int16:
    case Engine::TypeCode::UInt16:
    case Engine::TypeCode::Int32:
    case Engine::TypeCode::UInt32:
    // Every smaller integer type, and UInt32 as well, fits into 64 signed bits, so one comparison
    // serves them all.
    case Engine::TypeCode::Int64: {
      int64_t a = 0, b = 0;
      if (!value.ConvertTo(a) || !limit.ConvertTo(b)) return std::nullopt;
      return order(a, b);
    }
    // Kept apart from the signed types because values above the int64_t maximum would not fit
    // there.
    case Engine::TypeCode::UInt64: {
      uint64_t a = 0, b = 0;
      if (!value.ConvertTo(a) || !limit.ConvertTo(b)) return std::nullopt;
      return order(a, b);
    }
    case Engine::TypeCode::Single:
    case Engine::TypeCode::Double:
    // Decimal is compared as double too, so two values that differ only beyond double precision
    // count as equal.
    case Engine::TypeCode::Decimal: {
      double a = 0, b = 0;
      if (!value.ConvertTo(a) || !limit.ConvertTo(b)) return std::nullopt;
      return order(a, b);
    }
    case Engine::TypeCode::String: {
      // The value must already be a string, while the limit may be converted to one. The order is
      // that of std::string, by character code: "B" lies below "a".
      const std::string* a = value.AsString();
      std::string b;
      if (!a || !limit.ConvertTo(b)) return std::nullopt;
      return order(*a, b);
    }
    default:
      return std::nullopt;
  }
}

// Whether the default value stands in the limits; a port that is bound or linked, or whose
// default is none or does not compare, passes.
bool WithinLimits(const InputPort& port, const Engine::Value* minimum, const Engine::Value* maximum) {
  // Both ends belong to the allowed span. With limits 1 and 10, the value 10 gives order 0 and
  // passes, while 11 gives 1 and is refused.
  if (!port.HasDefaultValue()) return true;
  Engine::Value value = port.GetDefaultValue();
  if (value.IsNull()) return true;
  // A null limit leaves that side open; this is how IsInputAbove and IsInputBelow each use just
  // one side.
  if (minimum) {
    auto order = CompareToLimit(port, value, *minimum);
    if (!order) return true;
    if (*order < 0) return false;
  }
  if (maximum) {
    auto order = CompareToLimit(port, value, *maximum);
    if (!order) return true;
    if (*order > 0) return false;
  }
  return true;
}

// The enumeration value a default holds, when the port is of an enumeration type.
bool EnumValue(const InputPort& port, const Engine::Value& value, const Engine::TypeInfo*& enumType,
               int64_t& number) {
  // The value's own type is asked first. Enumeration operations are needed to read the number, so
  // a type without them is not treated as an enumeration here.
  const Engine::TypeInfo* type = value.Type();
  if (type && type->IsEnum() && type->enumOps) {
    enumType = type;
    number = type->enumOps->get(value.Data());
    return true;
  }
  // A plain integer on an enumeration port is accepted as well and is judged against the port's
  // type.
  if (port.InputType().IsEnum() && port.InputType().enumOps && value.IsInteger() && value.ConvertTo(number)) {
    enumType = &port.InputType();
    return true;
  }
  return false;
}

// True means a finding was written. On false the two results are left untouched, and the caller
// clears them after its last port. Enumerations are settled first, then ranges, then the
// positive-only rule.
bool CheckValueLimits(const InputPort& port, const Engine::Value& value, FindingText& parameter,
                      FindingText& text) {
  const std::string& name = port.DisplayName();
  const Engine::TypeInfo* enumType = nullptr;
  int64_t number = 0;
  if (EnumValue(port, value, enumType, number)) {
    // Combined bits need not be listed as an item: with items 1 and 2, the value 3 is a proper
    // combination but has no name of its own.
    if (port.GetAttribute<EnumMaskAttribute>() || enumType->IsFlags()) return false;
    auto items = enumType->enumOps->items();
    bool named =
        std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.second == number; });
    if (named) return false;
    return Found(parameter, text, name,
                 Engine::Format("The input '{0}' is using an undefined value in Enum ({1}).", name, number));
  }
  // Strings, objects and other values that are not numbers have no limits to keep.
  if (!value.IsNumber()) return false;
  double current = 0;
  if (!value.ConvertTo(current)) return false;
  if (const auto* range = port.GetAttribute<Engine::RangeAttribute>()) {
    // The bounds as the port's type holds them.
    auto bound = [&](float limit) {
      // The limit is converted into fresh storage of the port's type and read back as double, so
      // it goes through the same conversion as a value stored there. Without a way to make such
      // storage, or when the conversion fails, the float itself is used.
      double converted = limit;
      if (!port.InputType().make) return converted;
      auto storage = port.InputType().make();
      if (storage && Engine::Value(limit).ConvertTo(port.InputType(), storage.get()))
        Engine::Value::FromTyped(storage.get(), port.InputType()).ConvertTo(converted);
      return converted;
    };
    // Both bounds are allowed values: with a range of 0 to 10, 10 passes and 10.5 is reported. The
    // sentence shows the bounds as the attribute states them, not as converted.
    if (current < bound(range->min) || current > bound(range->max))
      return Found(parameter, text, name,
                   Engine::Format("The input '{0}' must be set beween {1} and {2}.", name,
                                  Engine::ToText(range->min), Engine::ToText(range->max)));
    // A range settles the matter, so AllowOnlyPositiveAttribute is not consulted on a port that
    // has both.
    return false;
  }
  if (const auto* positive = port.GetAttribute<AllowOnlyPositiveAttribute>()) {
    // With allowZero, 0 passes and -1 is reported; without it, the next test reports 0 as well.
    if (positive->allowZero && current < 0)
      return Found(parameter, text, name,
                   Engine::Format("The input '{0}' must be set to a zero or positive value.", name));
    if (!positive->allowZero && current < 1)
      return Found(parameter, text, name,
                   Engine::Format("The input '{0}' must be set to a non-zero positive value.", name));
  }
  return false;
}

// Searches depth-first from `source` up the trigger links for `target`; false means some path
// reaches it, so the target can run before the source. With A triggering B and B triggering C,
// asking for C and A first meets B, then goes on from B and finds A.
bool LinkBroken(ScriptAction* source, ScriptNode* target, std::vector<ScriptAction*>& visited) {
  auto* action = dynamic_cast<ScriptAction*>(target);
  // Only actions depend on their place in a flow. The outputs of other nodes, such as events, can
  // be read from anywhere.
  if (!action) return false;
  if (!source) return true;  // no flow to compare with
  // Actions of different flows cannot meet on one path, so the walk is spared.
  if (action->TempFlowIndex != source->TempFlowIndex) return true;
  // Nothing triggers the source, so no action can have run before it.
  if (source->TriggerLinks().empty()) return true;
  // A path that comes back to an action already asked about proves nothing.
  if (std::find(visited.begin(), visited.end(), source) != visited.end()) return true;
  // The list is shared by all branches of the search. This ends the walk in a loop and also keeps
  // an action that several paths lead to from being searched twice.
  visited.push_back(source);
  for (TriggerPort* port : source->TriggerLinks()) {
    ScriptNode* owner = port->ParentNode();
    // Compared before going further up, so a direct predecessor is recognised without another
    // step.
    if (owner == target) return false;
    // An owner that is not an action, such as an event, is the start of the flow and ends this
    // path. One path that reaches the target is enough; the others are not followed.
    auto* before = dynamic_cast<ScriptAction*>(owner);
    if (before && !LinkBroken(before, target, visited)) return false;
  }
  return true;
}

bool IsSceneObjectType(const Engine::TypeInfo& type) {
  return type.IsAssignableTo(Engine::TypeOf<Engine::Object>());
}

bool IsMissing(const Engine::Value& value) { return value.IsNull(); }

}  // namespace

// Level 0 stands both for an error and for nothing found, so callers must go by the return value.
// Errors come first, and at most one finding is reported per call.
bool ScriptNode::EvaluateErrorsAndWarnings(int& level, FindingText& parameter, FindingText& text) {
  level = 0;
  Nothing(parameter, text);
  // Asked before anything else, so an ignored node reports neither errors nor warnings and its
  // ports are not gathered on its behalf.
  if (IgnoreErrorsAndWarnings()) return false;
  // The checks read the port lists, so the lists have to be filled before the first check runs.
  if (!PortsGathered()) GatherPorts();
  if (EvaluateErrors(parameter, text)) return true;
  if (EvaluateWarnings(parameter, text)) {
    level = 1;
    return true;
  }
  // The checks can be overridden, so the results are cleared once more in case one of them left
  // something behind.
  return Nothing(parameter, text);
}

// Inputs come before outputs: with a fault on each side, the input is the one named.
bool ScriptNode::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (EvaluateInputErrors(this, InputPorts(), parameter, text)) return true;
  return EvaluateOutputErrors(this, OutputPorts(), parameter, text);
}

bool ScriptNode::EvaluateWarnings(FindingText& parameter, FindingText& text) {
  return EvaluateInputWarnings(InputPorts(), parameter, text);
}

// Goes through the ports in the order given and stops at the first finding. For each port a broken
// link is looked for first, then an unknown variable, then a missing value or, on ports that
// cannot be null, a value outside its limits.
bool ScriptNode::EvaluateInputErrors(ScriptNode* node, std::span<InputPort* const> ports,
                                     FindingText& parameter, FindingText& text) {
  // Null for a node that is not an action. IsInputLinkBroken then treats a link from any action as
  // broken, as there is no flow position to compare.
  auto* source = dynamic_cast<ScriptAction*>(node);
  for (InputPort* port : ports) {
    if (!port) continue;
    const std::string& name = port->DisplayName();
    if (OutputPort* output = port->HasPortBound() ? port->GetBoundPort() : nullptr) {
      ScriptNode* owner = output->ParentNode();
      // A null owner is never reported as broken, so the sentence below can read the owner's name
      // and ID without a test of its own.
      if (IsInputLinkBroken(source, owner))
        return Found(parameter, text, name,
                     Engine::Format(
                         "This input '{0}' is getting its input from a broken output link: {1} (ID: {2}) and "
                         "port '{3}'",
                         name, owner->NodeName(), owner->ID(), output->DisplayName()));
    }
    if (port->HasVariableBound()) {
      // Held in a local so that the pointer taken from it stays valid while the sentence is built.
      auto variable = port->GetBoundVariable();
      if (auto* unknown = dynamic_cast<UnknownScriptVariable*>(variable.get()))
        return Found(parameter, text, name,
                     Engine::Format("The input '{0}' has an unknown variable bound: {1} (type: {2})", name,
                                    unknown->Name(), unknown->InputTypeName()));
    }
    if (port->CanBeNull()) {
      if (!port->GetAttribute<AllowNullAttribute>()) {
        // Strings have their own test because an empty text counts as unset. Scene references are
        // left out: their object may simply be in a scene that is not loaded, which
        // EvaluateInputWarnings reports as a warning.
        bool unset = port->InputTypeCode() == Engine::TypeCode::String
                         ? !ScriptUtility::IsInputStringSet(*port)
                         : !port->IsSet() && !port->IsSceneRef();
        if (unset)
          return Found(parameter, text, name, Engine::Format("The input '{0}' has not been set.", name));
      }
      // Ports that allow null come through here too: having no value is fine for them, but a value
      // that is present must still pass its own check.
      if (port->HasDefaultValue()) {
        Engine::Value value = port->GetDefaultValue();
        if (const IErrorEvaluated* checked = value.IsNull() ? nullptr : AsErrorEvaluated(value)) {
          std::optional<std::string> error;
          // The check may report a fault without a sentence; the finding then carries an empty
          // text.
          if (checked->EvaluateErrors(error)) return Found(parameter, text, name, error.value_or(""));
        }
      }
      // Ports that can be null end here, so the enumeration, range and positive checks apply only
      // to the others.
      continue;
    }
    if (!port->HasDefaultValue()) continue;
    Engine::Value value = port->GetDefaultValue();
    if (value.IsNull()) continue;
    if (CheckValueLimits(*port, value, parameter, text)) return true;
  }
  return Nothing(parameter, text);
}

// The one output fault looked for is a variable whose type is unknown. An output without a
// variable is no fault, as its value need not be stored.
bool ScriptNode::EvaluateOutputErrors(ScriptNode* /*node*/, std::span<OutputPort* const> ports,
                                      FindingText& parameter, FindingText& text) {
  for (OutputPort* port : ports) {
    if (!port || !port->HasVariableBound()) continue;
    auto variable = port->GetBoundVariable();
    if (auto* unknown = dynamic_cast<UnknownScriptVariable*>(variable.get()))
      return Found(parameter, text, port->DisplayName(),
                   Engine::Format("The output '{0}' has an unknown variable bound: {1} (type: {2})",
                                  port->DisplayName(), unknown->Name(), unknown->InputTypeName()));
  }
  return Nothing(parameter, text);
}

// Like EvaluateInputErrors, it stops at the first finding in port order. On each port,
// obsolescence comes before a missing scene object and before the warnings of the held value.
bool ScriptNode::EvaluateInputWarnings(std::span<InputPort* const> ports, FindingText& parameter,
                                       FindingText& text) {
  for (InputPort* port : ports) {
    if (!port) continue;
    const std::string& name = port->DisplayName();
    if (const auto* obsolete = port->GetAttribute<Engine::ObsoleteAttribute>();
        obsolete && port->IsSetOrNonZero())
      return Found(
          parameter, text, name,
          obsolete->message.empty()
              ? Engine::Format("The input '{0}' is obsolete. It will be deleted in the future.", name)
              : obsolete->message);
    if (!port->CanBeNull()) continue;
    // Takes up the case EvaluateInputErrors passes over: a scene reference that must not be null
    // but has no object at the moment.
    if (!port->GetAttribute<AllowNullAttribute>() && !port->IsSet() && port->IsSceneRef())
      return Found(parameter, text, name,
                   Engine::Format("The input '{0}' has not been set in any of the loaded scenes.", name));
    if (port->HasDefaultValue()) {
      Engine::Value value = port->GetDefaultValue();
      if (const IErrorEvaluated* checked = value.IsNull() ? nullptr : AsErrorEvaluated(value)) {
        std::optional<std::string> warning;
        if (checked->EvaluateWarnings(warning)) return Found(parameter, text, name, warning.value_or(""));
      }
    }
  }
  return Nothing(parameter, text);
}

// Each question starts with an empty list of visited actions, since what one search has passed
// says nothing about another pair of nodes.
bool ScriptNode::IsInputLinkBroken(ScriptAction* source, ScriptNode* target) {
  if (!target) return false;
  std::vector<ScriptAction*> visited;
  return LinkBroken(source, target, visited);
}

void ScriptNode::RefreshSceneReferences() {
  // The flag stays true while the ports are written and gets its old value back at the end, so
  // filling in scene objects does not change whether the node counts as modified.
  const bool wasModified = isModified_;
  isModified_ = true;
  for (InputPort* port : InputPorts()) {
    if (!port->IsSceneRef() || !port->HasDefaultValue() || port->InputTypeCode() != Engine::TypeCode::Object)
      continue;
    const Engine::TypeInfo& type = port->InputType();
    const Engine::Guid guid = port->SceneRefGuid();
    // Arrays and lists are handled by element, provided the element type is a scene object type.
    if (type.element && (type.IsArray() || type.kind == Engine::TypeKind::List) &&
        IsSceneObjectType(*type.element)) {
      Engine::Value value = port->GetDefaultValue();
      Engine::ValueList* elements = value.AsList();
      if (!elements) continue;
      bool changed = false;
      // A port carries one GUID, so the same object is looked up for each missing element.
      // Elements that are present stay as they are.
      for (Engine::Value& element : *elements) {
        if (!IsMissing(element)) continue;
        element = FindSceneObject(guid);
        if (element.IsNull()) WarnAboutSceneRefMissing(*port, guid);
        changed = true;
      }
      // The list is written back to the port only if an element was looked up, so a complete list
      // causes no write.
      if (changed) port->SetDefaultValue(value);
    } else if (IsSceneObjectType(type)) {
      // An object that is still there is kept without a lookup, which makes repeated refreshes
      // harmless.
      if (!IsMissing(port->GetDefaultValue())) continue;
      Engine::Value found = FindSceneObject(guid);
      if (found.IsNull()) WarnAboutSceneRefMissing(*port, guid);
      // Written even when nothing was found. The port then holds null, so the next refresh looks
      // again.
      port->SetDefaultValue(found);
    }
  }
  isModified_ = wasModified;
}

Engine::Value ScriptNode::FindSceneObject(const Engine::Guid& guid) {
  return ScriptReferences::FindSceneObject(guid);
}

void ScriptNode::WarnAboutSceneRefMissing(const InputPort& port, const Engine::Guid& guid) {
  // Outside play the missing object is passed over in silence; the port still ends up with null.
  if (!Engine::Application::isPlaying()) return;
  Engine::Log::Warning("Unable to find scene object with GUID [" + guid.ToString() + "] for port [" +
                       port.DisplayName() + "].\nSource: " + SourcePath());
}

// ---- the refresh through stages, scripts, libraries and the registry ----

void ScriptStage::RefreshSceneReferences() {
  for (const auto& node : scriptNodes_) node->RefreshSceneReferences();
}

void Script::RefreshSceneReferences() {
  for (auto& stage : stages_) stage->RefreshSceneReferences();
  // The functions in the script's internal library have stages of their own, which the loop over
  // stages_ does not reach.
  ScriptManager::RefreshSceneReferences(*internalLibrary_);
}

void ScriptManager::RefreshSceneReferences(ScriptLibrary& library) {
  for (const auto& function : library.functions)
    if (function && !function->HasPendingBody()) function->Stage().RefreshSceneReferences();
}

// ---- actions and function nodes ----

bool ScriptAction::EvaluateWarnings(FindingText& parameter, FindingText& text) {
  // A warning about a port goes first; the missing trigger is mentioned only when the ports have
  // nothing to say.
  if (ScriptNode::EvaluateWarnings(parameter, text)) return true;
  return EvaluateTriggers(parameter, text);
}

// No trigger link means that nothing in the stage starts the action. The parameter is cleared in
// both outcomes, because the finding belongs to no port.
bool ScriptAction::EvaluateTriggers(FindingText& parameter, FindingText& text) const {
  parameter.reset();
  if (!TriggerLinks().empty()) {
    text.reset();
    return false;
  }
  text = "The action is never executed.";
  return true;
}

// A linked node is checked only on the ports from LinkedCheckPorts, and its outputs are not
// checked. The rest is the concern of the original node, which reports it itself.
bool FuncParamScriptNode::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (IsOriginal()) return ScriptNode::EvaluateErrors(parameter, text);
  return EvaluateInputErrors(this, LinkedCheckPorts(), parameter, text);
}

// This node is not a ScriptAction, so no trigger check is added in either branch.
bool FuncParamScriptNode::EvaluateWarnings(FindingText& parameter, FindingText& text) {
  if (IsOriginal()) return ScriptNode::EvaluateWarnings(parameter, text);
  return EvaluateInputWarnings(LinkedCheckPorts(), parameter, text);
}

bool FuncReturnScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (IsOriginal()) return ScriptNode::EvaluateErrors(parameter, text);
  return EvaluateInputErrors(this, LinkedCheckPorts(), parameter, text);
}

bool FuncReturnScriptAction::EvaluateWarnings(FindingText& parameter, FindingText& text) {
  // The original goes through ScriptAction, not ScriptNode, so that the trigger check is included.
  if (IsOriginal()) return ScriptAction::EvaluateWarnings(parameter, text);
  if (EvaluateInputWarnings(LinkedCheckPorts(), parameter, text)) return true;
  // EvaluateTriggers decides the result. Nothing only runs when it found no fault, and then clears
  // both results and gives false.
  return EvaluateTriggers(parameter, text) || Nothing(parameter, text);
}

// Same division as for return actions, except that a linked event has exactly one port to check,
// its name.
bool FuncEventScriptAction::EvaluateErrors(FindingText& parameter, FindingText& text) {
  if (IsOriginal()) return ScriptNode::EvaluateErrors(parameter, text);
  InputPort* const ports[] = {&name};
  return EvaluateInputErrors(this, ports, parameter, text);
}

bool FuncEventScriptAction::EvaluateWarnings(FindingText& parameter, FindingText& text) {
  if (IsOriginal()) return ScriptAction::EvaluateWarnings(parameter, text);
  InputPort* const ports[] = {&name};
  // The name comes first and the missing trigger second, the same order as in
  // ScriptAction::EvaluateWarnings.
  if (EvaluateInputWarnings(ports, parameter, text)) return true;
  return EvaluateTriggers(parameter, text) || Nothing(parameter, text);
}

// A port without a default value counts as set, as its text comes from elsewhere. Only null and ""
// are unset; a single space passes.
bool ScriptUtility::IsInputStringSet(const InputPort& port) {
  if (!port.HasDefaultValue()) return true;
  Engine::Value value = port.GetDefaultValue();
  const std::string* text = value.AsString();
  return text && !text->empty();
}

// The minimum itself is allowed: with a minimum of 5, the value 5 passes and 4 does not.
bool ScriptUtility::IsInputAbove(const InputPort& port, const Engine::Value& minimum) {
  return WithinLimits(port, &minimum, nullptr);
}

bool ScriptUtility::IsInputBelow(const InputPort& port, const Engine::Value& maximum) {
  return WithinLimits(port, nullptr, &maximum);
}

bool ScriptUtility::IsInputBetween(const InputPort& port, const Engine::Value& minimum,
                                   const Engine::Value& maximum) {
  return WithinLimits(port, &minimum, &maximum);
}

}  // namespace VeskScript
