#pragma once
// A library function: its name, folder, public flag and body stage, read, written and copied with
// its library; the signature its boundary nodes give (parameters, return ports, event ports); and
// the run of a copy, started by a call node or from code (Invoke).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Value.h"

#include "script/document/ScriptLibrary.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

class FuncParamScriptNode;
class FuncReturnScriptAction;
class FuncEventScriptAction;
class FunctionEntryScriptEvent;
class ScriptInvocation;

class ScriptFunction : public IHierarchyItem {
 public:
  ScriptFunction(ScriptLibrary* library, std::string name, std::optional<std::string> path, bool isPublic);
  ~ScriptFunction() override;

  ScriptLibrary* Library() const { return library_; }
  Script* GetScript() const { return library_ ? library_->parentScript : nullptr; }
  const std::string& Name() const { return name_; }
  const std::optional<std::string>& Path() const { return path_; }
  std::string FullPath() const { return path_ && !path_->empty() ? *path_ + "/" + name_ : name_; }
  bool IsPublic() const { return isPublic_; }
  bool IsPrivate() const { return !isPublic_; }
  // Marks the function modified; no-op while it is when it is changed.
  void SetIsPublic(bool isPublic);
  ScriptStage& Stage() { return *stage_; }
  // "library > function" for log messages, made on first use: a later rename keeps the old name.
  const std::string& SourcePath() const;
  bool IsModified() const { return isModified_; }
  // Marks the function and then its library modified, once until the function is written or read.
  void SetModified();
  // Edits of the authoring host (the library's edit operations); the stage takes the new name too.
  void SetName(std::string name);
  void SetPath(std::optional<std::string> path) { path_ = std::move(path); }
  // The body stage's description.
  std::optional<std::string> Description() const;
  void SetDescription(std::optional<std::string> text);

  // The function as an item of the authoring host's hierarchy.
  std::string HierarchyText() const override { return isPublic_ ? name_ : name_ + " *private*"; }
  std::optional<std::string> HierarchyPath() const override { return path_; }
  std::optional<std::string> HierarchyTooltip() const override { return Description(); }
  // An empty path is none.
  void MoveInHierarchy(const std::optional<std::string>& newPath) override;

  // Changes in other documents, passed to the body.
  void OnVariableRemoved(const IScriptVariable& variable);
  void OnFunctionChanged(ScriptFunction& function);
  void OnRenamedFunction(ScriptFunction& function);
  void OnFunctionRemoved(ScriptFunction& function);
  void OnLibraryReimport(ScriptLibrary& library);
  void ResolveLibraryLinks();
  void RefreshSceneReferences() { stage_->RefreshSceneReferences(); }

  using FunctionDelegate = std::function<void(ScriptFunction&)>;
  struct InputParameter {
    std::string name;
    std::string description;
    Engine::Value defaultValue;
    InputPort* inputPort = nullptr;
    FuncParamScriptNode* node = nullptr;
    ScriptFunction* function = nullptr;
    // The port shows the new texts; the function is marked modified.
    void SetName(std::string text);
    void SetDescription(std::string text);
  };
  struct ReturnPort {
    std::string name;
    std::string description;
    OutputPort* outputPort = nullptr;
    // The value a return node wrote last in this run (the port itself is reset when the run ends).
    Engine::Value lastValue;
    ScriptFunction* function = nullptr;
    void SetName(std::string text);
    void SetDescription(std::string text);
  };
  struct EventPort {
    std::string name;
    std::string description;
    FuncEventScriptAction* eventAction = nullptr;
  };

  // Reads the body (the lines after the function head through "</function>").
  void ParseBody(ScriptLineReader& reader);
  // Reads a body from text, as ParseBody does.
  void ParseFromString(std::string_view text);
  // The body text read with the library, kept until every function of the library is known, so
  // that calls can reach functions read later; taking it leaves none waiting.
  void KeepBodyText(std::string body) { pendingBody_ = std::move(body); }
  bool HasPendingBody() const { return pendingBody_.has_value(); }
  std::optional<std::string> TakePendingBody() { return std::exchange(pendingBody_, std::nullopt); }
  void SerializeBody(ScriptWriter& writer, bool unsetModified) {
    stage_->Serialize(writer, unsetModified);
    if (unsetModified) isModified_ = false;
  }
  void CopyFrom(const ScriptFunction& source);
  // Copies a script may hold, and copies one outermost copy may make (calls nest eagerly).
  static constexpr std::size_t MaxFunctionCopies = 4096;
  // True while `function`'s body is being copied on this thread: a call to it now is a cycle.
  static bool CopyInProgress(const ScriptFunction& function);
  static bool CanMakeCopy(Script* linkedScript);
  // A copy in `library` (this function's when null) that runs for `linkedScript` (none from code).
  std::shared_ptr<ScriptFunction> CreateCopy(ScriptLibrary* library, Script* linkedScript) const;
  // A copy in this function's library.
  std::shared_ptr<ScriptFunction> CreateCopy(Script* linkedScript) const {
    return CreateCopy(nullptr, linkedScript);
  }
  void Dispose();
  // Disposes the body and drops the signature and the linked script.
  void CleanUp();
  std::string ToString() const { return name_; }

