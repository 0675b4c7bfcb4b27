#pragma once
// One script: actors, an internal library of variables and functions, and ordered stages; at the
// same time the running instance of that document, with its first-in, first-out trigger queue.
// Each running component has its own copy (MakeACopy), so copies share no variables, stages or
// queues.
//
// Text form:
//   <script guid=xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx>
//   <actor name="Props/Chair">
//   <library> ... </library>
//   <stage index=0 name="Stage 0"> ... </stage>
//   </script>
// A text past a ScriptLimits bound (size, line length, stages, node blocks a stage) is refused
// whole with one error naming the bound.
#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Guid.h"
#include "script/document/ScriptFolder.h"
#include "script/document/ScriptLibrary.h"
#include "script/exec/IScriptHolder.h"
#include "script/exec/ScriptActor.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

class Script;
class ScriptInvocation;
class ScriptVariableClass;

// The root of a script's actors by folder path, for the authoring tools.
class ActorScriptFolder : public ScriptFolder<std::shared_ptr<ScriptActor>> {};

// A trigger-port queue that keeps its storage: pushes and pops allocate nothing once it has grown.
class TriggerQueue {
 public:
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  TriggerPort* Front() const { return items_[head_]; }
  void Push(TriggerPort* port);
  void Pop();
  void Clear() {
    head_ = 0;
    count_ = 0;
  }
  // Runs the ports in queue order through `process` until the queue is empty or a breakpoint
  // pauses (the paused port stays queued). A run from inside a run leaves the work to the running
  // one. After ScriptLimits::MaxPortsPerRun ports the rest wait for the next run, and the text
  // `overBudget` gives is logged once a frame.
  void Run(const std::function<void(TriggerPort&)>& process, const std::function<std::string()>& overBudget);

 private:
  std::vector<TriggerPort*> items_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  bool running_ = false;
  int budgetErrorFrame_ = -1;
};

class Script final : public IScriptExecutor {
 public:
  using ScriptDelegate = std::function<void(Script&)>;

  // A list of script callbacks; Add returns an id for Remove. Invoking walks a copy, so a callback
  // may unsubscribe.
  class Callbacks {
   public:
    int Add(ScriptDelegate handler);
    void Remove(int id);
    void Invoke(Script& script) const;

   private:
    std::vector<std::pair<int, ScriptDelegate>> handlers_;
    int nextId_ = 1;
  };

  Script(bool isReadOnly, bool isEditorScript, Engine::Guid scriptGuid, std::string scriptName,
         std::string instanceName);
  ~Script() override;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  bool IsActive() const { return isActive_; }
  bool CanReceiveEvents() const { return canReceiveEvents_; }
  void SetCanReceiveEvents(bool can) { canReceiveEvents_ = can; }
  bool IsDisposed() const { return isDisposed_; }
  bool IsReadOnly() const { return isReadOnly_; }
  bool IsEditorScript() const { return isEditorScript_; }
  const Engine::Guid& Guid() const { return scriptGuid_; }
  // The text asset's name when there is one, else the document name.
  std::string Name() const;
  std::string ScriptName() const { return Name(); }
  std::string SourcePath() const { return Name(); }
  // Held weakly, as an engine object reference: a destroyed asset reads as none.
  std::shared_ptr<Engine::TextAsset> TextAsset() const;
  const std::string& InstanceName() const { return instanceName_; }
  ScriptLibrary& Library() { return *internalLibrary_; }
  int CurrentStageIndex() const { return currentStageIndex_; }
  ScriptStage* CurrentStage() const { return currentStage_; }
  int StageCount() const { return static_cast<int>(stages_.size()); }
  const std::vector<std::unique_ptr<ScriptStage>>& Stages() const { return stages_; }
  ScriptStage* GetStage(int index) const;
  // A script without a text asset has nothing saved yet: always modified.
  bool IsModified() const { return isModified_ || !TextAsset(); }
  bool HasFinished() const { return isActive_ && !currentStage_; }
  // Whether an authoring host may edit it now: not read-only, inside the authoring editor, and not
  // playing.
  bool CanEdit() const;
  void SetModified();
  std::string ToString() const { return instanceName_ + " [" + scriptName_ + "]"; }
  std::size_t QueuedTriggers() const { return triggerQueue_.Count(); }
  uint64_t PerfUpdateCount() const { return perfUpdateCount_; }
  // Measuring each update: setting a different value starts a fresh stopwatch.
  bool EvaluatePerformance() const { return evaluatePerformance_; }
  void SetEvaluatePerformance(bool evaluate);
  // Steady-clock ticks of the last completed, measured update.
  int64_t PerfLastUpdateTicks() const { return perfLastUpdateTicks_; }
  // The minimum date until a parse, a copy or a serialization ends.
  Engine::DateTime LoadDate() const { return loadDate_; }
  void UpdateLoadDate() { loadDate_ = Engine::DateTime::UtcNow(); }
  IScriptHolder* Owner() const { return owner_; }
  void SetOwner(IScriptHolder* owner) { owner_ = owner; }
  // Forwards to the owner, when there is one.
  void MarkShouldContinue() {
    if (owner_) owner_->MarkShouldContinue();
  }

