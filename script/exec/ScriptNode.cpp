/*
 * Builds, links, writes and reads back the nodes of a script stage. Reflection lists the marked
 * fields of a node class, and GatherPorts turns them on first use into port lists with key lists
 * beside them, where index i means the same port in both. Lookup, writing, parsing, copying and
 * removal work through those lists, so field names double as the saved keys. Parse reads a text
 * block into a key/value map, has the factory make the node, sets its stage and then fills
 * properties, inputs, outputs and triggers. Links that can't be made yet wait as delayed binds
 * until LateBindings finds their outputs.
 */
#include "script/exec/ScriptNode.h"

#include "script/exec/ScriptActor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/ValueTypes.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptTypeRegister.h"
#include "script/document/ScriptWriter.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptStage.h"
#include "script/exec/ScriptUnknownNodes.h"

namespace VeskScript {

// nearbyint follows the current rounding mode, which by default takes ties to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(float value) { return std::nearbyint(value); }

// ---- member lists ----

const std::vector<ScriptPortCollector::PortField>& ScriptPortCollector::CollectPorts(
    const Engine::TypeInfo& type) {
  // Filled once per class and keyed by the address of its type info. The returned reference stays
  // valid as more classes are added, because an unordered_map doesn't move its elements when it
  // grows.
  static std::unordered_map<const Engine::TypeInfo*, std::vector<PortField>> cache;
  auto it = cache.find(&type);
  if (it != cache.end()) return it->second;
  // The chain from the class up to its topmost base.
  std::vector<const Engine::TypeInfo*> chain;
  // The chain runs from the class to its base, and the loop below walks it backwards, so inherited
  // ports come before the class's own. This order decides port indexes, and CopyTo pairs the ports
  // of two nodes by index.
  for (const Engine::TypeInfo* t = &type; t; t = t->Base()) chain.push_back(t);
  std::vector<PortField> fields;
  auto members = type.Members();
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    for (const Engine::MemberInfo& m : members) {
      // Comparing the declaring class puts a member in the turn of the class that declares it, so
      // an inherited field is listed once and not again for the derived class.
      if (m.declaringType != *c || m.isProperty) continue;
      const auto* port = m.GetAttribute<ScriptPortAttribute>();
      const auto* property = m.GetAttribute<ScriptPropertyAttribute>();
      if (!port && !property) continue;
      fields.push_back({&m, port, property});
    }
  }
  return cache.emplace(&type, std::move(fields)).first->second;
}

// ---- factory ----

namespace {
struct FactoryTable {
  std::unordered_map<const Engine::TypeInfo*, ScriptNodeFactory::Maker> makers;
};
// The table is built at the first call, so a class can be registered during static initialization
// whatever the order of the source files.
FactoryTable& Factories() {
  static FactoryTable table;
  return table;
}
}  // namespace

// The first maker for a class stays; a repeated registration returns before it touches the
// register or starts another collection.
void ScriptNodeFactory::Add(const Engine::TypeInfo& type, Maker maker, bool editorOnly) {
  auto& makers = Factories().makers;
  if (makers.count(&type)) return;
  makers.emplace(&type, maker);
  ScriptTypeRegister::RegisterNodeClass(type, editorOnly);
  // The register reads its node table when it collects; a class added later needs a new collection.
  ScriptTypeRegister::Collect();
}

// Gives null for a class that was not added. Parse then falls back to a placeholder node, and
// CreateCopy returns null.
std::shared_ptr<ScriptNode> ScriptNodeFactory::Create(const Engine::TypeInfo& type) {
  auto& makers = Factories().makers;
  auto it = makers.find(&type);
  return it == makers.end() ? nullptr : it->second();
}

void ScriptNodeFactory::RegisterCoreNodes() {
  // The once flag covers the five classes in the block; RegisterFunctionNodes sits outside it and
  // runs at every call.
  static std::once_flag once;
  std::call_once(once, [] {
    Register<StageEntrypointScriptEvent>();
    Register<UnknownScriptAction>();
    Register<UnknownScriptEvent>();
    Register<StageExitScriptAction>();
    Register<NavigateStageScriptAction>();
  });
  RegisterFunctionNodes();
}

// ---- node properties ----

Engine::Value ScriptNode::NodeProperty::Value() const {
  // A property without a node or member reads as the empty value, which Serialize leaves out.
  if (!node_ || !member_) return {};
  const void* address = member_->Address(node_->NodeRecord());
  // An enum is read through its type's accessor and goes out as a 32-bit integer; other types are
  // boxed straight from the field's memory.
  if (member_->type->IsEnum() && member_->type->enumOps)
    return Engine::Value(static_cast<int32_t>(member_->type->enumOps->get(address)));
  return Engine::Value::FromTyped(address, *member_->type);
}

// Converts straight into the field's memory. It doesn't call SetModified, so a caller who makes a
// user edit has to mark the node itself.
void ScriptNode::NodeProperty::SetValue(const Engine::Value& value) {
  if (!node_ || !member_) return;
  value.ConvertTo(*member_->type, member_->Address(node_->NodeRecord()));
}

// ---- construction ----

ScriptNode::ScriptNode() = default;
ScriptNode::~ScriptNode() = default;

// Takes the flags once, from GatherPorts. Since flagsTaken_ stays set, a dynamicRequested_ raised
// after the first gathering isn't picked up here, so a node must ask for it before its ports are
// first used.
void ScriptNode::ApplyFlagsOnce() {
  if (flagsTaken_) return;
  flagsTaken_ = true;
  nodeFlags_ = ScriptTypeRegister::GetNodeFlags(&NodeClass());
  if (dynamicRequested_) nodeFlags_ = nodeFlags_ | NodeFlags::IsDynamic;
}

// These four forward to the stage. A node without one, before SetStage or after Dispose, counts as
// no editor script and has no library or script.
bool ScriptNode::IsEditorScript() const { return parentStage_ && parentStage_->IsEditorScript(); }
ScriptLibrary* ScriptNode::Library() const { return parentStage_ ? parentStage_->Library() : nullptr; }
Script* ScriptNode::LinkedScript() const { return parentStage_ ? parentStage_->LinkedScript() : nullptr; }
IScriptExecutor* ScriptNode::LinkedExecutor() const { return LinkedScript(); }

// The name is worked out once and kept; CopyTo hands the kept name on to the copy.
const std::string& ScriptNode::NodeName() {
  if (!cachedName_) cachedName_ = GetNodeName();
  return *cachedName_;
}

// A menu path gives its last part: "Flow/Wait Time" shows as "Wait Time". Without one the class
// name loses its suffix and gets a space before each later capital: "PlaySoundStoryAction" becomes
// "PlaySound" and then "Play Sound". A run of capitals is split too, so "UIText" shows as "U I
// Text".
std::string ScriptNode::GetNodeName() const {
  const Engine::TypeInfo& type = NodeClass();
  std::string name;
  if (const auto* attr = type.GetAttribute<ScriptNodeAttribute>(); attr && attr->Path) {
    std::size_t slash = attr->Path->rfind('/');
    name = slash == std::string::npos ? *attr->Path : attr->Path->substr(slash + 1);
  } else {
    name = type.name;
    auto cut = [&](std::string_view suffix) {
      // Cuts at the end of the name only; the length test keeps the subtraction from wrapping on a
      // name shorter than the suffix.
      if (name.size() >= suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    };
    if (dynamic_cast<const ScriptAction*>(this)) cut("StoryAction");
    if (dynamic_cast<const ScriptEvent*>(this)) cut("StoryEvent");
  }
  std::string shown;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (i == 0) {
      shown += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      continue;
    }
    // A name that already has its spaces (a menu path's last part) keeps them single.
    if (std::isupper(static_cast<unsigned char>(c)) && shown.back() != ' ') shown += ' ';
    shown += c;
  }
  return shown;
}

