/*
 * Runs script functions and reads, writes and copies the libraries that own them. A function's
 * body lives in one stage, and CollectStageInfo derives the signature from that stage's nodes
 * after each parse or copy. Invoke runs a fresh copy, which goes through Execute and ends in
 * SetAsDone or AbortExecution. Library text is read in two steps: Parse records the function
 * headers and keeps the bodies as text, then PostParse reads the bodies once every function can be
 * found by name. Modified flags are held set meanwhile, so loading does not count as an edit.
 */
#include "script/exec/ScriptFunction.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Log.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptWriter.h"
#include "script/document/TypeExtensions.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunctionNode.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptInvocation.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptModifications.h"

namespace VeskScript {

bool ScriptTextWithinLimits(std::string_view text, bool countStages);

ScriptFunction::ScriptFunction(ScriptLibrary* library, std::string name, std::optional<std::string> path,
                               bool isPublic)
    : library_(library), name_(std::move(name)), path_(std::move(path)), isPublic_(isPublic) {
  // The stage carries the function's name as well, so SetName has to rename both.
  stage_ = std::make_unique<ScriptStage>(this, 0, name_);
}

ScriptFunction::~ScriptFunction() = default;

const std::string& ScriptFunction::SourcePath() const {
  if (!sourcePath_) {
    // The owning script's name (its text asset's while it has one), else the library's.
    std::string owner;
    if (library_ && library_->parentScript)
      owner = library_->parentScript->Name();
    else if (library_)
      owner = library_->ScriptName() ? *library_->ScriptName() : library_->Name();
    // A function Open owned by Door gives "Door > Open"; with no library the owner part stays
    // empty.
    sourcePath_ = owner + " > " + name_;
  }
  return *sourcePath_;
}

void ScriptFunction::SetModified() {
  // The library is told on the first change after the flag was cleared, not on later ones.
  // ModifiedWhile relies on this early return: with the flag already set, changes made during a
  // parse or copy stop here.
  if (isModified_) return;
  isModified_ = true;
  if (library_) ScriptLibraryEdits::SetModified(*library_);
}

void ScriptFunction::SetName(std::string name) {
  name_ = std::move(name);
  stage_->Rename(name_);
  SetModified();
}

void ScriptFunction::SetIsPublic(bool isPublic) {
  if (isPublic == isPublic_) return;
  isPublic_ = isPublic;
  SetModified();
}

std::optional<std::string> ScriptFunction::Description() const { return stage_->StageDescription(); }

void ScriptFunction::SetDescription(std::optional<std::string> text) {
  stage_->SetDescription(std::move(text));
}

void ScriptFunction::MoveInHierarchy(const std::optional<std::string>& newPath) {
  // An empty path is stored as no path, the same form Parse gives a function whose name has no
  // folder part.
  path_ = newPath && !newPath->empty() ? newPath : std::nullopt;
  SetModified();
}

void ScriptFunction::InputParameter::SetName(std::string text) {
  name = std::move(text);
  if (inputPort) inputPort->SetDisplayName(name);
  if (function) function->SetModified();
}

void ScriptFunction::InputParameter::SetDescription(std::string text) {
  description = std::move(text);
  if (inputPort) inputPort->SetDescription(description);
  if (function) function->SetModified();
}

void ScriptFunction::ReturnPort::SetName(std::string text) {
  name = std::move(text);
  if (outputPort) outputPort->SetDisplayName(name);
  if (function) function->SetModified();
}

void ScriptFunction::ReturnPort::SetDescription(std::string text) {
  description = std::move(text);
  if (outputPort) outputPort->SetDescription(description);
  if (function) function->SetModified();
}

namespace {
template <class F>
void TellCallNodes(ScriptStage& stage, F&& f) {
  // The nodes are gathered before any is told, because a receiver may change the stage's node list
  // and that would upset a walk over the list itself.
  std::vector<ScriptNode*> nodes;
  for (const auto& node : stage.Nodes()) nodes.push_back(node.get());
  for (ScriptNode* node : nodes)
    if (auto* receiver = dynamic_cast<IFunctionChangeReceiver*>(node)) f(*receiver);
}
}  // namespace

void ScriptFunction::OnVariableRemoved(const IScriptVariable& variable) {
  stage_->OnVariableRemoved(variable);
}

void ScriptFunction::OnFunctionChanged(ScriptFunction& function) {
  TellCallNodes(*stage_, [&](IFunctionChangeReceiver& node) { node.OnFunctionChanged(function); });
}

void ScriptFunction::OnRenamedFunction(ScriptFunction& function) {
  TellCallNodes(*stage_, [&](IFunctionChangeReceiver& node) { node.OnRenamedFunction(function); });
}

void ScriptFunction::OnFunctionRemoved(ScriptFunction& function) {
  // Every node: a call node lets go of it, any node drops it as a held value.
  std::vector<std::shared_ptr<ScriptNode>> nodes = stage_->Nodes();
  // The copied list shares ownership, so a node that is taken off the stage during this loop stays
  // alive until the loop ends.
  for (const auto& node : nodes) node->OnFunctionRemoved(function);
}

void ScriptFunction::OnLibraryReimport(ScriptLibrary& library) { stage_->OnLibraryReimport(library); }

void ScriptFunction::ResolveLibraryLinks() {
  std::vector<ScriptNode*> nodes;
  for (const auto& node : stage_->Nodes()) nodes.push_back(node.get());
  for (ScriptNode* node : nodes)
    if (auto* link = dynamic_cast<ILibraryLinkNode*>(node)) link->ResolveLibraryLink();
}

namespace {
// The functions whose bodies are being copied on this thread (outermost first), and how many
// copies the outermost copy has made so far.
struct CopyState {
  std::vector<const ScriptFunction*> stack;
  std::size_t made = 0;
};
thread_local CopyState copyState;
}  // namespace

bool ScriptFunction::CopyInProgress(const ScriptFunction& function) {
  // Compares addresses, not names: the question is whether this very function object is being
  // copied further out on this thread. A call node inside its own function's body would otherwise
  // lead to copy after copy without end.
  return std::find(copyState.stack.begin(), copyState.stack.end(), &function) != copyState.stack.end();
}

// Two limits apply: the copies made within the outermost copy on this thread, and the copies
// registered with the linked script's library. Reaching either refuses the next one. CreateCopy
// does not ask this itself, so code that copies functions while copying a body has to ask first.
bool ScriptFunction::CanMakeCopy(Script* linkedScript) {
  if (copyState.made >= MaxFunctionCopies) return false;
  if (linkedScript && linkedScript->Library().InstancedFunctions().size() >= MaxFunctionCopies) return false;
  return true;
}

void ScriptFunction::RemoveCallback(Callbacks& list, int id) {
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void ScriptFunction::Raise(Callbacks& list) {
  // A handler may subscribe or unsubscribe: walk a copy.
  Callbacks handlers = list;
  // Because the walk uses a copy, a handler removed during the round is still called in it, and
  // one added waits for the next round.
  for (auto& [id, handler] : handlers) handler(*this);
}

void ScriptFunction::OnAfterParsed() { Raise(afterParsed_); }

namespace {
// Modified while read or copied (so nothing reaches the library), unmarked after, also on a throw.
struct ModifiedWhile {
  explicit ModifiedWhile(bool& flag) : flag_(flag) { flag_ = true; }
  ~ModifiedWhile() { flag_ = false; }
  bool& flag_;
};
}  // namespace

void ScriptFunction::ParseBody(ScriptLineReader& reader) {
  {
    // The inner block ends before OnAfterParsed, so the flag is already clear when handlers run
    // and a change made by a handler is recorded as a real modification.
    ModifiedWhile modified(isModified_);
    // Marked parsed once the body is whole: a call met meanwhile resolves afterwards.
    stage_->Parse(reader);
    isFullyParsed_ = true;
    CollectStageInfo();
  }
  OnAfterParsed();
}

void ScriptFunction::ParseFromString(std::string_view text) {
  ScriptLineReader reader(text);
  ParseBody(reader);
}

void ScriptFunction::CopyFrom(const ScriptFunction& source) {
  // An unparsed source is reported but still copied: the result then holds whatever the source's
  // stage contains so far and is marked fully parsed.
  if (!source.isFullyParsed_)
    Debug::LogError("Copying a function that has not yet been fully parsed: " + name_);
  // The source stays on the stack while its stage is copied, which is what CopyInProgress looks
  // at.
  copyState.stack.push_back(&source);
  // Pops on a throw too, since a leftover entry would make CopyInProgress report this function for
  // the rest of the thread's life. The count returns to zero only with the outermost copy: if
  // copying A leads CreateCopy to copy B and C, the count reaches 3 and drops to 0 when A is done.
  struct Pop {
    ~Pop() {
      copyState.stack.pop_back();
      if (copyState.stack.empty()) copyState.made = 0;
    }
  } pop;
  {
    ModifiedWhile modified(isModified_);
    source.stage_->CopyTo(*stage_);
    isFullyParsed_ = true;
    CollectStageInfo();
  }
  OnAfterParsed();
}

std::shared_ptr<ScriptFunction> ScriptFunction::CreateCopy(ScriptLibrary* library,
                                                           Script* linkedScript) const {
  // With no library given, the copy belongs to the same library as its source.
  auto copy = std::make_shared<ScriptFunction>(library ? library : library_, name_, path_, isPublic_);
  // Set before CopyFrom, so the linked script is known while the body's nodes are being copied.
  copy->linkedScript_ = linkedScript;
  ++copyState.made;
  copy->CopyFrom(*this);
  // Registered after the body is copied, so a copy that throws leaves no entry behind. The library
  // gets a plain pointer, which is why Dispose has to take it out again.
  if (linkedScript) linkedScript->Library().AddInstancedFunction(copy.get());
  return copy;
}

// The order matters: the abort needs a live stage, the removal needs linkedScript_, and CleanUp
// clears both. library_ is dropped before CleanUp so that a SetModified call during the teardown
// reaches no library.
void ScriptFunction::Dispose() {
  if (isExecuting_) AbortExecution();
  if (linkedScript_) linkedScript_->Library().RemoveInstancedFunction(this);
  library_ = nullptr;
  CleanUp();
}

void ScriptFunction::CleanUp() {
  linkedScript_ = nullptr;
  entrypoint_ = nullptr;
  // These lists hold plain pointers to nodes and ports of the stage, so they are emptied before
  // the stage is disposed.
  inputParams_.clear();
  inputParamTunnels_.clear();
  returnPorts_.clear();
  eventPorts_.clear();
  if (stage_) stage_->Dispose();
}

// ---- signature ----

void ScriptFunction::CollectStageInfo() {
  entrypoint_ = nullptr;
  for (ScriptEvent* event : stage_->Events())
    if (auto* entry = dynamic_cast<FunctionEntryScriptEvent*>(event)) {
      entrypoint_ = entry;
      break;
    }
  std::vector<InputParameter> params;
  std::vector<FuncParamScriptNode*> tunnels;
  std::vector<ReturnPort> returns;
  std::vector<EventPort> events;
  int paramIndex = 0, returnIndex = 0, eventIndex = 0;
  for (const auto& held : stage_->Nodes()) {
    ScriptNode* node = held.get();
    if (auto* param = dynamic_cast<FuncParamScriptNode*>(node); param && param->ParamInput()) {
      // The index counts named nodes as well: with a first parameter named "speed" and an unnamed
      // second one, the second becomes "param2", not "param1".
      ++paramIndex;
      std::string name = param->NameInput()->DefaultValue();
      if (name.empty()) name = "param" + std::to_string(paramIndex);
      auto first =
          std::find_if(params.begin(), params.end(), [&](const InputParameter& p) { return p.name == name; });
      if (first == params.end()) {
        InputPort* defaults = param->DefaultValueInput();
        Engine::Value value = defaults ? defaults->GetDefaultValue()
                                       : TypeExtensions::GetDefaultValue(&param->ParamInput()->InputType());
        params.push_back(
            {name, param->DescInput()->DefaultValue(), std::move(value), param->ParamInput(), param, this});
        // This node now defines the parameter, so an override left from an earlier pass, when
        // another node came first, is removed.
        param->SetOverrideInputInternal(nullptr);
      } else if (param->SetOverrideInputInternal(first->inputPort)) {
        tunnels.push_back(param);
      } else {
        Debug::LogError(
            "A parameter port with the same name as another parameter port, but with a different return "
            "type was found. Port name: " +
            name);
      }
    } else if (auto* ret = dynamic_cast<FuncReturnScriptAction*>(node); ret && ret->ReturnOutput()) {
      ++returnIndex;
      std::string name = ret->NameInput()->DefaultValue();
      if (name.empty()) name = "return" + std::to_string(returnIndex);
      auto first =
          std::find_if(returns.begin(), returns.end(), [&](const ReturnPort& r) { return r.name == name; });
      if (first == returns.end()) {
        returns.push_back({name, ret->DescInput()->DefaultValue(), ret->ReturnOutput(),
                           ret->ReturnOutput()->GetValue(), this});
        ret->SetOverrideOutputInternal(nullptr);
      } else if (!ret->SetOverrideOutputInternal(first->outputPort)) {
        Debug::LogError(
            "A return port with the same name as another return port, but with a different return type "
            "was found. Port name: " +
            name);
      }
    } else if (auto* event = dynamic_cast<FuncEventScriptAction*>(node)) {
      ++eventIndex;
      std::string name = event->name.DefaultValue();
      if (name.empty()) name = "event" + std::to_string(eventIndex);
      auto first =
          std::find_if(events.begin(), events.end(), [&](const EventPort& e) { return e.name == name; });
      if (first == events.end()) {
        events.push_back({name, event->desc.DefaultValue(), event});
        event->SetOverrideEvent(nullptr);
      } else {
        event->SetOverrideEvent(first->eventAction);
      }
    }
  }
  inputParams_ = std::move(params);
  inputParamTunnels_ = std::move(tunnels);
  returnPorts_ = std::move(returns);
  eventPorts_ = std::move(events);
}

// ---- running a copy ----

void ScriptFunction::Execute(IScriptExecutor& executor, ScriptCallstack* callstack) {
  if (isExecuting_) {
    Debug::LogError("Attempted to execute a VeskScript function that was already executing.");
    return;
  }
  // Set before the entrypoint runs, because the flow may finish within this call and SetAsDone
  // ignores a function that is not executing.
  isExecuting_ = true;
  stage_->InitializeStage(executor);
  // Return values start from what the ports hold now, so a run that never reaches a return node
  // still has a value for each port.
  for (ReturnPort& ret : returnPorts_) ret.lastValue = ret.outputPort->GetValue();
  for (InputParameter& param : inputParams_) param.node->OnFunctionExecutedInternal();
  for (FuncParamScriptNode* node : inputParamTunnels_) node->OnFunctionExecutedInternal();
  // Comes last, since it starts the flow, which needs the stage initialized and the parameter
  // nodes notified. With no entrypoint nothing starts, and the function counts as executing until
  // SetAsDone or AbortExecution.
  if (entrypoint_) entrypoint_->OnExecuteFunction(executor, callstack);
}

void ScriptFunction::SetAsDone() {
  if (!isExecuting_) return;
  // Cleared before the handlers are raised, so a handler can execute this function again; the
  // stage is deinitialized by then as well.
  isExecuting_ = false;
  stage_->DeinitializeStage();
  Raise(executed_);
}

// Stops the run as SetAsDone does but raises no executed handlers, so whoever waits for the end of
// the run is not told.
void ScriptFunction::AbortExecution() {
  if (!isExecuting_) return;
  isExecuting_ = false;
  stage_->DeinitializeStage();
}

void ScriptFunction::OnEventExecuted() { Raise(eventExecuted_); }

void ScriptFunction::OnReturned(const OutputPort& port) {
  // Matches by port identity. When several return nodes share a name, the port to report is the
  // first node's, as that is the one in returnPorts_.
  for (ReturnPort& ret : returnPorts_)
    if (ret.outputPort == &port) ret.lastValue = port.GetValue();
}

void ScriptFunction::InitializeScript() {
  scriptActive_ = true;
  stage_->InitializeScript();
}

void ScriptFunction::DeinitializeScript() {
  scriptActive_ = false;
  stage_->DeinitializeScript();
}

// Runs a copy, so this function's own stage and defaults stay untouched and several invocations
// can be under way at once. A wrong argument count throws in any case; null and type checks apply
// only when strict. Null args count as zero arguments.
ScriptInvocation* ScriptFunction::Invoke(bool strict, const std::vector<Engine::Value>* args) {
  const std::size_t count = args ? args->size() : 0;
  if (count != inputParams_.size())
    throw std::out_of_range("args: This function requires " + std::to_string(inputParams_.size()) +
                            " arguments.");
  if (strict)
    for (std::size_t i = 0; i < count; ++i) {
      const Engine::Value& arg = (*args)[i];
      const InputPort& port = *inputParams_[i].inputPort;
      if (arg.IsNull()) {
        if (!port.CanBeNull())
          throw std::invalid_argument(inputParams_[i].name +
                                      ": The value for this parameter cannot be assigned. Found "
                                      "[null] but expected [" +
                                      port.InputType().fullName + "].");
      } else if (!TypeAccepts(port.InputType(), *arg.Type())) {
        throw std::invalid_argument(
            inputParams_[i].name + ": The value for this parameter cannot be assigned. Found [" +
            arg.Type()->fullName + "] but expected [" + port.InputType().fullName + "].");
      }
    }
  std::shared_ptr<ScriptFunction> copy = CreateCopy(library_, nullptr);
  ScriptInvocation* invocation = ScriptInvocation::Get(copy);
  // Arguments become the defaults of the copy's inputs and must be in place before Execute starts
  // the flow. The second bound is needed because the copy collected its own parameter list.
  for (std::size_t i = 0; i < count && i < copy->inputParams_.size(); ++i)
    copy->inputParams_[i].inputPort->SetDefaultValue((*args)[i]);
  copy->Execute(*invocation, nullptr);
  // Gives the invocation a first update right away, before the background executor takes over the
  // later ones.
  invocation->Update(0);
  ScriptBackgroundExecutor::PushInvocation(invocation);
  return invocation;
}

// ---- the library block ----

void ScriptLibraryText::Dispose(ScriptLibrary& library) {
  library.MarkDisposed();
  library.RaiseDisposing();
  for (const auto& [name, variable] : library.variables)
    if (variable) variable->SetLibrary(nullptr);
  for (auto& function : library.functions) function->Dispose();
  library.functions.clear();
  library.variables.clear();
  library.variableRoot.Clean();
  library.functionRoot.Clean();
  library.ClearInstancedFunctions();
  library.SetPendingBodies(false);
  library.SetTextAsset(nullptr);
  library.RaiseDisposed();
}

ScriptInvocation* ScriptLibraryText::InvokeFunction(ScriptLibrary& library, std::string_view name,
                                                    bool strict, const std::vector<Engine::Value>* args) {
  // Names that point into another library are refused here, although FindFunction would resolve
  // them.
  if (name.find('.') != std::string_view::npos) return nullptr;
  ScriptFunction* function = FindFunction(library, name);
  return function ? function->Invoke(strict, args) : nullptr;
}

void ScriptLibraryText::CleanUp(ScriptLibrary& library) {
  for (auto& function : library.functions) function->Dispose();
  library.functions.clear();
  library.variables.clear();
  library.variableRoot.Clean();
  library.functionRoot.Clean();
  library.libraryDependencies.clear();
}

// A plain name is looked up in this library. With a dot, the part before the first dot is a
// library key: "Doors.Open" searches for "Open" in the library found under "Doors". A private
// function of another library is logged and treated as not found, so null covers both cases.
ScriptFunction* ScriptLibraryText::FindFunction(ScriptLibrary& library, std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) {
    for (auto& function : library.functions)
      if (function->Name() == name) return function.get();
    return nullptr;
  }
  ScriptLibrary* other = library.FindLibraryByKey(name.substr(0, dot));
  if (!other) return nullptr;
  ScriptFunction* found = FindFunction(*other, name.substr(dot + 1));
  if (found && !found->IsPublic() && found->Library() != &library) {
    Debug::LogError("Found function [" + std::string(name.substr(dot + 1)) + "] in the library [" +
                    other->Name() +
                    "], but the function is private and not accessible from the current library [" +
                    library.Name() + "].");
    return nullptr;
  }
  return found;
}

void ScriptLibraryText::Parse(ScriptLibrary& library, ScriptLineReader& reader) {
  library.beforeParsing.Raise(library);
  CleanUp(library);
  // The mark stays until PostParse clears it. Functions report changes to the library through
  // SetModified, so the clearing has to come after all bodies are read.
  library.SetModified();
  const bool editorTypes = library.IsEditorLib();
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (line.starts_with("</library>")) break;
    if (line.starts_with("<dependency guid=")) {
      // The prefix is 17 characters long, so the GUID runs from 17 up to the bracket; a bracket at
      // 17 means there is no text, and the line is skipped.
      std::size_t close = line.find('>', 17);
      if (close == std::string_view::npos || close < 18) continue;
      std::string_view text = line.substr(17, close - 17);
      if (auto guid = Engine::Guid::TryParse(text))
        library.libraryDependencies.push_back(*guid);
      else
        Debug::LogError("[VeskScript] Unable to read faulty dependency GUID: " + std::string(text));
    } else if (line.starts_with("<variable name=\"")) {
      ScriptUtility::ParseVariableFromFile(&library, line, 16, &library.variableRoot, library.variables,
                                           false, editorTypes);
    } else if (line.starts_with("<function name=\"")) {
      std::size_t close = line.find('"', 17);
      if (close == std::string_view::npos) continue;
      std::string_view full = line.substr(16, close - 16);
      // The last slash splits folder from name: "Doors/Inner/Open" gives the path "Doors/Inner"
      // and the name "Open".
      std::size_t slash = full.rfind('/');
      std::string name(slash == std::string_view::npos ? full : full.substr(slash + 1));
      std::string path(slash == std::string_view::npos ? std::string_view() : full.substr(0, slash));
      // A function without the attribute is public; when it is present, any value other than "1"
      // makes the function private.
      bool isPublic = true;
      std::size_t flag = line.find("public=\"", close);
      if (flag != std::string_view::npos) {
        std::size_t end = line.find('"', flag + 8);
        if (end != std::string_view::npos) isPublic = line.substr(flag + 8, end - flag - 8) == "1";
      }
      // The body runs through "</function>"; it is read once the whole library is known.
      std::string body;
      while (reader.ReadLine(line)) {
        body.append(line);
        body += '\n';
        if (line.starts_with("</function>")) break;
      }
      // Checked after the body is consumed, so the reader stands behind the duplicate and its
      // lines are not taken for library lines. The first function wins, and folders do not count:
      // "Doors/Open" and "Gates/Open" clash.
      if (FindFunction(library, name)) {
        Debug::LogWarning("[VeskScript] Several functions found with the same name: " + name);
        continue;
      }
      auto function = std::make_shared<ScriptFunction>(
          &library, std::move(name), path.empty() ? std::nullopt : std::optional<std::string>(path),
          isPublic);
      function->KeepBodyText(std::move(body));
      if (Engine::Application::isEditor()) library.functionRoot.AddItem(function->Path(), function);
      library.functions.push_back(std::move(function));
    }
  }
  // The bodies wait for PostParse.
  library.SetPendingBodies(true);
}