  // ---- running ----
  void Activate(int startStageIndex);
  void Deactivate();
  void Initialize(int startStageIndex);
  void Deinitialize();
  void Update(float dt);
  void ExecuteTriggers() override;
  void AddTriggerToQueue(TriggerPort* port) override { triggerQueue_.Push(port); }
  void NavigateToStage(int stageIndex);
  void NavigateToNextStage() { NavigateToStage(currentStageIndex_ + 1); }
  void DeactivateAfterStageExit() { deactivateWhenExitStage_ = true; }

  // ---- stages ----
  ScriptStage* CreateNewStage();
  void RemoveStage(int index);
  bool MoveStage(int index, int newIndex);

  // ---- actors ----
  std::shared_ptr<ScriptActor> FindActor(std::string_view name) const;
  const std::vector<std::shared_ptr<ScriptActor>>& Actors() const { return actors_; }
  int ActorCount() const { return static_cast<int>(actors_.size()); }
  std::vector<std::string> ActorNames() const;
  ActorScriptFolder& ActorRoot() { return actorRoot_; }
  std::string GetAvailableActorName(std::string_view name) const;
  // Null when read-only, when the name is taken or when it could not be written (a double quote).
  std::shared_ptr<ScriptActor> CreateActor(std::string_view path, std::string_view name);
  void RemoveActor(std::string_view name);
  bool RenameActor(ScriptActor& actor, std::string_view newName);
  // Empty segments of the new path are kept; only an empty path clears it.
  void MoveActor(ScriptActor& actor, std::string_view newPath);
  // A choice list whose first entry means no actor: "[None]" and null, then the actors in order.
  // Built on first use after a change, then reused.
  void GetActorInputArrays(std::vector<std::string>& names,
                           std::vector<std::shared_ptr<ScriptActor>>& actors);
  // To the current stage's script-message events while there is a stage and events are received;
  // true when one of them took it, else false.
  bool SendMessage(const std::string& message, const std::vector<Engine::Value>& args);
  // Into the current stage while there is one and events are received; true whatever it reports.
  bool SendActorEvent(ScriptActor& actor, std::string_view eventName, int32_t argumentInt,
                      float argumentFloat, const Engine::Value& argumentRaw);
  bool SendActorEvent(ScriptActor& actor, int eventIndex, int32_t argumentInt, float argumentFloat,
                      const Engine::Value& argumentRaw);
  // The scene objects that offer themselves under an actor name: registering binds the actor of
  // that name in every loaded script and returns them (none when the name is held by a live link).
  static std::optional<std::vector<std::shared_ptr<ScriptActor>>> RegisterActor(std::string_view actorName,
                                                                                IActorLink* actorLink);
  static void UnregisterActor(std::string_view actorName, IActorLink* actorLink);
  static IActorLink* FindRegisteredActorLink(std::string_view actorName);

  // ---- document ----
  // False (nothing read) for a text past a ScriptLimits bound.
  bool Parse(std::string_view text);
  // Keeps the asset as the script's text asset, then parses its whole text. Null: ArgumentNullException.
  bool ParseTextAsset(std::shared_ptr<Engine::TextAsset> textAsset);
  bool Parse(std::istream& reader);
  void Serialize(ScriptWriter& writer, bool unsetModified);
  std::string SerializeToString();
  void CleanUp();
  void CollectDependencies(std::vector<ScriptLibrary*>& libraries);
  // Every stage, then the internal library's function bodies.
  void RefreshSceneReferences();
  std::unique_ptr<Script> MakeACopy() const { return MakeACopy(instanceName_ + " (copy)"); }
  std::unique_ptr<Script> MakeACopy(std::string instanceName) const;
  void CopyFrom(const Script& script);
  // Deactivates an active script first, so its nodes let go of their subscriptions; raises Disposed
  // last.
  void Dispose();
  // The Disposed event; returns an id for RemoveDisposed.
  int AddDisposed(ScriptDelegate handler) { return disposed_.Add(std::move(handler)); }
  void RemoveDisposed(int id) { disposed_.Remove(id); }
  // Disposing starts Dispose; BeforeParsing comes before a parse or a copy empties the script,
  // AfterParsing once it is filled.
  Callbacks& Disposing() { return disposing_; }
  Callbacks& BeforeParsing() { return beforeParsing_; }
  Callbacks& AfterParsing() { return afterParsing_; }
  // Class-wide: the end of every construction (the script still empty) and the very end of every
  // Dispose.
  static Callbacks& ScriptCreated();
  static Callbacks& ScriptDisposed();

