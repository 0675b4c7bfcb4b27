#pragma once
// The base of every node of a script graph: identity, the ports its class lists, node properties,
// geometry for an authoring view, lifecycle hooks, the node block (read and written), copying,
// disposal and the reactions to removed items.
//
// A node class lists its ports and stored settings once, in its VESK_FIELDS, with their attributes
// as markings, and names itself with VESK_SCRIPT_NODE:
//
//   class AddAction : public ScriptAction {
//    public:
//     VESK_SCRIPT_NODE(AddAction)
//     InPort<float> a, b;
//     OutPort<float> sum;
//     void OnExecuted() override { sum = a + b; SetAsDone(); }
//     VESK_FIELDS(AddAction, ScriptAction, (a, ScriptPortAttribute("a", "")), (b, ...), (sum, ...))
//   };
//
// The base walks the class's members base class first, so a base's ports come before the class's
// own and a shadowing member gives a second port with the same key after the base's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"
#include "script/document/ScriptNodeAttribute.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/ScriptAttributes.h"
#include "script/exec/ScriptTunnelPorts.h"

namespace Engine {
class TextAsset;
}

namespace VeskScript {

class ScriptStage;
class ScriptLineReader;
class ScriptLibrary;
class ScriptWriter;
class Script;
class ScriptAction;
class ScriptActor;
class ScriptFunction;

// Names the node class to the node base (its type and its most-derived address).
#define VESK_SCRIPT_NODE(Self)                                                              \
  const ::Engine::TypeInfo& NodeClass() const override { return ::Engine::TypeOf<Self>(); } \
  void* NodeRecord() override { return static_cast<Self*>(this); }

// Key to value text of a node block, in the order read.
using NodePropertyMap = std::vector<std::pair<std::string, std::string>>;

class ScriptNode {
 public:
  static constexpr float BaseWidth = 200;
  static constexpr float BaseHeight = 22;
  static constexpr float HeightPerPort = 18;

  class NodeProperty {
   public:
    NodeProperty(ScriptNode* node, const Engine::MemberInfo* member, std::string name,
                 Engine::Value dontSerializeWhenValue)
        : node_(node), member_(member), name_(std::move(name)), skip_(std::move(dontSerializeWhenValue)) {}
    const std::string& Name() const { return name_; }
    const Engine::TypeInfo& PropertyType() const { return *member_->type; }
    Engine::Value Value() const;
    void SetValue(const Engine::Value& value);
    bool ShouldSerialize(const Engine::Value& value) const { return skip_.IsNull() || !(value == skip_); }
    void Dispose() {
      node_ = nullptr;
      member_ = nullptr;
      skip_ = {};
    }

   private:
    ScriptNode* node_;
    const Engine::MemberInfo* member_;
    std::string name_;
    Engine::Value skip_;
  };

  using Attributes = std::vector<std::shared_ptr<const Engine::Attribute>>;
  struct ExtraInputPort {
    InputPort* port = nullptr;
    std::string portName;
    std::optional<std::string> portDescription;
    std::optional<std::string> fieldName;
    std::optional<Attributes> fieldAttributes;
  };
  struct ExtraOutputPort {
    OutputPort* port = nullptr;
    std::string portName;
    std::optional<std::string> portDescription;
    std::optional<std::string> fieldName;
  };
  struct ExtraTriggerPort {
    TriggerPort* port = nullptr;
    std::string portName;
    std::optional<std::string> portDescription;
    std::optional<std::string> fieldName;
  };

  ScriptNode();
  virtual ~ScriptNode();
  ScriptNode(const ScriptNode&) = delete;
  ScriptNode& operator=(const ScriptNode&) = delete;

  virtual const Engine::TypeInfo& NodeClass() const = 0;
  virtual void* NodeRecord() = 0;