void ScriptLibraryText::PostParse(ScriptLibrary& library) {
  // Nothing pending: already finished (or never read).
  if (!library.HasPendingBodies()) return;
  for (auto& function : library.functions) {
    // Taking the body also removes it from the function, so each text is parsed once.
    std::optional<std::string> body = function->TakePendingBody();
    if (!body) continue;
    ScriptLineReader reader(*body);
    function->ParseBody(reader);
  }
  // Calls to functions read after the caller's body.
  for (auto& function : library.functions) ScriptFunctionNode::ResolveFunctionLinks(function->Stage());
  // A library file lets every library of its kind retry its links: the loaded ones for a
  // read-only file, the ones open for editing otherwise.
  if (!library.parentScript) {
    if (library.isReadOnly)
      ScriptManager::ResolveLibraryLinks();
    else
      ScriptModifications::ResolveLibraryLinks();
  }
  // Cleared together with the modified mark once bodies and links are done; afterParsing comes
  // last, so its handlers see a finished library.
  library.SetPendingBodies(false);
  library.UpdateLoadDate();
  library.ClearModified();
  library.afterParsing.Raise(library);
}

// Writes the line forms that Parse recognises by their prefixes, so both have to change together.
// A read-only library writes nothing, and one inside a script gets no GUID in its opening line.
void ScriptLibraryText::Serialize(ScriptLibrary& library, ScriptWriter& writer, bool unsetModified) {
  if (library.isReadOnly) return;
  writer.WriteLine(library.parentScript ? "<library>" : "<library guid=" + library.guid.ToString() + ">");
  for (const auto& dependency : library.libraryDependencies)
    writer.WriteLine("<dependency guid=" + dependency.ToString() + ">");
  for (const auto& [name, variable] : library.variables)
    ScriptUtility::SerializeVariableIntoFile(writer, "variable", *variable);
  for (const auto& function : library.functions) {
    writer.WriteLine("<function name=\"" + function->FullPath() + "\" public=\"" +
                     (function->IsPublic() ? "1" : "0") + "\">");
    function->SerializeBody(writer, unsetModified);
    writer.WriteLine("</function>");
  }
  writer.WriteLine("</library>");
  library.UpdateLoadDate();
  if (unsetModified) library.ClearModified();
}