// Gives text such as "path > Play Sound (ID: 12)". It is kept from the first call, with the stage
// and id of that moment, which is why CopyTo clears it on its target after setting a new id.
const std::string& ScriptNode::SourcePath() {
  if (!sourcePath_) {
    std::string stagePath = parentStage_ ? parentStage_->SourcePath() : std::string();
    sourcePath_ = stagePath + " > " + NodeName() + " (ID: " + std::to_string(id_) + ")";
  }
  return *sourcePath_;
}

// The mark alone isn't enough: the debugger must also be standing at this very node.
bool ScriptNode::ActiveBreakpoint() const {
  return hasBreakpoint_ && ScriptDebugger::ActiveBreakpointNode() == this;
}

// ---- ports ----

void ScriptNode::GatherPorts() {
  // The new lists are built in locals, and gathered_ stays false until the end on a first
  // gathering. The hooks that supply extra ports must therefore not call getters such as
  // InputPorts(), which would start GatherPorts again without end.
  ApplyFlagsOnce();
  inputPortExtraCount_ = outputPortExtraCount_ = triggerPortExtraCount_ = 0;
  std::vector<InputPort*> inputs, visibleInputs;
  std::vector<std::string> inputKeys;
  std::vector<OutputPort*> outputs, visibleOutputs;
  std::vector<std::string> outputKeys;
  std::vector<TriggerPort*> triggers, visibleTriggers;
  std::vector<std::string> triggerKeys;
  std::vector<NodeProperty> properties;
  void* record = NodeRecord();
  const bool hideFinished = dynamic_cast<ScriptAction*>(this) && HasFlag(NodeFlags::HideOnFinishedTrigger);
  const bool editor = Engine::Application::isEditor();
  for (const auto& field : ScriptPortCollector::CollectPorts(NodeClass())) {
    const Engine::MemberInfo& m = *field.member;
    if (field.portAttribute) {
      // The field can be of any concrete port type, so the kind is read from an attribute on that
      // type. toBase turns the raw address into the base pointer, which a plain cast from void*
      // would get wrong where the base doesn't lie at the start of the object.
      const auto* kind = m.type->GetAttribute<PortMemberAttribute>();
      void* address = m.Address(record);
      if (!kind || !address) continue;
      const ScriptPortAttribute& attr = *field.portAttribute;
      std::optional<std::string> description = attr.Description;
      switch (kind->kind) {
        case PortKind::Input: {
          auto* port = static_cast<InputPort*>(kind->toBase(address));
          inputs.push_back(port);
          if (attr.IsVisible) visibleInputs.push_back(port);
          inputKeys.push_back(m.name);
          std::optional<Attributes> further;
          // The port attribute itself is one of the member's attributes, so only a count above one
          // means there are others to hand on. They are collected in the editor alone.
          if (editor && m.markings.attributes.All().size() > 1) {
            further.emplace();
            for (const auto& a : m.markings.attributes.All())
              if (!dynamic_cast<const ScriptPortAttribute*>(a.get())) further->push_back(a);
          }
          // The index is the place in the full list, not among the visible ports: the third input
          // gets 2 even when the first is hidden.
          port->SetGathered(this, m.name, attr.Name, description, static_cast<int>(inputs.size()) - 1,
                            std::move(further));
          break;
        }
        case PortKind::Output: {
          auto* port = static_cast<OutputPort*>(kind->toBase(address));
          outputs.push_back(port);
          if (attr.IsVisible) visibleOutputs.push_back(port);
          outputKeys.push_back(m.name);
          port->SetGathered(this, m.name, attr.Name, description, static_cast<int>(outputs.size()) - 1);
          break;
        }
        case PortKind::Trigger: {
          auto* port = static_cast<TriggerPort*>(kind->toBase(address));
          // Hiding affects the visible list and so the node's size. The port stays in the full
          // list and is still written, read and copied.
          bool visible = attr.IsVisible && !(hideFinished && attr.Name == "onFinished");
          triggers.push_back(port);
          triggerKeys.push_back(m.name);
          if (visible) visibleTriggers.push_back(port);
          port->SetGathered(this, m.name, attr.Name, description, static_cast<int>(triggers.size()) - 1);
          break;
        }
      }
    } else if (field.propertyAttribute) {
      const auto& attr = *field.propertyAttribute;
      // This name is the key in the saved text, so changing a custom name or renaming the field
      // cuts the tie to text already written.
      std::string name = attr.CustomName && !attr.CustomName->empty() ? *attr.CustomName : m.name;
      properties.emplace_back(this, &m, std::move(name), attr.DontSerializeWhenValue);
    }
  }
  // Extra ports follow the declared ones, so the extra counts describe the tail of each list. They
  // go into the visible list without a visibility test, and one without a field name gets an empty
  // key.
  if (IsDynamic()) {
    for (auto& extra : GatherExtraInputPorts()) {
      if (!extra.port) continue;
      inputs.push_back(extra.port);
      visibleInputs.push_back(extra.port);
      inputKeys.push_back(extra.fieldName.value_or(""));
      extra.port->SetGathered(this, extra.fieldName.value_or(""), extra.portName, extra.portDescription,
                              static_cast<int>(inputs.size()) - 1, extra.fieldAttributes);
      ++inputPortExtraCount_;
    }
    for (auto& extra : GatherExtraOutputPorts()) {
      if (!extra.port) continue;
      outputs.push_back(extra.port);
      visibleOutputs.push_back(extra.port);
      outputKeys.push_back(extra.fieldName.value_or(""));
      extra.port->SetGathered(this, extra.fieldName.value_or(""), extra.portName, extra.portDescription,
                              static_cast<int>(outputs.size()) - 1);
      ++outputPortExtraCount_;
    }
    for (auto& extra : GatherExtraTriggerPorts()) {
      if (!extra.port) continue;
      triggers.push_back(extra.port);
      visibleTriggers.push_back(extra.port);
      triggerKeys.push_back(extra.fieldName.value_or(""));
      extra.port->SetGathered(this, extra.fieldName.value_or(""), extra.portName, extra.portDescription,
                              static_cast<int>(triggers.size()) - 1);
      ++triggerPortExtraCount_;
    }
  }
  // The lists are replaced together, so that ports and keys keep matching by index. References and
  // pointers into the old lists are invalid from here on.
  inputPorts_ = std::move(inputs);
  visibleInputPorts_ = std::move(visibleInputs);
  inputPortFieldName_ = std::move(inputKeys);
  outputPorts_ = std::move(outputs);
  visibleOutputPorts_ = std::move(visibleOutputs);
  outputPortFieldName_ = std::move(outputKeys);
  triggerPorts_ = std::move(triggers);
  visibleTriggerPorts_ = std::move(visibleTriggers);
  triggerPortFieldName_ = std::move(triggerKeys);
  scriptNodeProperties_ = std::move(properties);
  // Set before the hook, so that OnPortsGathered may use the port getters without gathering again.
  gathered_ = true;
  OnPortsGathered();
}

