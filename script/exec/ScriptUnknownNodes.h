#pragma once
// Placeholders for node blocks naming a class this program does not have. They keep the block's
// type name and every other line as ports (dynamic inputs, trigger ports, and outputs made when
// another node links to them), take part in links, and write the block back under the same keys.
// Run, the action logs that it is unknown and finishes.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptEvent.h"

namespace VeskScript {

// The ports a placeholder keeps, shared by the action and the event.
class UnknownNodePorts {
 public:
  void Parse(ScriptNode& node, ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds);
  OutputPort* FindOutputPort(ScriptNode& node, std::string_view key, const Engine::TypeInfo* expected);
  // The node's SetUnknownNodePorts: the lists name ports this holder made.
  void Store(std::vector<ScriptNode::ExtraInputPort> inputs, std::vector<ScriptNode::ExtraOutputPort> outputs,
             std::vector<ScriptNode::ExtraTriggerPort> triggers) {
    extraInputs = std::move(inputs);
    extraOutputs = std::move(outputs);
    extraTriggers = std::move(triggers);
  }

  std::string nodeType;
  std::vector<ScriptNode::ExtraInputPort> extraInputs;
  std::vector<ScriptNode::ExtraOutputPort> extraOutputs;
  std::vector<ScriptNode::ExtraTriggerPort> extraTriggers;

 private:
  std::size_t Count() const { return extraInputs.size() + extraOutputs.size() + extraTriggers.size(); }
  // Every port made, kept for the node's lifetime (a port taken out of the lists may still be named
  // by a pending link).
  std::vector<std::unique_ptr<DynamicInputPort>> inputs_;
  std::vector<std::unique_ptr<DynamicOutputPort>> outputs_;
  std::vector<std::unique_ptr<TriggerPort>> triggers_;
};

std::string UnknownNodeName(const std::string& typeName);

class UnknownScriptAction : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(UnknownScriptAction)
  UnknownScriptAction() : UnknownScriptAction(std::string()) {}
  explicit UnknownScriptAction(std::string typeName);

  const std::string& UnknownType() const { return ports_.nodeType; }
  std::string NodeTypeString() const override { return ports_.nodeType; }
  std::string GetNodeName() const override { return UnknownNodeName(ports_.nodeType); }
  OutputPort* FindOutputPort(std::string_view key, const Engine::TypeInfo* expected) override {
    return ports_.FindOutputPort(*this, key, expected);
  }
  std::vector<ExtraInputPort> GatherExtraInputPorts() override { return ports_.extraInputs; }
  std::vector<ExtraOutputPort> GatherExtraOutputPorts() override { return ports_.extraOutputs; }
  std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() override { return ports_.extraTriggers; }
  void SetUnknownNodePorts(std::vector<ExtraInputPort> inputs, std::vector<ExtraOutputPort> outputs,
                           std::vector<ExtraTriggerPort> triggers) override {
    ports_.Store(std::move(inputs), std::move(outputs), std::move(triggers));
  }
  void ParseUnkProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds) override {
    ports_.Parse(*this, stage, properties, delayBinds);
  }
  void CopyExtraNodeInfo(const ScriptNode& source) override;
  void OnExecuted() override;
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override {
    parameter.reset();
    text = "Unknown Action [" + ports_.nodeType + "].";
    return true;
  }

  VESK_FIELDS(UnknownScriptAction, ScriptAction)
  VESK_TYPE_FACTS(UnknownScriptAction) {
    ScriptNodeAttribute attr(std::nullopt, std::nullopt);
    attr.Flags = NodeFlags::IsDynamic;
    facts.attributes.Add(attr);
  }

 private:
  UnknownNodePorts ports_;
};

class UnknownScriptEvent : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(UnknownScriptEvent)
  UnknownScriptEvent() : UnknownScriptEvent(std::string()) {}
  explicit UnknownScriptEvent(std::string typeName);

  const std::string& UnknownType() const { return ports_.nodeType; }
  std::string NodeTypeString() const override { return ports_.nodeType; }
  std::string GetNodeName() const override { return UnknownNodeName(ports_.nodeType); }
  OutputPort* FindOutputPort(std::string_view key, const Engine::TypeInfo* expected) override {
    return ports_.FindOutputPort(*this, key, expected);
  }
  std::vector<ExtraInputPort> GatherExtraInputPorts() override { return ports_.extraInputs; }
  std::vector<ExtraOutputPort> GatherExtraOutputPorts() override { return ports_.extraOutputs; }
  std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() override { return ports_.extraTriggers; }
  void SetUnknownNodePorts(std::vector<ExtraInputPort> inputs, std::vector<ExtraOutputPort> outputs,
                           std::vector<ExtraTriggerPort> triggers) override {
    ports_.Store(std::move(inputs), std::move(outputs), std::move(triggers));
  }
  void ParseUnkProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds) override {
    ports_.Parse(*this, stage, properties, delayBinds);
  }
  void CopyExtraNodeInfo(const ScriptNode& source) override;
  bool EvaluateErrors(FindingText& parameter, FindingText& text) override {
    parameter.reset();
    text = "Unknown Event [" + ports_.nodeType + "].";
    return true;
  }
  // The placeholder cannot know its class's rule, so it keeps every link its lines name.
  bool CanBindTo() const override { return true; }

  VESK_FIELDS(UnknownScriptEvent, ScriptEvent)
  VESK_TYPE_FACTS(UnknownScriptEvent) {
    ScriptNodeAttribute attr(std::nullopt, std::nullopt);
    attr.Flags = NodeFlags::IsDynamic;
    facts.attributes.Add(attr);
  }

 private:
  UnknownNodePorts ports_;
};

}  // namespace VeskScript