  // ---- virtual slots ----
  virtual void Dispose();
  virtual float NodeWidth() const { return BaseWidth; }
  virtual Engine::Color Color() const { return Engine::Color::white(); }
  virtual Engine::Color BackgroundColor() const { return Engine::Color::white(); }
  virtual std::string NodeTypeString() const { return NodeClass().fullName; }
  virtual bool IgnoreErrorsAndWarnings() const { return false; }
  virtual void OnDisposing() {}
  virtual InputPort* FindInputPort(std::string_view key);
  virtual OutputPort* FindOutputPort(std::string_view key, const Engine::TypeInfo* expected);
  virtual TriggerPort* FindTriggerPort(std::string_view key);
  virtual void OnInit(bool /*stageLevel*/) {}
  virtual void OnDeinit(bool stageLevel);
  virtual std::string GetNodeName() const;
  virtual std::vector<ExtraInputPort> GatherExtraInputPorts() { return {}; }
  virtual std::vector<ExtraOutputPort> GatherExtraOutputPorts() { return {}; }
  virtual std::vector<ExtraTriggerPort> GatherExtraTriggerPorts() { return {}; }
  // Keeps the ports a placeholder node found in its block; other nodes keep none.
  virtual void SetUnknownNodePorts(std::vector<ExtraInputPort> /*inputs*/,
                                   std::vector<ExtraOutputPort> /*outputs*/,
                                   std::vector<ExtraTriggerPort> /*triggers*/) {}
  virtual void OnModified() {}
  // The text this node's ports show for an enumeration value: the value's name unless a node says otherwise.
  virtual std::string GetEnumString(const Engine::Value& value) const;
  virtual void OnNodeRemoved(ScriptNode& removed);
  virtual void OnVariableRemoved(const IScriptVariable& variable);
  // Actor inputs holding the removed actor as their value fall back to none.
  virtual void OnActorRemoved(const ScriptActor& actor);
  // Function inputs holding the removed function as their value fall back to none.
  virtual void OnFunctionRemoved(ScriptFunction& function);
  virtual void OnLibraryReimport(ScriptLibrary& library);
  virtual void CollectDependencies(std::vector<ScriptLibrary*>& libraries);
  virtual void ParseProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds);
  // Fills a placeholder node of a class this program does not have; others read their properties.
  virtual void ParseUnkProperties(ScriptStage& stage, const NodePropertyMap& properties, bool delayBinds) {
    ParseProperties(stage, properties, delayBinds);
  }
  virtual NodePropertyMap GetExtraSerializedProperties() { return {}; }
  virtual std::shared_ptr<ScriptNode> CreateCopy(ScriptStage& stage);
  virtual void CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts);
  virtual void CopyExtraNodeInfo(const ScriptNode& /*source*/) {}
  // One of this node's trigger ports has completed (actions and events react).
  virtual void TriggerPortCompleted(TriggerPort& /*port*/) {}
  // The call stack a trigger port of this node hands its targets; null for a node without one.
  virtual ScriptCallstack* OwnCallstack() { return nullptr; }
  // Runs after each gathering of the ports.
  virtual void OnPortsGathered() {}

  // ---- reads ----
  uint64_t ID() const { return id_; }
  void SetID(uint64_t id) { id_ = id; }
  bool IsDisposing() const { return isDisposing_; }
  ScriptStage* Stage() const { return parentStage_; }
  void SetStage(ScriptStage* stage) {
    parentStage_ = stage;
    sourcePath_.reset();
  }
  bool IsEditorScript() const;
  ScriptLibrary* Library() const;
  Script* LinkedScript() const;
  IScriptExecutor* LinkedExecutor() const;
  const std::string& NodeName();
  const std::optional<std::string>& Comment() const { return comment_; }
  void SetComment(std::optional<std::string> comment) {
    comment_ = std::move(comment);
    SetModified();
  }
  NodeFlags Flags() const { return nodeFlags_; }
  void SetFlags(NodeFlags flags) { nodeFlags_ = flags; }
  bool HasFlag(NodeFlags flag) const {
    return (static_cast<int32_t>(nodeFlags_) & static_cast<int32_t>(flag)) != 0;
  }
  bool IsDynamic() const { return HasFlag(NodeFlags::IsDynamic); }
  bool IsStoryInitialized() const { return isScriptInitialized_; }
  bool IsStageInitialized() const { return isStageInitialized_; }
  Engine::Vector2 Position() const { return position_; }
  const std::string& SourcePath();
  Engine::Vector2 Size();
  Engine::Rect Bounds() const { return bounds_; }
  Engine::Vector2 TopLeft() const { return {bounds_.x, bounds_.y}; }
  Engine::Vector2 TopRight() const { return {bounds_.x + bounds_.width, bounds_.y}; }
  bool HasSceneConnections() const { return hasSceneConnections_; }
  bool HasBreakpoint() const { return hasBreakpoint_; }
  void SetHasBreakpoint(bool breakpoint) { hasBreakpoint_ = breakpoint; }
  bool ActiveBreakpoint() const;
  bool HasUnresolvedBinds() const { return !delayedOutputBinds_.empty(); }
  bool IsModified() const { return isModified_; }
  bool PortsGathered() const { return gathered_; }
  bool IsCulled = false;

  const std::vector<InputPort*>& InputPorts();
  const std::vector<OutputPort*>& OutputPorts();
  const std::vector<TriggerPort*>& TriggerPorts();
  // A node may show other ports than its own (a linked function node shows some of its defining node's).
  virtual const std::vector<InputPort*>& VisibleInputPorts();
  const std::vector<OutputPort*>& VisibleOutputPorts();
  const std::vector<TriggerPort*>& VisibleTriggerPorts();
  const std::vector<std::string>& InputPortKeys();
  const std::vector<std::string>& OutputPortKeys();
  const std::vector<std::string>& TriggerPortKeys();
  const std::vector<NodeProperty>& Properties();

  // ---- operations ----
  void Initialize(bool stageLevel);
  void Deinitialize(bool stageLevel);
  void SetPosition(Engine::Vector2 position);
  void CalculateSize();
  void CalculateBounds();
  void GatherPorts();
  void ResetPorts();
  void ResetOutputPortValues();
  void SetModified();
  void SetModifiedInternal() { SetModified(); }
  void SetIgnoreModifications(bool ignore) { ignoreModifications_ = ignore; }
  void SetHasSceneConnections();
  void RefreshHasSceneConnections();
  void CheckIDs();
  void SetCachedName(std::string name) {
    cachedName_ = std::move(name);
    sourcePath_.reset();
  }
  // The port texts' way to the node's GetEnumString.
  std::string InternalGetEnumString(const Engine::Value& value) const { return GetEnumString(value); }
  bool IsDifferentLibrary(const IScriptVariable& variable) const;
  bool IsDifferentLibrary(const ScriptFunction& function) const;
  // The stage's logging object: the text asset of its script or library; none before one is read.
  std::shared_ptr<Engine::TextAsset> LoggingObject() const;
  // The logging object's name, the context of the log entries about this node; empty without one.
  std::string LoggingName() const;
  void LogError(const std::string& message);
  void LogWarning(const std::string& message);

  // ---- validation and scene references ----
  // A finding is the display name of the offending port (none for the whole node) and its text;
  // each check answers true on the first thing it finds and leaves both none otherwise.
  using FindingText = std::optional<std::string>;
  // The first error (level 0), else the first warning (level 1).
  bool EvaluateErrorsAndWarnings(int& level, FindingText& parameter, FindingText& text);
  virtual bool EvaluateErrors(FindingText& parameter, FindingText& text);
  virtual bool EvaluateWarnings(FindingText& parameter, FindingText& text);
  static bool EvaluateInputErrors(ScriptNode* node, std::span<InputPort* const> ports, FindingText& parameter,
                                  FindingText& text);
  static bool EvaluateInputErrors(std::span<InputPort* const> ports, FindingText& parameter,
                                  FindingText& text) {
    return EvaluateInputErrors(nullptr, ports, parameter, text);
  }
  static bool EvaluateOutputErrors(ScriptNode* node, std::span<OutputPort* const> ports,
                                   FindingText& parameter, FindingText& text);
  static bool EvaluateOutputErrors(std::span<OutputPort* const> ports, FindingText& parameter,
                                   FindingText& text) {
    return EvaluateOutputErrors(nullptr, ports, parameter, text);
  }
  static bool EvaluateInputWarnings(std::span<InputPort* const> ports, FindingText& parameter,
                                    FindingText& text);
  // Whether `target`'s outputs can be stale when `source` runs; needs the stage's flow check first.
  static bool IsInputLinkBroken(ScriptAction* source, ScriptNode* target);
  // Looks the missing scene objects of scene-reference ports up again by their GUIDs.
  void RefreshSceneReferences();
  static Engine::Value FindSceneObject(const Engine::Guid& guid);
  void WarnAboutSceneRefMissing(const InputPort& port, const Engine::Guid& guid);

  // ---- node block ----
  void AddLateBinding(InputPort* port, std::string connectionText);
  void ClearLateBindings() { delayedOutputBinds_.clear(); }
  // Resolves delayed links (`idMap` maps old ids to new); trigger ports too unless `ignoreTriggers`.
  void LateBindings(const std::vector<std::pair<uint64_t, uint64_t>>* idMap, bool ignoreTriggers);
  void Serialize(ScriptWriter& writer, bool unsetModified);
  // One block from the lines after its "{" line; null when no node is made.
  static std::shared_ptr<ScriptNode> Parse(ScriptStage& stage, const std::vector<std::string>& lines,
                                           bool delayBinds);
  static std::shared_ptr<ScriptNode> Parse(ScriptStage& stage, std::string_view text, bool delayBinds);
  // One block from a reader just past its "{" line, through a line beginning "}" or the line
  // "</stage>" (consumed); empty lines and further "{" lines are skipped.
  static std::shared_ptr<ScriptNode> Parse(ScriptStage& stage, ScriptLineReader& reader, bool delayBinds);
  static NodePropertyMap ReadProperties(ScriptStage& stage, const std::vector<std::string>& lines);
  // The placeholder for a block naming a class this program does not have: an event when the block
  // has an "onEvent" line, else an action.
  static std::shared_ptr<ScriptNode> ParseUnknownNode(const std::string& typeName, ScriptStage& stage,
                                                      const NodePropertyMap& properties, bool delayBinds);
  void ParseInputPort(ScriptStage& stage, InputPort& port, const std::string& key,
                      const NodePropertyMap& properties, bool delayBinds);
  Engine::Value ParseValue(ScriptStage& stage, std::string_view propertyName, std::string_view text,
                           const Engine::TypeInfo& type, bool allowEditorTypes, bool delayBinds);

  struct DelayedBind {
    InputPort* port;
    std::string connection;
  };
  const std::vector<DelayedBind>& DelayedOutputBinds() const { return delayedOutputBinds_; }

 protected:
  void SetIsModifiedFlag(bool modified) { isModified_ = modified; }
  // Adds the dynamic flag to the class's own flags, for nodes whose ports come from their block.
  void MarkDynamic();
  // The same from a base class's constructor, where the node class is not known yet: the flag is
  // added when the class's flags are taken.
  void MarkDynamicWhenFlagsTaken() { dynamicRequested_ = true; }

 private:
  void ApplyFlagsOnce();

  uint64_t id_ = 0;
  bool isModified_ = false;
  bool ignoreModifications_ = false;
  NodeFlags nodeFlags_ = NodeFlags::None;
  bool flagsTaken_ = false;
  bool dynamicRequested_ = false;
  bool isDisposing_ = false;
  ScriptStage* parentStage_ = nullptr;
  std::optional<std::string> cachedName_;
  std::optional<std::string> sourcePath_;
  bool isScriptInitialized_ = false;
  bool isStageInitialized_ = false;
  bool gathered_ = false;
  std::vector<InputPort*> inputPorts_, visibleInputPorts_;
  std::vector<std::string> inputPortFieldName_;
  int inputPortExtraCount_ = 0;
  std::vector<OutputPort*> outputPorts_, visibleOutputPorts_;
  std::vector<std::string> outputPortFieldName_;
  int outputPortExtraCount_ = 0;
  std::vector<TriggerPort*> triggerPorts_, visibleTriggerPorts_;
  std::vector<std::string> triggerPortFieldName_;
  int triggerPortExtraCount_ = 0;
  std::vector<NodeProperty> scriptNodeProperties_;
  std::optional<std::string> comment_;
  Engine::Vector2 position_{0, 0};
  Engine::Rect bounds_;
  bool hasSize_ = false;
  Engine::Vector2 size_{0, 0};
  bool hasSceneConnections_ = false;
  bool hasBreakpoint_ = false;
  std::vector<DelayedBind> delayedOutputBinds_;

 public:
  VESK_TYPE_FACTS(ScriptNode) { facts.isAbstract = true; }
};