// This getter and those below gather on first use and return the live list. ResetPorts and Dispose
// change that list, so code that may trigger either while it walks the ports needs its own copy,
// as ParseProperties takes.
const std::vector<InputPort*>& ScriptNode::InputPorts() {
  if (!gathered_) GatherPorts();
  return inputPorts_;
}
const std::vector<OutputPort*>& ScriptNode::OutputPorts() {
  if (!gathered_) GatherPorts();
  return outputPorts_;
}
const std::vector<TriggerPort*>& ScriptNode::TriggerPorts() {
  if (!gathered_) GatherPorts();
  return triggerPorts_;
}
const std::vector<InputPort*>& ScriptNode::VisibleInputPorts() {
  if (!gathered_) GatherPorts();
  return visibleInputPorts_;
}
const std::vector<OutputPort*>& ScriptNode::VisibleOutputPorts() {
  if (!gathered_) GatherPorts();
  return visibleOutputPorts_;
}
const std::vector<TriggerPort*>& ScriptNode::VisibleTriggerPorts() {
  if (!gathered_) GatherPorts();
  return visibleTriggerPorts_;
}
const std::vector<std::string>& ScriptNode::InputPortKeys() {
  if (!gathered_) GatherPorts();
  return inputPortFieldName_;
}
const std::vector<std::string>& ScriptNode::OutputPortKeys() {
  if (!gathered_) GatherPorts();
  return outputPortFieldName_;
}
const std::vector<std::string>& ScriptNode::TriggerPortKeys() {
  if (!gathered_) GatherPorts();
  return triggerPortFieldName_;
}
const std::vector<ScriptNode::NodeProperty>& ScriptNode::Properties() {
  if (!gathered_) GatherPorts();
  return scriptNodeProperties_;
}

// Searches in list order, so the first port wins when keys repeat, as several extra ports with
// empty keys do. InputPortKeys gathers the ports first if needed. The result is null when no key
// matches.
InputPort* ScriptNode::FindInputPort(std::string_view key) {
  const auto& keys = InputPortKeys();
  for (std::size_t i = 0; i < keys.size() && i < inputPorts_.size(); ++i)
    if (keys[i] == key) return inputPorts_[i];
  return nullptr;
}

// The match goes by key alone, without regard to the type.
OutputPort* ScriptNode::FindOutputPort(std::string_view key, const Engine::TypeInfo*) {
  const auto& keys = OutputPortKeys();
  for (std::size_t i = 0; i < keys.size() && i < outputPorts_.size(); ++i)
    if (keys[i] == key) return outputPorts_[i];
  return nullptr;
}

TriggerPort* ScriptNode::FindTriggerPort(std::string_view key) {
  const auto& keys = TriggerPortKeys();
  for (std::size_t i = 0; i < keys.size() && i < triggerPorts_.size(); ++i)
    if (keys[i] == key) return triggerPorts_[i];
  return nullptr;
}

namespace {
void LogFor(const ScriptNode& node, Engine::LogType type, std::string_view text) {
  Engine::Log::WriteFor(node.LoggingName(), type, text);
}

// About the stage's text asset, for blocks read before their node exists.
void LogForStage(const ScriptStage& stage, Engine::LogType type, std::string_view text) {
  // A stage may have no asset; the message then goes out under an empty name.
  auto asset = stage.LoggingObject();
  Engine::Log::WriteFor(asset ? asset->name() : std::string(), type, text);
}
}  // namespace

