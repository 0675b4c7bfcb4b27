#pragma once
// One graph of script nodes with its local variables and description: a stage of a script, or the
// body of a library function. Read and written as the body of a stage block; copied for every
// running copy of a script; initialised at script and at stage level, updated once a frame while
// it is the running stage.
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/OrderedMap.h"
#include "script/document/IScriptVariable.h"
#include "script/document/ScriptFolder.h"
#include "script/document/ScriptVariableClass.h"
#include "script/document/TypeExtensions.h"
#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptActor.h"
#include "script/exec/ScriptComment.h"
#include "script/exec/ScriptEvent.h"

namespace VeskScript {

class Script;
class ScriptFunction;
class ScriptLibrary;
class ScriptWriter;
class ScriptActor;

enum class ScriptErrorLevel { Error = 0, Warning = 1 };

// The position of the first line break ('\r' or '\n') at or after `from`; the text's size when none.
inline std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (text[i] == '\n' || text[i] == '\r') return i;
  return text.size();
}

// Reads lines of a document one at a time; the stage and node readers share it.
class ScriptLineReader {
 public:
  explicit ScriptLineReader(std::string_view text) : text_(text) {}
  bool ReadLine(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

class ScriptStage {
 public:
  // A trigger port and one action it starts.
  struct ActionTrigger {
    TriggerPort* trigger = nullptr;
    ScriptAction* action = nullptr;
  };
  // The local variables by name, in the order they were added.
  using VariableMap = Engine::OrderedMap<std::string, std::shared_ptr<IScriptVariable>>;

  ScriptStage(Script* parentScript, int stageIndex, std::string stageName);
  ScriptStage(ScriptFunction* function, int stageIndex, std::string stageName);
  ~ScriptStage();
  ScriptStage(const ScriptStage&) = delete;
  ScriptStage& operator=(const ScriptStage&) = delete;

  Script* GetScript() const { return parentScript_; }
  ScriptFunction* Function() const { return parentFunction_; }
  bool IsInsideFunction() const { return parentFunction_ != nullptr; }
  Script* LinkedScript() const;
  ScriptLibrary* Library() const;
  bool IsReadOnly() const;
  bool IsEditorScript() const;
  bool IsDisposed() const { return !parentScript_ && !parentFunction_; }
  const std::string& SourcePath();
  // The text asset of the stage's script, or of the library of its function; none before one is read.
  std::shared_ptr<Engine::TextAsset> LoggingObject() const;

  int StageIndex() const { return stageIndex_; }
  void SetStageIndex(int index) { stageIndex_ = index; }
  const std::string& StageName() const { return stageName_; }
  const std::optional<std::string>& StageDescription() const { return stageDescription_; }
  bool ScriptActive() const { return scriptActive_; }
  bool StageActive() const { return stageActive_; }
  bool HasSceneConnections() const { return hasSceneConnections_; }
  bool HasUnresolvedBinds() const { return hasUnresolvedBinds_; }
  // A call node's function has loaded: the nodes with unresolved data links try them again. The
  // node itself plays no part.
  void OnDelayedFunctionLoad(ScriptNode& node);
  bool IsParsing() const { return isParsing_; }
  bool IsModified() const { return isModified_; }
  uint64_t NodeIdCounter() const { return nodeIDcounter_; }
  void SetNodeIdCounter(uint64_t counter) { nodeIDcounter_ = counter; }
  int NodeCount() const { return static_cast<int>(scriptNodes_.size()); }
  const std::vector<std::shared_ptr<ScriptNode>>& Nodes() const { return scriptNodes_; }
  const std::vector<ScriptEvent*>& Events() const { return scriptEvents_; }
  const std::vector<ScriptAction*>& Actions() const { return scriptActions_; }
  int VariableCount() const { return static_cast<int>(variables_.size()); }
  // The local variables and their names, in the order they were added.
  std::vector<std::shared_ptr<IScriptVariable>> Variables() const;
  std::vector<std::string> VariableNames() const;
  // The comments held (outside the authoring editor the reader keeps none).
  int CommentCount() const { return static_cast<int>(comments_.size()); }
  const std::vector<std::unique_ptr<ScriptComment>>& Comments() const { return comments_; }

  // ---- document ----
  // Reads the body of a stage block through its end line.
  void Parse(ScriptLineReader& reader);
  void Serialize(ScriptWriter& writer, bool unsetModified);
  void CopyTo(ScriptStage& target);
  void UpdateNodeMapping();
  // False (nothing changes) for a name with a line break, which the stage head line cannot hold.
  bool Rename(std::string name);
  void SetDescription(std::optional<std::string> text);
  void SetModified();
  void SetIgnoreModified(bool ignore) { ignoreModifications_ = ignore; }
  void SetParsing(bool parsing);
  void Dispose();
  void CleanUp();

  // ---- lookups ----
  ScriptNode* GetNode(int index) const;
  ScriptNode* FindNode(uint64_t id) const;
  ScriptNode* GetNodeByID(uint64_t id) const { return FindNode(id); }
  bool FindConnectPort(std::string_view connection, ScriptNode*& node, std::string& portName) const;
  InputPort* FindInputPort(std::string_view connection) const;
  OutputPort* FindOutputPort(std::string_view connection, const Engine::TypeInfo* expected) const;
  TriggerPort* FindTriggerPort(std::string_view connection) const;
  std::shared_ptr<IScriptVariable> FindVariable(std::string_view name) const;
  bool VariableExists(std::string_view name) const { return variables_.find(name) != variables_.end(); }
  // The local variables whose value can feed an input of `type`, in map order as they stand.
  std::vector<std::shared_ptr<IScriptVariable>> GetVariablesWithInput(const Engine::TypeInfo& type) const {
    std::vector<std::shared_ptr<IScriptVariable>> out;
    for (const auto& [name, variable] : variables_)
      if (TypeExtensions::Accepts(type, variable->InputType())) out.push_back(variable);
    return out;
  }
  std::vector<std::string> GetVariableNamesWithInput(const Engine::TypeInfo& type) const {
    std::vector<std::string> out;
    for (const auto& variable : GetVariablesWithInput(type)) out.push_back(variable->Name());
    return out;
  }
  // The local variables of that class (or a class derived from it), in map order as they stand.
  std::vector<std::shared_ptr<IScriptVariable>> GetVariablesWithType(
      const ScriptVariableClass& variableClass) const {
    std::vector<std::shared_ptr<IScriptVariable>> out;
    for (const auto& [name, variable] : variables_)
      if (variableClass.Contains(*variable)) out.push_back(variable);
    return out;
  }
  std::vector<std::string> GetVariableNamesWithType(const ScriptVariableClass& variableClass) const {
    std::vector<std::string> out;
    for (const auto& variable : GetVariablesWithType(variableClass)) out.push_back(variable->Name());
    return out;
  }
  // The actor of that name of the stage's script; none for a stage without a script.
  std::shared_ptr<ScriptActor> FindActor(std::string_view name) const;
  // The nodes whose class is exactly `type`, or also derives from it with `allowSubclasses`, in
  // list order.
  std::vector<ScriptNode*> FindNodesOfType(const Engine::TypeInfo& type, bool allowSubclasses) const;
  template <class T>
  T* FindNodeOfType() const {
    for (const auto& node : scriptNodes_)
      if (auto* typed = dynamic_cast<T*>(node.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindNodesOfType() const {
    std::vector<T*> found;
    for (const auto& node : scriptNodes_)
      if (auto* typed = dynamic_cast<T*>(node.get())) found.push_back(typed);
    return found;
  }
  template <class T>
  T* FindEventOfType() const {
    for (ScriptEvent* event : scriptEvents_)
      if (auto* typed = dynamic_cast<T*>(event)) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindEventsOfType() const {
    std::vector<T*> found;
    for (ScriptEvent* event : scriptEvents_)
      if (auto* typed = dynamic_cast<T*>(event)) found.push_back(typed);
    return found;
  }

  // ---- run time ----
  void InitializeScript();
  void DeinitializeScript();
  void InitializeStage(IScriptExecutor& executor);
  void DeinitializeStage();
  void Update(float dt);

  // ---- actor events ----
  // Gathers the actor event and any-event nodes in stage order and files the single-event nodes
  // whose name is numbered under its index (a bit of the mask each).
  void CollectActorEvents();
  // True when any node accepted the event.
  bool SendActorEvent(ScriptActor& actor, std::string_view eventName, int32_t argumentInt,
                      float argumentFloat, const Engine::Value& argumentRaw);
  // False at once for an index outside the numbered range or whose bit is clear. A set bit stands
  // for a node filed under an index below the count at collection, and the count only grows.
  bool SendActorEvent(ScriptActor& actor, int eventIndex, int32_t argumentInt, float argumentFloat,
                      const Engine::Value& argumentRaw) {
    if (RefusesActorEventIndex(eventIndex)) return false;
    return DispatchIndexedActorEvent(actor, eventIndex, argumentInt, argumentFloat, argumentRaw);
  }
  // True when the nodes are gathered and none is filed under the index.
  bool RefusesActorEventIndex(int eventIndex) const {
    return actorEventsCollected_ &&
           (static_cast<unsigned>(eventIndex) >= 64u || !(actorEventMask_ & (uint64_t{1} << eventIndex)));
  }
  uint64_t ActorEventMask() const { return actorEventMask_; }

  // ---- script messages ----
  // Offers the message to every script-message event of the stage, gathered on first use, all of
  // them; true when at least one took it.
  bool SendScriptMessage(const std::string& messageName, const std::vector<Engine::Value>& args);

  // ---- editing ----
  ScriptNode* CreateNode(const Engine::TypeInfo& type);
  ScriptNode* CreateNode(const Engine::TypeInfo& type, Engine::Vector2 position);
  template <class T>
  T* CreateNode() {
    return dynamic_cast<T*>(CreateNode(Engine::TypeOf<T>()));
  }
  void RemoveNode(ScriptNode& node);
  void AddNode(std::shared_ptr<ScriptNode> node);
  std::shared_ptr<IScriptVariable> CreateVariable(const Engine::TypeInfo& type, std::string_view path,
                                                  std::string_view name);
  void RemoveVariable(std::string_view name);
  // Refused on a read-only stage or when the new name is taken.
  void RenameVariable(IScriptVariable& variable, std::string_view newName);
  // The path is kept as given; only an empty text means no folder.
  void MoveVariable(IScriptVariable& variable, std::string_view newPath);
  // The authoring editor's folder tree of the local variables.
  VariableScriptFolder& VariableRoot() { return variableRoot_; }

  // ---- comments ----
  ScriptComment* AddComment(std::unique_ptr<ScriptComment> comment);
  // A locked box of the default size; the stage is marked modified.
  ScriptCommentBox* CreateCommentBox(std::optional<std::string> text, Engine::Vector2 position);
  // An unlocked comment of the type; null for any type but Box.
  ScriptComment* CreateComment(CommentType type, std::optional<std::string> text, Engine::Vector2 position);
  bool RemoveComment(ScriptComment& comment);

  // ---- checks ----
  bool EvaluateErrors(ScriptErrorLevel& level, std::optional<std::string>& text, ScriptNode*& node);
  bool EvaluateFlowErrors(std::optional<std::string>& text, ScriptNode*& node);

  // ---- notifications ----
  void OnVariableRemoved(const IScriptVariable& variable);
  void OnActorRemoved(const ScriptActor& actor);
  void OnLibraryReimport(ScriptLibrary& library);
  void RefreshHasSceneConnections();
  // Every node looks its missing scene objects up again.
  void RefreshSceneReferences();
  void SetHasSceneConnections() { hasSceneConnections_ = true; }
  void CollectDependencies(std::vector<ScriptLibrary*>& libraries);

 private:
  void AppendNode(std::shared_ptr<ScriptNode> node, bool warnTaken);
  // A parameter, return or event-port node of a function body changes the function's ports.
  void ApplyFunctionPortRule(ScriptNode& node);
  void FinishLoad();
  bool EvaluateFlow(TriggerPort& entry, int flowIndex, int& visitCounter, std::optional<std::string>& text,
                    ScriptNode*& node, std::vector<ScriptAction*>& scratch);
  static bool IsNodeLooping(ScriptAction& first, std::vector<ScriptAction*>& scratch, int visitIndex);

  Script* parentScript_ = nullptr;
  ScriptFunction* parentFunction_ = nullptr;
  bool isParsing_ = false;
  int stageIndex_ = 0;
  std::string stageName_;
  std::optional<std::string> stageDescription_;
  std::optional<std::string> sourcePath_;
  bool isModified_ = false;
  bool ignoreModifications_ = false;
  bool hasSceneConnections_ = false;
  bool scriptActive_ = false;
  bool stageActive_ = false;
  uint64_t nodeIDcounter_ = 0;
  std::vector<std::shared_ptr<ScriptNode>> scriptNodes_;
  std::vector<ScriptEvent*> scriptEvents_;
  std::vector<ScriptAction*> scriptActions_;
  std::vector<std::unique_ptr<ScriptComment>> comments_;
  std::unordered_map<uint64_t, ScriptNode*> scriptNodeByID_;
  VariableMap variables_;
  VariableScriptFolder variableRoot_;
  std::optional<std::vector<std::pair<std::string, Engine::Value>>> variableDefaultValues_;
  bool hasUnresolvedBinds_ = false;

  struct ActorEventTable {
    std::vector<IActorEventNode*> eventNodes;
    std::vector<IActorEventNode*> anyEventNodes;
    std::vector<std::vector<IActorEventNode*>> byIndex;
  };
  bool DispatchIndexedActorEvent(ScriptActor& actor, int eventIndex, int32_t argumentInt, float argumentFloat,
                                 const Engine::Value& argumentRaw);
  // Nodes were added or removed: gather again at the next send, and file nothing meanwhile.
  void ForgetActorEvents() {
    messageEvents_.reset();
    actorEventsCollected_ = false;
    actorEventMask_ = 0;
    if (actorEvents_) actorEvents_->byIndex.clear();
  }
  bool actorEventsCollected_ = false;
  uint64_t actorEventMask_ = 0;
  std::unique_ptr<ActorEventTable> actorEvents_;
  std::optional<std::vector<IScriptMessageEvent*>> messageEvents_;
};

}  // namespace VeskScript