  // ---- signature ----
  void CollectStageInfo();
  void UpdateFunctionPorts() { CollectStageInfo(); }
  bool IsParsed() const { return isFullyParsed_; }
  // A body made in place (not read from text) counts as parsed.
  void MarkParsed() { isFullyParsed_ = true; }
  void SetFullyParsed(bool parsed) { isFullyParsed_ = parsed; }
  // Raises AfterParsed.
  void OnAfterParsed();
  FunctionEntryScriptEvent* Entrypoint() const { return entrypoint_; }
  const std::vector<InputParameter>& InputParameters() const { return inputParams_; }
  const std::vector<FuncParamScriptNode*>& InputParamTunnels() const { return inputParamTunnels_; }
  const std::vector<ReturnPort>& ReturnPorts() const { return returnPorts_; }
  const std::vector<EventPort>& EventPorts() const { return eventPorts_; }

  // ---- running a copy ----
  Script* LinkedScript() const { return linkedScript_; }
  bool ScriptActive() const { return scriptActive_; }
  bool IsExecuting() const { return isExecuting_; }
  void Execute(IScriptExecutor& executor, ScriptCallstack* callstack);
  void SetAsDone();
  void AbortExecution();
  void OnEventExecuted();
  void Update(float dt) { stage_->Update(dt); }
  void InitializeScript();
  void DeinitializeScript();
  // A return node stored a value in `port` (the defining node's output).
  void OnReturned(const OutputPort& port);
  // Runs a copy from code. Throws std::out_of_range for a wrong argument count and, when strict,
  // std::invalid_argument for an argument its parameter's port cannot take.
  ScriptInvocation* Invoke(bool strict, const std::vector<Engine::Value>* args);

  int AddExecuted(FunctionDelegate callback) { return AddCallback(executed_, std::move(callback)); }
  void RemoveExecuted(int id) { RemoveCallback(executed_, id); }
  int AddEventExecuted(FunctionDelegate callback) { return AddCallback(eventExecuted_, std::move(callback)); }
  void RemoveEventExecuted(int id) { RemoveCallback(eventExecuted_, id); }
  int AddAfterParsed(FunctionDelegate callback) { return AddCallback(afterParsed_, std::move(callback)); }
  void RemoveAfterParsed(int id) { RemoveCallback(afterParsed_, id); }

  VESK_TYPE_FACTS(ScriptFunction) {}

 private:
  using Callbacks = std::vector<std::pair<int, FunctionDelegate>>;
  int AddCallback(Callbacks& list, FunctionDelegate callback) {
    list.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
  }
  static void RemoveCallback(Callbacks& list, int id);
  void Raise(Callbacks& list);

  ScriptLibrary* library_;
  std::string name_;
  std::optional<std::string> path_;
  bool isPublic_;
  bool isModified_ = false;
  mutable std::optional<std::string> sourcePath_;
  std::unique_ptr<ScriptStage> stage_;
  bool isFullyParsed_ = false;
  bool scriptActive_ = false;
  bool isExecuting_ = false;
  Script* linkedScript_ = nullptr;
  FunctionEntryScriptEvent* entrypoint_ = nullptr;
  std::vector<InputParameter> inputParams_;
  std::vector<FuncParamScriptNode*> inputParamTunnels_;
  std::vector<ReturnPort> returnPorts_;
  std::vector<EventPort> eventPorts_;
  Callbacks executed_, eventExecuted_, afterParsed_;
  int nextCallbackId_ = 1;
  std::optional<std::string> pendingBody_;
};

// The library block of the text format: its reader, writer and copy.
class ScriptLibraryText {
 public:
  // Reads from just after the library's head line through "</library>".
  // Function bodies are kept as text until PostParse, so calls can reach functions read later.
  static void Parse(ScriptLibrary& library, ScriptLineReader& reader);
  static void PostParse(ScriptLibrary& library);
  static void Serialize(ScriptLibrary& library, ScriptWriter& writer, bool unsetModified);
  static void CopyFrom(ScriptLibrary& library, const ScriptLibrary& source);
  static void CleanUp(ScriptLibrary& library);
  // Ends the library's use: Disposing, its members and asset gone (its dependency list kept),
  // Disposed and LibraryDisposed.
  static void Dispose(ScriptLibrary& library);
  static ScriptFunction* FindFunction(ScriptLibrary& library, std::string_view name);
  // Invokes the library's own function of that bare name from code; null when there is none (a
  // library path names nothing here).
  static ScriptInvocation* InvokeFunction(ScriptLibrary& library, std::string_view name, bool strict,
                                          const std::vector<Engine::Value>* args);
  // A standalone library text, "<library guid=...>" ... "</library>"; false past a bound. With
  // `preload` the function bodies wait for PostParse.
  static bool ParseText(ScriptLibrary& library, std::string_view text, bool preload = false);
  // Keeps the asset as the library's (its name becomes the library's), then reads its text; none or
  // a destroyed asset: ArgumentNullException "textAsset".
  static bool ParseTextAsset(ScriptLibrary& library, const std::shared_ptr<Engine::TextAsset>& textAsset,
                             bool preload = false);
  static std::string SerializeToString(ScriptLibrary& library);
};

}  // namespace VeskScript
