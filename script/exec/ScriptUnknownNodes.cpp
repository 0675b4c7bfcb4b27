/*
 * Turns the property lines of a block with an unknown type into ports. ParseUnknownNode picks an
 * event or action placeholder and sets its stage; Parse then lets the node read the lines it knows
 * and makes a trigger port or dynamic input of the others. Outputs come later, when FindOutputPort
 * is asked for a key that no output has. UnknownNodePorts owns the ports, while the extra lists
 * hold plain pointers to them, so ResetPorts must follow a change to those lists.
 */
#include "script/exec/ScriptUnknownNodes.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/Log.h"
#include "script/document/ScriptLimits.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

namespace {
// Returns a pointer into the map, valid only as long as the entry is, or null when the key is
// absent.
const std::string* Lookup(const NodePropertyMap& map, std::string_view key) {
  for (const auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}

// Goes by form alone: onDone with a quoted value passes, online does not, since its third letter
// is lower case. The size checks protect key[2] and keep a lone quote from counting as both ends.
// The cast is needed because isupper is undefined for negative char values.
bool IsTriggerLine(const std::string& key, const std::string& value) {
  return key.size() > 2 && key.compare(0, 2, "on") == 0 && std::isupper(static_cast<unsigned char>(key[2])) &&
         value.size() > 1 && value.front() == '"' && value.back() == '"';
}

// True when `a` takes every value of `b` but not the other way round.
bool MoreGeneral(const Engine::TypeInfo& a, const Engine::TypeInfo& b) {
  return TypeAccepts(a, b) && !TypeAccepts(b, a);
}

void TooManyPorts() {
  Engine::Log::Error(
      "An unknown script node has more ports than the script limit (MaxBlockLines); the port is dropped.");
}
}  // namespace

std::string UnknownNodeName(const std::string& typeName) { return "UNK[" + typeName + "]"; }

void ScriptNode::MarkDynamic() {
  ApplyFlagsOnce();
  nodeFlags_ = nodeFlags_ | NodeFlags::IsDynamic;
}

std::shared_ptr<ScriptNode> ScriptNode::ParseUnknownNode(const std::string& typeName, ScriptStage& stage,
                                                         const NodePropertyMap& properties, bool delayBinds) {
  std::shared_ptr<ScriptNode> node;
  // The mere presence of an onEvent line makes the node an event; its value is not looked at.
  if (Lookup(properties, "onEvent"))
    node = std::make_shared<UnknownScriptEvent>(typeName);
  else
    node = std::make_shared<UnknownScriptAction>(typeName);
  // Held true while parsing and cleared afterwards, so a freshly read node comes out unmodified
  // whatever the parsing did.
  node->isModified_ = true;
  node->SetStage(&stage);
  node->ParseUnkProperties(stage, properties, delayBinds);
  node->isModified_ = false;
  return node;
}

void UnknownNodePorts::Parse(ScriptNode& node, ScriptStage& stage, const NodePropertyMap& properties,
                             bool delayBinds) {
  // Runs first so that known() can skip lines the node itself has handled.
  node.ParseProperties(stage, properties, delayBinds);
  auto known = [&](const std::string& key) {
    if (key == "type" || key == "id" || key == "position" || key == "comment") return true;
    for (const auto& property : node.Properties())
      if (property.Name() == key) return true;
    const auto has = [&](const std::vector<std::string>& keys) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    return has(node.InputPortKeys()) || has(node.OutputPortKeys()) || has(node.TriggerPortKeys());
  };
  std::vector<ScriptNode::ExtraInputPort> inputs;
  std::vector<ScriptNode::ExtraTriggerPort> triggers;
  for (const auto& [key, value] : properties) {
    if (known(key)) continue;
    // Inputs and triggers share one limit, tested before a port is made. Reaching it ends the
    // loop, so later lines get no port either.
    if (inputs.size() + triggers.size() >= ScriptLimits::MaxBlockLines) {
      TooManyPorts();
      break;
    }
    if (IsTriggerLine(key, value)) {
      // A list of n targets has n - 1 commas, so a comma count equal to the limit already means
      // one target too many. Only this line is skipped; the loop goes on.
      if (static_cast<std::size_t>(std::count(value.begin(), value.end(), ',')) >=
          ScriptLimits::MaxPortTargets) {
        Engine::Log::Error(
            "A trigger port has more targets than the script limit (MaxPortTargets); the port is dropped.");
        continue;
      }
      auto& trigger = *triggers_.emplace_back(std::make_unique<TriggerPort>());
      trigger.SetParentNode(&node);
      // Cuts off the two quotes; IsTriggerLine has made sure that both are there.
      trigger.Parse(stage, std::string_view(value).substr(1, value.size() - 2), delayBinds);
      triggers.push_back({&trigger, key, std::string(), key});
      continue;
    }
    // Each port is a separate heap object, so the pointers in the lists stay valid when the owning
    // vector grows.
    auto& input = *inputs_.emplace_back(std::make_unique<DynamicInputPort>());
    input.SetParentNode(&node);
    node.ParseInputPort(stage, input, key, properties, delayBinds);
    if (const Engine::TypeInfo* type = input.GetValueType()) input.ChangeType(type);
    inputs.push_back({&input, key, std::string(), key, std::nullopt});
  }
  node.SetUnknownNodePorts(std::move(inputs), {}, std::move(triggers));
  node.ResetPorts();
  node.CalculateBounds();
}

OutputPort* UnknownNodePorts::FindOutputPort(ScriptNode& node, std::string_view key,
                                             const Engine::TypeInfo* expected) {
  // The qualified call bypasses the placeholders' override, which leads back here and would
  // recurse without end.
  if (OutputPort* port = node.ScriptNode::FindOutputPort(key, expected)) {
    // An existing port is only ever narrowed: an Object output asked for as Component becomes
    // Component, but a Component output asked for as Object stays as it is.
    if (expected && port->IsDynamic() && MoreGeneral(port->OutputType(), *expected))
      if (auto* dynamic = dynamic_cast<DynamicOutputPort*>(port)) dynamic->ChangeType(expected);
    return port;
  }
  if (Count() >= ScriptLimits::MaxBlockLines) {
    TooManyPorts();
    return nullptr;
  }
  // A block does not say whether a line is an input or an output: a line read as an input becomes
  // the output another node asks for, with its variable.
  std::shared_ptr<IScriptVariable> variable;
  auto it =
      std::find_if(extraInputs.begin(), extraInputs.end(), [&](const auto& e) { return e.fieldName == key; });
  if (it != extraInputs.end()) {
    // Read before the input is reset and leaves the list, because the new output has to take the
    // variable over.
    variable = it->port->GetBoundVariable();
    it->port->ResetPort();
    extraInputs.erase(it);
  }
  auto& output = *outputs_.emplace_back(std::make_unique<DynamicOutputPort>());
  output.SetParentNode(&node);
  if (expected) output.ChangeType(expected);
  if (variable) {
    const Engine::TypeInfo& variableType = variable->InputType();
    // The variable's type wins only when nothing was expected or when it is the narrower one:
    // expected Object with a Component variable gives Component, while the reverse keeps the
    // expected type.
    if (!expected || MoreGeneral(*expected, variableType)) output.ChangeType(&variableType);
    output.SetBoundVariable(variable);
  }
  std::string name(key);
  extraOutputs.push_back({&output, name, std::string(), name});
  node.ResetPorts();
  return &output;
}

UnknownScriptAction::UnknownScriptAction(std::string typeName) {
  MarkDynamic();
  ports_.nodeType = std::move(typeName);
  SetCachedName(UnknownNodeName(ports_.nodeType));
}

// Copies the type name and refreshes the cached name built from it; ports are not copied here. A
// source of another class changes nothing.
void UnknownScriptAction::CopyExtraNodeInfo(const ScriptNode& source) {
  if (const auto* unknown = dynamic_cast<const UnknownScriptAction*>(&source)) {
    ports_.nodeType = unknown->ports_.nodeType;
    SetCachedName(UnknownNodeName(ports_.nodeType));
  }
}

void UnknownScriptAction::OnExecuted() {
  LogError("Executed Unknown Action [" + ports_.nodeType + "].");
  SetAsDone();
}

UnknownScriptEvent::UnknownScriptEvent(std::string typeName) {
  MarkDynamic();
  ports_.nodeType = std::move(typeName);
  SetCachedName(UnknownNodeName(ports_.nodeType));
}

// Accepts only another event placeholder as its source; an action placeholder fails the cast and
// leaves this node's type name alone.
void UnknownScriptEvent::CopyExtraNodeInfo(const ScriptNode& source) {
  if (const auto* unknown = dynamic_cast<const UnknownScriptEvent*>(&source)) {
    ports_.nodeType = unknown->ports_.nodeType;
    SetCachedName(UnknownNodeName(ports_.nodeType));
  }
}

}  // namespace VeskScript