void ScriptNode::ResetPorts() {
  // Rebuilds the port lists and carries values and links over by key. The old ports are noted and
  // detached, the ports are gathered anew, and each old port is copied into the new one with the
  // same key. What belonged to a vanished key is dropped. Old port objects are still read after
  // GatherPorts, so a node that replaces its extra ports must keep the former ones alive until
  // this method returns.
  std::vector<std::pair<std::string, InputPort*>> oldInputs;
  std::vector<std::pair<std::string, OutputPort*>> oldOutputs;
  std::vector<std::pair<std::string, std::vector<InputPort*>>> keptLinks;
  std::vector<std::pair<std::string, TriggerPort*>> oldTriggers;
  const bool had = gathered_;
  if (had) {
    for (std::size_t i = 0; i < inputPorts_.size(); ++i) {
      oldInputs.emplace_back(inputPortFieldName_[i], inputPorts_[i]);
      inputPorts_[i]->SetParentNode(nullptr);
    }
    for (std::size_t i = 0; i < outputPorts_.size(); ++i) {
      OutputPort* port = outputPorts_[i];
      oldOutputs.emplace_back(outputPortFieldName_[i], port);
      port->SetParentNode(nullptr);
      if (port->LinkCount() > 0) {
        // The links are copied first, because letting go of an input can change the port's own
        // list during the walk.
        std::vector<InputPort*> links = port->Links();
        keptLinks.emplace_back(outputPortFieldName_[i], links);
        // Giving an input its own default again takes it off this output while keeping that value;
        // the link is put back below if the key survives.
        for (InputPort* input : links) input->SetDefaultValue(input->GetDefaultValue());
      }
    }
    for (std::size_t i = 0; i < triggerPorts_.size(); ++i) {
      oldTriggers.emplace_back(triggerPortFieldName_[i], triggerPorts_[i]);
      triggerPorts_[i]->SetParentNode(nullptr);
    }
  }
  // The size goes stale with the ports, since it depends on the number of visible rows. Without
  // this CalculateBounds would keep the old one.
  gathered_ = false;
  hasSize_ = false;
  GatherPorts();
  CalculateBounds();
  if (had) {
    ScriptStage* stage = parentStage_;
    for (std::size_t i = 0; i < inputPorts_.size(); ++i)
      for (auto& [key, old] : oldInputs)
        if (key == inputPortFieldName_[i]) {
          // A declared port is usually the same object before and after and needs no copy. A
          // replaced port is copied only when the node has a stage, because CopyTo needs one.
          if (old != inputPorts_[i] && stage) old->CopyTo(*stage, *this, *inputPorts_[i]);
          break;
        }
    for (std::size_t i = 0; i < outputPorts_.size(); ++i) {
      for (auto& [key, old] : oldOutputs)
        if (key == outputPortFieldName_[i]) {
          if (old != outputPorts_[i] && stage) old->CopyTo(*stage, *outputPorts_[i]);
          break;
        }
      // Links were dropped above even where the port object stayed the same, so they are restored
      // by key in both cases.
      for (auto& [key, links] : keptLinks)
        if (key == outputPortFieldName_[i])
          for (InputPort* input : links) input->SetBoundPort(outputPorts_[i]);
    }
    for (std::size_t i = 0; i < triggerPorts_.size(); ++i)
      for (auto& [key, old] : oldTriggers)
        if (key == triggerPortFieldName_[i]) {
          if (old != triggerPorts_[i] && stage) old->CopyTo(*stage, *triggerPorts_[i]);
          break;
        }
  }
  // Delayed binds point at input ports that may just have been replaced, so each is looked up
  // again by field name. The index moves on only when nothing was erased; otherwise the next bind
  // has slid into the same place.
  for (std::size_t i = 0; i < delayedOutputBinds_.size();) {
    auto& bind = delayedOutputBinds_[i];
    InputPort* found = bind.port ? FindInputPort(bind.port->FieldName()) : nullptr;
    if (!found) {
      LogFor(*this, Engine::LogType::Log,
             "Removing delayed output bind due to not finding input port after ResetPorts on node.");
      delayedOutputBinds_.erase(delayedOutputBinds_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    bind.port = found;
    ++i;
  }
}

void ScriptNode::ResetOutputPortValues() {
  if (!gathered_) GatherPorts();
  if (!gathered_) return;
  // Values are cleared port by port; links and bound variables are not touched by this loop.
  for (OutputPort* port : outputPorts_) port->ResetValue();
}

// ---- lifecycle ----

void ScriptNode::Initialize(bool stageLevel) {
  (stageLevel ? isStageInitialized_ : isScriptInitialized_) = true;
  // The flag is set before the hook runs, so code called from OnInit already sees the node as
  // initialized. Stage and script level have separate flags.
  OnInit(stageLevel);
}

void ScriptNode::Deinitialize(bool stageLevel) {
  (stageLevel ? isStageInitialized_ : isScriptInitialized_) = false;
  // The flag is cleared first here too, so OnDeinit runs on a node that no longer counts as
  // initialized at that level.
  OnDeinit(stageLevel);
}

// Ports are reset at stage level alone; the end of the script level leaves trigger state and
// output values as they are.
void ScriptNode::OnDeinit(bool stageLevel) {
  if (!stageLevel) return;
  if (gathered_)
    for (TriggerPort* port : triggerPorts_) port->Reset(true);
  ResetOutputPortValues();
}

// ---- geometry ----

void ScriptNode::SetPosition(Engine::Vector2 position) {
  // Positions are kept as whole numbers: (2.5, 3.5) is stored as (2, 4). The bounds are updated
  // before SetModified, so whatever reacts to the change sees the new place.
  position_ = Engine::Vector2{RoundHalfEven(position.x), RoundHalfEven(position.y)};
  CalculateBounds();
  SetModified();
}

void ScriptNode::CalculateSize() {
  if (!gathered_) GatherPorts();
  // Inputs take one side, while triggers and outputs share the other, and an empty node still gets
  // one row. Two inputs, one trigger and two outputs need max(2, 1 + 2, 1) = 3 rows.
  std::size_t rows = std::max<std::size_t>(
      {visibleInputPorts_.size(), visibleTriggerPorts_.size() + visibleOutputPorts_.size(), 1});
  // The name asks for 7 units per byte plus 16, so the ten letters of "Play Sound" give 86, unless
  // NodeWidth() is larger.
  float width = std::max(static_cast<float>(NodeName().size()) * 7 + 16, NodeWidth());
  float height = static_cast<float>(rows) * HeightPerPort + BaseHeight;
  // A whole odd size grows by one, so 87 becomes 88 and 86 stays. Half of it is then a whole
  // number too, which keeps the edges in CalculateBounds on whole coordinates.
  auto even = [](float v) {
    if (std::fabs(std::fmod(v, 2.0f)) > 1e-4f) v += 1;
    return std::ceil(v);
  };
  size_ = Engine::Vector2{even(width), even(height)};
  hasSize_ = true;
}

Engine::Vector2 ScriptNode::Size() {
  if (!hasSize_) CalculateSize();
  return size_;
}

void ScriptNode::CalculateBounds() {
  if (!hasSize_) CalculateSize();
  // The position is the centre of the node, not its corner: at (10, 20) with size (86, 40) the
  // rectangle starts at (-33, 0). Code that changes the position or size must call this again.
  bounds_ = Engine::Rect(position_.x - size_.x / 2, position_.y - size_.y / 2, size_.x, size_.y);
}

// ---- modification and scene marks ----

void ScriptNode::SetModified() {
  // The stage is told once, when the mark first goes up in the editor outside play; OnModified
  // runs on every call unless the node is being disposed. Parse, CopyTo and OnLibraryReimport use
  // this by raising isModified_ beforehand, so that their changes don't mark the stage.
  if (isDisposing_) return;
  if (Engine::Application::isEditor() && !ScriptDebugger::IsPlaying() && !isModified_ &&
      !ignoreModifications_) {
    isModified_ = true;
    if (parentStage_) parentStage_->SetModified();
  }
  OnModified();
}

// The early return keeps a node from telling its stage more than once while the mark stands.
void ScriptNode::SetHasSceneConnections() {
  if (hasSceneConnections_) return;
  hasSceneConnections_ = true;
  if (parentStage_) parentStage_->SetHasSceneConnections();
}

// Recounts from the inputs. The stage is asked to refresh rather than simply told the new answer,
// since other nodes may still hold scene references.
void ScriptNode::RefreshHasSceneConnections() {
  bool before = hasSceneConnections_;
  bool now = false;
  for (InputPort* port : InputPorts()) now = now || port->IsSceneRef();
  hasSceneConnections_ = now;
  if (before != now && parentStage_) parentStage_->RefreshHasSceneConnections();
}

// Id 0 means none given. The counter holds the last id handed out, so a counter at 7 moves to 8
// and the node gets 8. A node that already has an id keeps it.
void ScriptNode::CheckIDs() {
  if (id_ != 0 || !parentStage_) return;
  uint64_t next = parentStage_->NodeIdCounter() + 1;
  parentStage_->SetNodeIdCounter(next);
  id_ = next;
}

std::string ScriptNode::GetEnumString(const Engine::Value& value) const {
  return ScriptUtility::GetValueString(value);
}

// Compares library pointers, so a node without a stage, whose library is null, differs from a
// variable that has one.
bool ScriptNode::IsDifferentLibrary(const IScriptVariable& variable) const {
  return Library() != variable.Library();
}

bool ScriptNode::IsDifferentLibrary(const ScriptFunction& function) const {
  return Library() != function.Library();
}

std::shared_ptr<Engine::TextAsset> ScriptNode::LoggingObject() const {
  return parentStage_ ? parentStage_->LoggingObject() : nullptr;
}

std::string ScriptNode::LoggingName() const {
  auto asset = LoggingObject();
  return asset ? asset->name() : std::string();
}

void ScriptNode::LogError(const std::string& message) {
  auto* action = dynamic_cast<ScriptAction*>(this);
  // For an action the call stack is added on the lines below the message; other nodes have none to
  // show.
  std::string text = action ? message + "\n" + action->Callstack().ToString() : message;
  LogFor(*this, Engine::LogType::Error, text);
  if (ScriptDebugger::BreakOnError() && Engine::Application::isEditor()) {
    // ActiveBreakpoint needs this mark as well as the debugger's current node, so it is raised
    // before the debugger is entered. It isn't taken down again here.
    hasBreakpoint_ = true;
    ScriptDebugger::OnEnterBreakpoint(this, action ? &action->Callstack() : nullptr, nullptr);
  }
}

void ScriptNode::LogWarning(const std::string& message) {
  auto* action = dynamic_cast<ScriptAction*>(this);
  LogFor(*this, Engine::LogType::Warning, action ? message + "\n" + action->Callstack().ToString() : message);
}

// ---- late links ----

void ScriptNode::AddLateBinding(InputPort* port, std::string connectionText) {
  // Both checks come before the bind is stored, because LateBindings later reads the port's type
  // without testing the pointer.
  if (!port) throw Engine::ArgumentException("The input port cannot be null.", "inputPort");
  if (!port->ParentNode())
    throw Engine::ArgumentException("The input port does not have a parent node.", "inputPort");
  delayedOutputBinds_.push_back({port, std::move(connectionText)});
}

// Resolves waiting input links, then those of the triggers. Without an id map the stored texts are
// used as they stand; with one, old ids are first exchanged for new ones. Binds whose output isn't
// found stay in the list, so a later call can try again.
void ScriptNode::LateBindings(const std::vector<std::pair<uint64_t, uint64_t>>* idMap, bool ignoreTriggers) {
  if (!delayedOutputBinds_.empty()) {
    std::vector<bool> resolved(delayedOutputBinds_.size(), false);
    for (std::size_t i = 0; i < delayedOutputBinds_.size(); ++i) {
      auto& bind = delayedOutputBinds_[i];
      if (idMap) {
        uint64_t id = 0;
        std::optional<std::string> key;
        if (!ScriptUtility::ParseConnectionString(bind.connection, id, key) || !key) {
          LogFor(*this, Engine::LogType::Error, "Failed to parse connection string: " + bind.connection);
          continue;
        }
        // With the pair (5, 9) in the map, a bind to key K of node 5 becomes one to key K of node
        // 9. An id not in the map leaves the bind waiting. The text is rewritten in place, so
        // after this change a second pass with the same map would look up 9.
        auto it = std::find_if(idMap->begin(), idMap->end(), [id](const auto& p) { return p.first == id; });
        if (it == idMap->end()) continue;
        bind.connection = ScriptUtility::GetConnectionString(it->second, *key);
      }
      OutputPort* output =
          parentStage_ ? parentStage_->FindOutputPort(bind.connection, &bind.port->InputType()) : nullptr;
      if (!output) continue;
      // Restoring a saved link is no edit, so the owner is kept from marking its stage. The switch
      // goes back only if it was off before, which leaves a caller's own setting alone.
      ScriptNode* owner = bind.port->ParentNode();
      bool restore = owner && !owner->ignoreModifications_;
      if (restore) owner->ignoreModifications_ = true;
      bind.port->SetBoundPort(output);
      if (restore) owner->ignoreModifications_ = false;
      resolved[i] = true;
    }
    // Erasing from the back keeps the lower indexes in step with resolved.
    for (std::size_t i = delayedOutputBinds_.size(); i-- > 0;)
      if (resolved[i])
        delayedOutputBinds_.erase(delayedOutputBinds_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!ignoreTriggers)
    for (TriggerPort* port : TriggerPorts()) port->LateBindings(idMap);
}

// ---- writing ----

void ScriptNode::Serialize(ScriptWriter& writer, bool unsetModified) {
  // Writes the node as a block of key lines that ParseProperties can read. The last argument of
  // each write says whether another line follows, which is true for all but the position.
  if (!gathered_) GatherPorts();
  ScriptLibrary* library = Library();
  writer.SetScope(library);
  writer.WriteLine("{");
  writer.WriteProperty("id", id_, true);
  writer.WriteProperty("type", NodeTypeString(), true);
  for (auto& [key, value] : GetExtraSerializedProperties()) writer.WritePropertyRaw(key, value, true);
  for (const NodeProperty& property : scriptNodeProperties_) {
    Engine::Value value = property.Value();
    // A value left out here isn't set on reading either, so the field then keeps what the
    // constructor gave it.
    if (value.IsNull() || !property.ShouldSerialize(value)) continue;
    writer.WriteProperty(property.Name(), value, true);
  }
  for (std::size_t i = 0; i < inputPorts_.size() && i < inputPortFieldName_.size(); ++i) {
    InputPort& port = *inputPorts_[i];
    const std::string& key = inputPortFieldName_[i];
    // One source is written per input, and the order decides which: a bound variable, then a link,
    // then the port's own value. A port without any of these writes no line.
    if (auto variable = port.GetBoundVariable()) {
      writer.WriteProperty(key, *variable, true);
    } else if (OutputPort* output = port.GetBoundPort()) {
      writer.WritePropertyRaw(key, "[OUT:" + output->ConnectString() + "]", true);
    } else if (port.AllowDefaultValue()) {
      const Engine::TypeInfo& type = port.InputType();
      // For an object or dynamic port the declared type doesn't tell what the value is, so the
      // value is written in boxed form. Other ports write the plain value, which is read back by
      // the port's type.
      bool typed = type.kind == Engine::TypeKind::Object || port.IsDynamic();
      if (port.IsSceneRef()) {
        // The reference is announced before the line and withdrawn right after, so it doesn't
        // carry over to the next property.
        writer.SetNextSceneReference(port.SceneRefGuid());
        writer.WritePropertyRaw(key, ScriptUtility::SerializeSceneReference(port.SceneRefGuid()), true);
        writer.UnsetNextSceneReference();
      } else if (typed) {
        if (auto text = ScriptUtility::SerializeBoxedValue(port.GetDefaultValue(), library))
          writer.WritePropertyRaw(key, *text, true);
      } else {
        Engine::Value value = port.GetDefaultValue();
        if (!value.IsNull()) writer.WriteProperty(key, value, true);
      }
    }
  }
  // Outputs save nothing but a bound variable. Links are saved on the input side, and computed
  // values aren't kept.
  for (std::size_t i = 0; i < outputPorts_.size() && i < outputPortFieldName_.size(); ++i)
    if (auto variable = outputPorts_[i]->GetBoundVariable())
      writer.WriteProperty(outputPortFieldName_[i], *variable, true);
  for (std::size_t i = 0; i < triggerPorts_.size() && i < triggerPortFieldName_.size(); ++i) {
    // An extra trigger port given no key has no line it could be read back from.
    if (triggerPortFieldName_[i].empty()) continue;
    writer.WriteProperty(triggerPortFieldName_[i], triggerPorts_[i]->ToString(), true);
  }
  if (comment_ && !comment_->empty()) writer.WriteProperty("comment", *comment_, true);
  // The position is written for every node, which makes it a dependable last line without a
  // separator.
  writer.WriteProperty("position", position_, false);
  writer.WriteLine("}");
  writer.SetScope(nullptr);
  // A caller who writes the text for another purpose than saving passes false, and the node still
  // counts as changed.
  if (unsetModified) isModified_ = false;
}

// ---- reading ----

namespace {
// White space trimmed at both ends; plain ASCII is trimmed here, other text by the Unicode rule.
std::string_view TrimValue(std::string_view text) {
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // With ASCII space gone, Unicode space can remain only where an edge byte is 0x80 or above, so
  // the slower trim is left for those cases.
  if (!text.empty() &&
      (static_cast<unsigned char>(text.front()) >= 0x80 || static_cast<unsigned char>(text.back()) >= 0x80))
    return Engine::Strings::Trim(text);
  return text;
}
}  // namespace

// Takes one property from each line. In "id": 12, the key lies between the first two quotes, the
// value starts after the colon and ends before the last comma, giving id and 12. Lines without two
// quotes and a colon after them, such as a lone brace, are passed over.
NodePropertyMap ScriptNode::ReadProperties(ScriptStage& stage, const std::vector<std::string>& lines) {
  NodePropertyMap map;
  for (const std::string& line : lines) {
    std::size_t a = line.find('"');
    if (a == std::string::npos) continue;
    std::size_t b = line.find('"', a + 1);
    if (b == std::string::npos) continue;
    std::size_t c = line.find(':', b + 1);
    if (c == std::string::npos) continue;
    std::size_t d = line.rfind(',');
    // The last comma ends the value only if it lies after the colon and no quote follows it. In
    // "comment": "a, b" a quote does follow, so the comma belongs to the text and the value runs
    // to the end of the line.
    if (d == std::string::npos || d < c || line.find('"', d) != std::string::npos) d = line.size();
    std::string key = line.substr(a + 1, b - a - 1);
    std::string_view value = TrimValue(std::string_view(line).substr(c + 1, d - c - 1));
    // A key with an empty value is treated like a key that isn't there.
    if (value.empty()) continue;
    // The first value of a repeated key is kept. The search is linear, which stays affordable
    // because Parse limits the number of lines first.
    bool taken = std::any_of(map.begin(), map.end(), [&](const auto& p) { return p.first == key; });
    if (taken) {
      LogForStage(stage, Engine::LogType::Error,
                  "Two properties in the script node with the same key: " + key);
      continue;
    }
    map.emplace_back(std::move(key), std::string(value));
  }
  (void)stage;
  return map;
}

namespace {
// Null means the key was absent; empty values don't get into the map. The pointer is valid while
// the map is unchanged.
const std::string* Lookup(const NodePropertyMap& map, std::string_view key) {
  for (const auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}
}  // namespace

std::shared_ptr<ScriptNode> ScriptNode::Parse(ScriptStage& stage, std::string_view text, bool delayBinds) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = FindLineBreak(text, start);
    // Breaks that follow one another give no empty line. Brace lines are kept here, and
    // ReadProperties drops them for want of quotes.
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return Parse(stage, lines, delayBinds);
}

std::shared_ptr<ScriptNode> ScriptNode::Parse(ScriptStage& stage, ScriptLineReader& reader, bool delayBinds) {
  std::vector<std::string> lines;
  std::string_view line;
  // Consumes the block's closing line as well, so the reader then stands at the next block. At
  // most MaxBlockLines + 1 lines are stored: the extra one is what makes the list form see that
  // the bound was passed.
  while (reader.ReadLine(line)) {
    if ((!line.empty() && line[0] == '}') || line == "</stage>") break;
    if (line.empty() || line[0] == '{') continue;
    // Past the bound the list form refuses the block; reading on only finds its end.
    if (lines.size() <= ScriptLimits::MaxBlockLines) lines.emplace_back(line);
  }
  return Parse(stage, lines, delayBinds);
}

std::shared_ptr<ScriptNode> ScriptNode::Parse(ScriptStage& stage, const std::vector<std::string>& lines,
                                              bool delayBinds) {
  // Checked before the properties are read, since the search for repeated keys grows with the
  // square of the number of lines.
  if (lines.size() > ScriptLimits::MaxBlockLines) {
    LogForStage(stage, Engine::LogType::Error,
                "A script node block has more lines than the script limit (MaxBlockLines); it is skipped.");
    return nullptr;
  }
  NodePropertyMap map = ReadProperties(stage, lines);
  const std::string* typeText = Lookup(map, "type");
  if (!typeText) {
    LogForStage(stage, Engine::LogType::Error, "Failed to parse type from script node!");
    return nullptr;
  }
  // Drops the first and last character, which are the quotes the value was written with: "Wait" in
  // quotes becomes the bare name. Text shorter than two characters gives an empty name.
  std::string typeName = typeText->size() >= 2 ? typeText->substr(1, typeText->size() - 2) : std::string();
  const auto* nodeType = ScriptTypeRegister::FindNodeType(typeName, stage.IsEditorScript());
  std::shared_ptr<ScriptNode> node = nodeType ? ScriptNodeFactory::Create(*nodeType->type) : nullptr;
  if (!node) {
    LogForStage(stage, Engine::LogType::Error, "Failed to find script node type from type name: " + typeName);
    // A name the writer would have to escape could not be read back the same: no placeholder.
    if (typeName.find_first_of("\"\\\r\n") != std::string::npos) return nullptr;
    // The placeholder receives the whole property map, not just the type name.
    return ParseUnknownNode(typeName, stage, map, delayBinds);
  }
  // A class without the node attribute has no such limits and is accepted in stages and functions
  // alike.
  if (const auto* attr = nodeType->nodeAttr) {
    if (stage.IsInsideFunction() && !attr->AllowInFunctions) {
      LogForStage(stage, Engine::LogType::Log,
                  "Ignoring ScriptNode because it's disallowed inside function: " + nodeType->type->fullName);
      return nullptr;
    }
    if (!stage.IsInsideFunction() && !attr->AllowInStages) {
      LogForStage(stage, Engine::LogType::Log,
                  "Ignoring ScriptNode because it's disallowed inside stage: " + nodeType->type->fullName);
      return nullptr;
    }
  }
  // Raised before the stage is set, so that filling in the saved values doesn't mark the stage as
  // changed. It is lowered again once the node is complete.
  node->isModified_ = true;
  node->SetStage(&stage);
  // Targets are separated by commas, so n commas mean n + 1 targets and "at least the limit" in
  // commas is "over the limit" in targets: with a limit of 4, four commas are five targets. The
  // test runs before any port is read, so no links have been made yet.
  for (const std::string& key : node->TriggerPortKeys()) {
    const std::string* value = Lookup(map, key);
    if (value && static_cast<std::size_t>(std::count(value->begin(), value->end(), ',')) >=
                     ScriptLimits::MaxPortTargets) {
      LogForStage(stage, Engine::LogType::Error,
                  "A trigger port has more targets than the script limit (MaxPortTargets); the node block is "
                  "skipped.");
      // The node already has its stage and its gathered ports by now, so it is taken apart
      // properly rather than just dropped.
      node->Dispose();
      return nullptr;
    }
  }
  node->ParseProperties(stage, map, delayBinds);
  node->isModified_ = false;
  return node;
}

Engine::Value ScriptNode::ParseValue(ScriptStage& stage, std::string_view propertyName, std::string_view text,
                                     const Engine::TypeInfo& type, bool allowEditorTypes, bool delayBinds) {
  return ScriptUtility::ParseValue(this, stage.Library(), propertyName, text, &type, allowEditorTypes,
                                   delayBinds);
}

void ScriptNode::ParseProperties(ScriptStage& stage, const NodePropertyMap& map, bool delayBinds) {
  // Properties are read before ports, because a dynamic node may shape its extra ports from them.
  // Later steps look up the same map by key, so the order of lines in the text doesn't matter.
  if (!gathered_) GatherPorts();
  hasSceneConnections_ = false;
  const bool editorTypes = stage.IsEditorScript();
  const std::string* idText = Lookup(map, "id");
  // A missing or unreadable id becomes 0, which CheckIDs takes as the sign to hand out a new one.
  id_ = idText ? Engine::TryParseUInt64(*idText).value_or(0) : 0;
  if (const std::string* positionText = Lookup(map, "position")) {
    Engine::Value value = ParseValue(stage, "position", *positionText, Engine::TypeOf<Engine::Vector2>(),
                                     editorTypes, delayBinds);
    if (const auto* v = value.As<Engine::Vector2>()) {
      // Written straight to the field with the same rounding as SetPosition, but without its
      // SetModified call; the bounds follow once at the end.
      position_ = Engine::Vector2{RoundHalfEven(v->x), RoundHalfEven(v->y)};
    } else {
      position_ = Engine::Vector2{0, 0};
      LogForStage(stage, Engine::LogType::Warning, "Position on script node was invalid: " + *positionText);
    }
  } else {
    position_ = Engine::Vector2{0, 0};
    LogForStage(stage, Engine::LogType::Warning, "Unable to find position on script node.");
  }
  if (const std::string* commentText = Lookup(map, "comment")) {
    Engine::Value value =
        ParseValue(stage, "comment", *commentText, Engine::TypeOf<std::string>(), editorTypes, delayBinds);
    if (const std::string* s = value.AsString()) comment_ = *s;
  }
  for (NodeProperty& property : scriptNodeProperties_) {
    if (const std::string* text = Lookup(map, property.Name())) {
      Engine::Value value =
          ParseValue(stage, property.Name(), *text, property.PropertyType(), editorTypes, delayBinds);
      // Text that yields no value leaves the field at its present value.
      if (!value.IsNull()) property.SetValue(value);
    }
  }
  // Copies are taken because setting a value can make a dynamic node rebuild its lists, which
  // would break a walk over the members.
  std::vector<InputPort*> before = inputPorts_;
  std::vector<std::string> beforeKeys = inputPortFieldName_;
  for (std::size_t i = 0; i < before.size(); ++i)
    ParseInputPort(stage, *before[i], beforeKeys[i], map, delayBinds);
  if (IsDynamic()) {
    // The values just read may call for other ports, and this hook gives the node the chance to
    // rebuild them. The loop then reads only ports that are new or replaced: with A and B before
    // and A, B and C now, just C is read.
    OnModified();
    const auto& now = InputPorts();
    for (std::size_t i = 0; i < now.size(); ++i)
      if (i >= before.size() || now[i] != before[i])
        ParseInputPort(stage, *now[i], inputPortFieldName_[i], map, delayBinds);
  }
  for (std::size_t i = 0; i < outputPorts_.size(); ++i) {
    const std::string* text = Lookup(map, outputPortFieldName_[i]);
    if (!text) continue;
    OutputPort& port = *outputPorts_[i];
    Engine::Value value =
        ParseValue(stage, outputPortFieldName_[i], *text, port.OutputType(), editorTypes, delayBinds);
    // An output can be bound to nothing but a variable, so other values are reported and ignored,
    // and the rest of the node is still read.
    auto variable = UnboxReference<IScriptVariable>(value);
    if (!variable) {
      LogForStage(stage, Engine::LogType::Warning,
                  "Unable to bind non-variable to output port [" + port.DisplayName() + "]: " + *text);
    } else if (!port.SetBoundVariable(variable)) {
      LogForStage(stage, Engine::LogType::Warning,
                  "Unable to bind variable on output port: " + port.DisplayName());
    }
  }
  for (std::size_t i = 0; i < triggerPorts_.size(); ++i) {
    const std::string* text = Lookup(map, triggerPortFieldName_[i]);
    if (!text) continue;
    // Takes off the enclosing first and last character before the port reads its targets; a
    // shorter text is passed on as empty.
    std::string_view inner =
        text->size() >= 2 ? std::string_view(*text).substr(1, text->size() - 2) : std::string_view();
    triggerPorts_[i]->Parse(stage, inner, delayBinds);
  }
  CalculateBounds();
}

void ScriptNode::ParseInputPort(ScriptStage& stage, InputPort& port, const std::string& key,
                                const NodePropertyMap& map, bool delayBinds) {
  // A port that came with a rebuilt list may have no parent yet, and the links made below depend
  // on it.
  if (!port.ParentNode()) port.SetParentNode(this);
  const std::string* text = Lookup(map, key);
  if (!text) return;
  Engine::Value value = ParseValue(stage, key, *text, port.InputType(), stage.IsEditorScript(), delayBinds);
  if (value.IsNull()) return;
  // A port whose own type is a variable takes the variable itself as its value, at the end of this
  // method. On other ports the variable is bound, so that the port reads through it.
  const bool variablePort = port.InputType().IsAssignableTo(Engine::TypeOf<IScriptVariable>());
  if (auto variable = UnboxReference<IScriptVariable>(value); variable && !variablePort) {
    if (!port.SetBoundVariable(variable))
      LogForStage(stage, Engine::LogType::Warning,
                  "Unable to bind variable on input port: " + port.DisplayName());
    return;
  }
  if (auto output = UnboxReference<OutputPort>(value)) {
    // When the port doesn't accept the output now, the link is kept as text and tried again by
    // LateBindings instead of being lost.
    if (!port.SetBoundPort(output.get())) delayedOutputBinds_.push_back({&port, output->ConnectString()});
    return;
  }
  // The output could not be resolved while parsing, so its text waits in the list for
  // LateBindings.
  if (auto bind = UnboxReference<DelayedOutputBind>(value)) {
    delayedOutputBinds_.push_back({&port, bind->outputConnectStr});
    return;
  }
  if (auto ref = UnboxReference<SceneRef>(value)) {
    // The id is stored along with the object, since Serialize writes scene references by their id.
    port.SetSceneReference(ref->guid);
    port.SetDefaultValue(ref->obj);
    hasSceneConnections_ = true;
    return;
  }
  // An old scene reference has to go first: Serialize tests for one before it looks at the plain
  // value and would write the reference instead.
  port.RemoveSceneReference();
  port.SetDefaultValue(value);
}

// ---- copying, disposal, reactions ----

std::shared_ptr<ScriptNode> ScriptNode::CreateCopy(ScriptStage& stage) {
  // The copy gets the same id as its source, and CheckIDs won't replace an id that isn't 0. A
  // caller who puts the copy beside the original has to give it a new one.
  std::shared_ptr<ScriptNode> copy = ScriptNodeFactory::Create(NodeClass());
  if (!copy) return nullptr;
  copy->SetStage(&stage);
  CopyTo(stage, *copy, true, true);
  return copy;
}

void ScriptNode::CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) {
  // Keeps the copying from marking the target's stage, as in Parse. The mark is lowered at the
  // end, even if the target had changes of its own before.
  node.isModified_ = true;
  if (copyInfo) {
    node.id_ = id_;
    node.position_ = position_;
    node.hasSize_ = hasSize_;
    node.size_ = size_;
    node.bounds_ = bounds_;
    node.cachedName_ = cachedName_;
    node.comment_ = comment_;
    node.hasSceneConnections_ = hasSceneConnections_;
    node.hasBreakpoint_ = hasBreakpoint_;
    node.sourcePath_.reset();
    // Runs before the target's ports are looked up below, so extra ports that depend on this
    // information can already be gathered from it.
    node.CopyExtraNodeInfo(*this);
    node.delayedOutputBinds_.clear();
    for (const auto& bind : delayedOutputBinds_) {
      // The source's binds point at the source's ports, so each is moved to the target's port of
      // the same field name. One without a counterpart is reported and left out.
      InputPort* port = node.FindInputPort(bind.port->FieldName());
      if (!port) {
        Engine::Log::Error("[VeskScript] Failed to copy over delayed output bind. The input [" +
                           bind.port->FieldName() + "] could not be found.");
        continue;
      }
      node.delayedOutputBinds_.push_back({port, bind.connection});
    }
  }
  if (copyPorts) {
    const auto& sourceInputs = InputPorts();
    // Held by value, because the target may rebuild its ports further down and this list is
    // compared with the new one. Pairing by index relies on both nodes listing their ports in the
    // same order.
    std::vector<InputPort*> targetInputs = node.InputPorts();
    for (std::size_t i = 0; i < sourceInputs.size() && i < targetInputs.size(); ++i) {
      if (!targetInputs[i]->ParentNode()) targetInputs[i]->SetParentNode(&node);
      sourceInputs[i]->CopyTo(stage, node, *targetInputs[i]);
    }
    // The values just copied can change which ports a dynamic target has. After it had its chance
    // to rebuild, only ports that differ from the first pass are filled, so finished ones aren't
    // copied twice.
    if (node.IsDynamic()) {
      node.OnModified();
      const auto& now = node.InputPorts();
      for (std::size_t i = 0; i < sourceInputs.size() && i < now.size(); ++i) {
        if (i < targetInputs.size() && now[i] == targetInputs[i]) continue;
        if (!now[i]->ParentNode()) now[i]->SetParentNode(&node);
        sourceInputs[i]->CopyTo(stage, node, *now[i]);
      }
    }
    const auto& sourceOutputs = OutputPorts();
    const auto& targetOutputs = node.OutputPorts();
    for (std::size_t i = 0; i < sourceOutputs.size() && i < targetOutputs.size(); ++i) {
      if (!targetOutputs[i]->ParentNode()) targetOutputs[i]->SetParentNode(&node);
      sourceOutputs[i]->CopyTo(stage, *targetOutputs[i]);
    }
    const auto& sourceTriggers = TriggerPorts();
    const auto& targetTriggers = node.TriggerPorts();
    for (std::size_t i = 0; i < sourceTriggers.size() && i < targetTriggers.size(); ++i) {
      if (!targetTriggers[i]->ParentNode()) targetTriggers[i]->SetParentNode(&node);
      sourceTriggers[i]->CopyTo(stage, *targetTriggers[i]);
    }
  }
  // Worked out afresh, because the size taken over from the source may not fit the ports the
  // target ended up with.
  node.CalculateSize();
  node.CalculateBounds();
  node.isModified_ = false;
}

void ScriptNode::Dispose() {
  // Raised first, so that SetModified does nothing while the ports are taken apart. OnDisposing
  // still finds the ports and the stage in place.
  isDisposing_ = true;
  OnDisposing();
  if (gathered_) {
    const bool editor = Engine::Application::isEditor();
    for (InputPort* port : inputPorts_) {
      if (editor) port->RemoveSceneReference();
      // A port holding its own value lets go of it only when that is an object reference; numbers,
      // enums and other value types hold nothing that needs releasing.
      if (port->HasDefaultValue()) {
        const Engine::TypeInfo& type = port->InputType();
        if (port->InputTypeCode() == Engine::TypeCode::Object && !type.IsEnum() && !type.valueType)
          port->SetDefaultZeroNull();
      } else {
        // A bound or linked port lets go of its source, so no output keeps a link to it.
        port->ResetPort();
      }
      port->SetParentNode(nullptr);
    }
    for (OutputPort* port : outputPorts_) {
      port->ResetValue();
      port->ResetInternals();
      // Inputs of other nodes linked here drop the link before this port goes away.
      std::vector<InputPort*> links = port->Links();
      for (InputPort* input : links) input->SetDefaultValue(input->GetDefaultValue());
      port->SetParentNode(nullptr);
    }
    for (TriggerPort* port : triggerPorts_) {
      // Clears the targets, so this node no longer points at the actions it would have started.
      port->ClearActions();
      port->SetParentNode(nullptr);
    }
  }
  parentStage_ = nullptr;
  inputPorts_.clear();
  outputPorts_.clear();
  triggerPorts_.clear();
  inputPortFieldName_.clear();
  outputPortFieldName_.clear();
  triggerPortFieldName_.clear();
  gathered_ = false;
  for (NodeProperty& property : scriptNodeProperties_) property.Dispose();
  scriptNodeProperties_.clear();
  delayedOutputBinds_.clear();
}

// Called on a node that stays while another leaves. An input fed by the removed node falls to zero
// or null, and triggers drop it as a target, which only an action can be.
void ScriptNode::OnNodeRemoved(ScriptNode& removed) {
  for (InputPort* port : InputPorts()) {
    OutputPort* linked = port->GetBoundPort();
    if (linked && linked->ParentNode() == &removed) port->SetDefaultZeroNull();
  }
  if (auto* action = dynamic_cast<ScriptAction*>(&removed))
    for (TriggerPort* port : TriggerPorts()) port->RemoveAction(action);
}

void ScriptNode::OnActorRemoved(const ScriptActor& actor) {
  // Type infos are compared by address, so only ports declared as exactly this type are looked at.
  // The actor is matched by identity, not by name.
  const Engine::TypeInfo& actorType = Engine::TypeOf<ScriptActor>();
  for (InputPort* port : InputPorts())
    if (port->HasDefaultValue() && &port->InputType() == &actorType &&
        UnboxReference<ScriptActor>(port->GetDefaultValue()).get() == &actor)
      port->SetDefaultZeroNull();
}

void ScriptNode::OnFunctionRemoved(ScriptFunction& function) {
  // Works as for actors: exact port type, same object, and the value becomes null.
  const Engine::TypeInfo& functionType = Engine::TypeOf<ScriptFunction>();
  for (InputPort* port : InputPorts())
    if (port->HasDefaultValue() && &port->InputType() == &functionType &&
        UnboxReference<ScriptFunction>(port->GetDefaultValue()).get() == &function)
      port->SetDefaultZeroNull();
}

void ScriptNode::OnVariableRemoved(const IScriptVariable& variable) {
  const Engine::TypeInfo& variableType = Engine::TypeOf<IScriptVariable>();
  for (InputPort* port : InputPorts()) {
    // A variable can be tied to an input in two ways. If the port reads through it, the port goes
    // back to its own default value; if the variable is itself the port's value, that value
    // becomes null.
    if (port->GetBoundVariable().get() == &variable) {
      port->SetDefaultValue(port->GetDefaultValue());
    } else if (port->HasDefaultValue() && port->InputType().IsAssignableTo(variableType)) {
      if (UnboxReference<IScriptVariable>(port->GetDefaultValue()).get() == &variable)
        port->SetDefaultZeroNull();
    }
  }
  for (OutputPort* port : OutputPorts())
    if (port->GetBoundVariable().get() == &variable) port->SetBoundVariable(nullptr);
}

void ScriptNode::OnLibraryReimport(ScriptLibrary& library) {
  // After the library was read again its variables may be new objects, so references are renewed
  // by name. The mark is raised meanwhile and then put back to its former state, so the stage
  // isn't told of a change.
  bool was = isModified_;
  isModified_ = true;
  auto ofLibrary = [&](const std::shared_ptr<IScriptVariable>& v) {
    // Global and local variables are left out, as they aren't looked up in the library.
    return v && !v->IsGlobal() && !v->IsLocal() && v->Library() == &library;
  };
  const Engine::TypeInfo& variableType = Engine::TypeOf<IScriptVariable>();
  for (InputPort* port : InputPorts()) {
    auto variable = port->GetBoundVariable();
    if (ofLibrary(variable)) {
      // Three outcomes: a new object of the same name is bound, the same object needs nothing, and
      // a name that is gone sets the port to zero or null.
      if (auto fresh = library.FindVariable(variable->Name()); fresh && fresh != variable)
        port->SetBoundVariable(fresh);
      else if (!fresh)
        port->SetDefaultZeroNull();
    } else if (!variable && port->HasDefaultValue() && port->InputType().IsAssignableTo(variableType)) {
      // A variable held as the port's value follows the new reading too.
      auto held = UnboxReference<IScriptVariable>(port->GetDefaultValue());
      if (!ofLibrary(held)) continue;
      auto fresh = library.FindVariable(held->Name());
      if (!fresh)
        port->SetDefaultZeroNull();
      else if (fresh != held)
        port->SetDefaultValue(BoxReference(fresh));
    }
  }
  for (OutputPort* port : OutputPorts()) {
    auto variable = port->GetBoundVariable();
    // If the name is gone the lookup gives null, which unbinds the output just as
    // OnVariableRemoved does.
    if (ofLibrary(variable)) port->SetBoundVariable(library.FindVariable(variable->Name()));
  }
  isModified_ = was;
}

void ScriptNode::CollectDependencies(std::vector<ScriptLibrary*>& libraries) {
  // Adds to the caller's list, so one list can be passed from node to node and still names each
  // library once. Variables of the node's own library, and global or local ones, are no
  // dependency.
  auto add = [&](const std::shared_ptr<IScriptVariable>& v) {
    if (!v || v->IsGlobal() || v->IsLocal() || !v->Library() || !IsDifferentLibrary(*v)) return;
    if (std::find(libraries.begin(), libraries.end(), v->Library()) == libraries.end())
      libraries.push_back(v->Library());
  };
  for (InputPort* port : InputPorts()) {
    if (auto v = port->GetBoundVariable())
      add(v);
    else if (port->HasDefaultValue()) {
      // Unboxing gives null when the value isn't a variable, and add ignores null, so no type test
      // is needed first.
      add(UnboxReference<IScriptVariable>(port->GetDefaultValue()));
      // A function held as the value counts when it lies in another library.
      if (&port->InputType() == &Engine::TypeOf<ScriptFunction>())
        if (auto function = UnboxReference<ScriptFunction>(port->GetDefaultValue());
            function && function->Library() && IsDifferentLibrary(*function) &&
            std::find(libraries.begin(), libraries.end(), function->Library()) == libraries.end())
          libraries.push_back(function->Library());
    }
  }
  for (OutputPort* port : OutputPorts()) add(port->GetBoundVariable());
}

}  // namespace VeskScript