// The source must be another library, since CleanUp empties the target first. The target's own
// GUID is left as it is.
void ScriptLibraryText::CopyFrom(ScriptLibrary& library, const ScriptLibrary& source) {
  library.beforeParsing.Raise(library);
  CleanUp(library);
  library.SetModified();
  library.SetTextAsset(source.TextAsset());
  library.libraryDependencies = source.libraryDependencies;
  for (const auto& function : source.functions) {
    // First pass: functions without bodies. Bodies are copied last, when every function and
    // variable of the target exists for them to refer to.
    library.functions.push_back(
        std::make_shared<ScriptFunction>(&library, function->Name(), function->Path(), function->IsPublic()));
    if (Engine::Application::isEditor())
      library.functionRoot.AddItem(function->Path(), library.functions.back());
  }
  for (const auto& [name, variable] : source.variables)
    library.variables.emplace(name, variable->CreateCopy(&library));
  // Pairing by index works because CleanUp left the target's list empty and the first pass added
  // one function per source function, in the same order.
  for (std::size_t i = 0; i < source.functions.size(); ++i)
    library.functions[i]->CopyFrom(*source.functions[i]);
  library.UpdateLoadDate();
  library.ClearModified();
  library.afterParsing.Raise(library);
}

bool ScriptLibraryText::ParseTextAsset(ScriptLibrary& library,
                                       const std::shared_ptr<Engine::TextAsset>& textAsset, bool preload) {
  // A destroyed asset is treated like a missing one, and the library has not been changed yet when
  // this throws.
  if (!textAsset || textAsset->IsDestroyed()) throw Engine::ArgumentNullException("textAsset");
  library.SetTextAsset(textAsset);
  return ParseText(library, textAsset->text(), preload);
}