  // ---- variables and functions: the internal library's ----
  int VariableCount() const { return static_cast<int>(internalLibrary_->variables.size()); }
  std::vector<std::shared_ptr<IScriptVariable>> Variables() const;
  std::vector<std::string> VariableNames() const;
  int FunctionCount() const { return static_cast<int>(internalLibrary_->functions.size()); }
  const std::vector<std::shared_ptr<ScriptFunction>>& Functions() const {
    return internalLibrary_->functions;
  }
  std::vector<std::string> FunctionNames() const;
  const std::vector<Engine::Guid>& LibraryDependencyGUIDs() const {
    return internalLibrary_->libraryDependencies;
  }
  std::shared_ptr<IScriptVariable> CreateVariable(const Engine::TypeInfo& type, std::string_view path,
                                                  std::string_view name, bool isPublic);
  void RemoveVariable(std::string_view name);
  bool VariableExists(std::string_view name) { return internalLibrary_->VariableExists(name); }
  std::shared_ptr<IScriptVariable> FindVariable(std::string_view name) {
    return internalLibrary_->FindVariable(name);
  }
  std::vector<std::shared_ptr<IScriptVariable>> GetVariablesWithInput(const Engine::TypeInfo& type,
                                                                      const ScriptLibrary* library) const {
    return internalLibrary_->GetVariablesWithInput(type, library);
  }
  std::vector<std::string> GetVariableNamesWithInput(const Engine::TypeInfo& type,
                                                     const ScriptLibrary* library) const {
    return internalLibrary_->GetVariableNamesWithInput(type, library);
  }
  std::vector<std::shared_ptr<IScriptVariable>> GetVariablesWithType(const ScriptVariableClass& variableClass,
                                                                     const ScriptLibrary* library) const;
  std::vector<std::string> GetVariableNamesWithType(const ScriptVariableClass& variableClass,
                                                    const ScriptLibrary* library) const;
  ScriptFunction* CreateFunction(std::string_view path, std::string_view name, bool isPublic);
  void RemoveFunction(std::string_view name);
  ScriptFunction* FindFunction(std::string_view name);
  // The internal library's own function of that bare name, started from code; null without one.
  ScriptInvocation* InvokeFunction(std::string_view name, bool strict,
                                   const std::vector<Engine::Value>* args);

  // ---- change notifications ----
  // Called for every loaded script when a library member changes or goes: each stage in order, then
  // the internal library, passes it on to the nodes that use the member. A private member of
  // another library is out of reach from here, so its change counts as its removal.
  void OnVariableChanged(IScriptVariable& variable);
  void OnVariableRemoved(IScriptVariable& variable);
  void OnFunctionChanged(ScriptFunction& function);
  void OnFunctionRemoved(ScriptFunction& function);
  void OnRenamedFunction(ScriptFunction& function);
  void OnLibraryReimport(ScriptLibrary& library);

  // ---- editing ----
  // After an authoring host edited a node: a parameter, return or event-port node of a function
  // body rebuilds the function's signature, and the change is passed on.
  void OnEditedNode(ScriptNode& node);

  int AddRef() { return ++refCount_; }
  bool IsReferenced() const { return refCount_ > 0; }
  int ReleaseRef();

  static const std::vector<Script*>& LoadedScripts();
  static std::vector<Script*> GetLoadedScripts() { return LoadedScripts(); }
  static Script* FindScriptByName(std::string_view instanceName, bool findReadOnly = true);

 private:
  bool isActive_ = false;
  bool canReceiveEvents_ = true;
  bool isModified_ = false;
  bool isReadOnly_;
  Engine::Guid scriptGuid_;
  std::string scriptName_;
  std::string instanceName_;
  bool isDisposed_ = false;
  std::weak_ptr<Engine::TextAsset> internalAsset_;
  bool isEditorScript_;
  int currentStageIndex_ = -1;
  ScriptStage* currentStage_ = nullptr;
  std::vector<std::unique_ptr<ScriptStage>> stages_;
  bool deactivateWhenExitStage_ = false;
  std::unique_ptr<ScriptLibrary> internalLibrary_;
  std::vector<std::shared_ptr<ScriptActor>> actors_;
  ActorScriptFolder actorRoot_;
  int refCount_ = 0;
  TriggerQueue triggerQueue_;
  Engine::DateTime loadDate_ = Engine::DateTime::MinValue();
  bool evaluatePerformance_ = false;
  uint64_t perfUpdateCount_ = 0;
  int64_t perfLastUpdateTicks_ = 0;
  std::optional<std::chrono::steady_clock::time_point> statsStart_;
  IScriptHolder* owner_ = nullptr;
  Callbacks disposing_;
  Callbacks disposed_;
  Callbacks beforeParsing_;
  Callbacks afterParsing_;
  bool actorArraysValid_ = false;
  std::vector<std::string> actorNameArray_;
  std::vector<std::shared_ptr<ScriptActor>> actorArray_;

  void BindRegisteredLink(const std::shared_ptr<ScriptActor>& actor);
};

}  // namespace VeskScript