// Node classes by type: registers the class with the type register and keeps its constructor.
class ScriptNodeFactory {
 public:
  using Maker = std::shared_ptr<ScriptNode> (*)();
  template <class T>
  static void Register(bool editorOnly = false) {
    Add(
        Engine::TypeOf<T>(), [] { return std::static_pointer_cast<ScriptNode>(std::make_shared<T>()); },
        editorOnly);
  }
  static void Add(const Engine::TypeInfo& type, Maker maker, bool editorOnly);
  // Null for a class that was never registered here.
  static std::shared_ptr<ScriptNode> Create(const Engine::TypeInfo& type);
  // The node classes of the runtime itself (stage flow nodes); called by every script.
  static void RegisterCoreNodes();
};

// The ordered port and property members of each node class, base classes first.
// Kept as a named part of the module's surface; nothing in the app uses it yet.
class ScriptPortCollector {
 public:
  struct PortField {
    const Engine::MemberInfo* member;
    const ScriptPortAttribute* portAttribute;
    const ScriptPropertyAttribute* propertyAttribute;
  };
  static const std::vector<PortField>& CollectPorts(const Engine::TypeInfo& type);
};

// Round to the nearest whole number, halves to the even neighbour.
float RoundHalfEven(float value);

}  // namespace VeskScript