bool ScriptLibraryText::ParseText(ScriptLibrary& library, std::string_view text, bool preload) {
  // Old content goes before the limits are tested, so text that is refused leaves an empty library
  // and a false result. True means the text was accepted, even if it holds no library line.
  CleanUp(library);
  if (!ScriptTextWithinLimits(text, false)) return false;
  ScriptLineReader reader(text);
  std::string_view line;
  bool first = true;
  while (reader.ReadLine(line)) {
    // A read-only library without a GUID takes it from the first line. In "<library guid=G>" the
    // match is at 9, so the value runs from 14 to the last bracket; text that does not parse
    // leaves the GUID empty.
    if (first && library.isReadOnly && library.guid == Engine::Guid::Empty()) {
      std::size_t at = line.find("guid=");
      std::size_t close = line.rfind('>');
      if (at != std::string_view::npos && close != std::string_view::npos && close > at + 5)
        library.guid =
            Engine::Guid::TryParse(line.substr(at + 5, close - at - 5)).value_or(Engine::Guid::Empty());
    }
    first = false;
    if (line.starts_with("<library")) {
      Parse(library, reader);
      break;
    }
  }
  // With preload the bodies stay pending, and the caller must run PostParse later, for example
  // once other libraries are loaded.
  if (!preload) PostParse(library);
  return true;
}

std::string ScriptLibraryText::SerializeToString(ScriptLibrary& library) {
  std::ostringstream out;
  ScriptWriter writer(out);
  // Passes false so that producing the text leaves the modified mark alone. A read-only library
  // yields an empty string.
  Serialize(library, writer, false);
  return out.str();
}

}  // namespace VeskScript
