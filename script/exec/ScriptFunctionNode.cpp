/*
 * Ties a call node to a library function by reference text and keeps the ports, cached name and
 * saved reference in step with it. Parsing looks the reference up; if the function is not ready,
 * the properties wait in cachedProperties_ until ResolveFunctionLink replays them. CreateCopy
 * gives the node in the target stage a function copy of its own, at once or from an after-parse
 * callback, and only a node with such a copy can run. function_ points either to a library's
 * function or to ownedCopy_, so swapping, running and disposing check ownedCopy_ to tell the two
 * apart.
 */
#include "script/exec/ScriptFunctionNode.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "platform/runtime/Log.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptFunctionNodes.h"
#include "script/exec/ScriptStage.h"
#include "script/exec/ScriptTunnelPorts.h"

namespace VeskScript {

namespace {
const std::string* Lookup(const NodePropertyMap& map, std::string_view key) {
  for (const auto& [name, value] : map)
    if (name == key) return &value;
  return nullptr;
}
}  // namespace

ScriptFunctionNode::ScriptFunctionNode() {
  MarkDynamic();
  SetCachedName("[Unknown Function]");
}

ScriptFunctionNode::~ScriptFunctionNode() {
  // The callbacks on the copy capture this node as a raw pointer, so they are withdrawn before the
  // copy is released.
  Unsubscribe();
  if (ownedCopy_) ownedCopy_->Dispose();
}

// A function Sum of another library gives "<< Sum", one of the node's own library "Sum". An
// unresolved reference Later gives "[Later]".
void ScriptFunctionNode::UpdateCachedName(const ScriptFunction* function) {
  if (function)
    SetCachedName((IsDifferentLibrary(*function) ? std::string(ExternalFunctionPrefix) : std::string()) +
                  function->Name());
  else
    SetCachedName(funcName_ ? "[" + *funcName_ + "]" : std::string("[Unknown Function]"));
}

void ScriptFunctionNode::SetFunction(ScriptFunction* function) {
  Unsubscribe();
  if (ownedCopy_ && ownedCopy_.get() != function) {
    ownedCopy_->Dispose();
    ownedCopy_.reset();
  }
  function_ = function;
  // Set before the cached name: with a null function, UpdateCachedName would otherwise still show
  // the old reference in brackets.
  funcName_ = function ? std::optional<std::string>(function->Name()) : std::nullopt;
  UpdateCachedName(function);
  RebuildPorts();
  SetModified();
}

void ScriptFunctionNode::OnFunctionChanged() {
  RebuildPorts();
  SetModified();
}

void ScriptFunctionNode::OnFunctionChanged(ScriptFunction& function) {
  if (&function == function_) OnFunctionChanged();
}

void ScriptFunctionNode::OnRenamedFunction(ScriptFunction& function) {
  if (&function != function_) return;
  funcName_ = function.Name();
  UpdateCachedName(&function);
  SetModified();
}

// Two cases let go: the node is linked to the function, or it is unresolved and its reference text
// equals the removed function's path as seen from this stage.
void ScriptFunctionNode::OnFunctionRemoved(ScriptFunction& function) {
  if (&function == function_) {
    SetFunction(nullptr);
  } else if (!function_ && funcName_ && Stage() && funcName_ == ReferenceFrom(*Stage(), function, false)) {
    cachedProperties_.reset();
    SetFunction(nullptr);
  }
  ScriptAction::OnFunctionRemoved(function);
}

void ScriptFunctionNode::OnLibraryReimport(ScriptLibrary& library) {
  ScriptAction::OnLibraryReimport(library);
  // A running copy is its own; a call into another library keeps it.
  if (ownedCopy_ || (function_ && function_->Library() != &library)) return;
  // An unresolved call gets here whichever library was reimported. When nothing is found,
  // function_ becomes null but funcName_ stays, so a later reimport can still find the function.
  ScriptLibrary* own = Stage() ? Stage()->Library() : nullptr;
  ScriptFunction* found = own && funcName_ ? ScriptLibraryText::FindFunction(*own, *funcName_) : nullptr;
  if (found != function_) Unsubscribe();
  function_ = found;
}

void ScriptFunctionNode::RebuildPorts() {
  // The Gather methods move the old ports into the retired lists, so these are emptied only after
  // ResetPorts; sooner would free ports whose bindings are still being carried over.
  ResetPorts();
  retiredInputs_.clear();
  retiredOutputs_.clear();
  retiredTriggers_.clear();
}

Engine::Color ScriptFunctionNode::BackgroundColor() const {
  if (IsExecuting() || HasExecutedOnce() || ActiveBreakpoint()) return ScriptAction::BackgroundColor();
  return NormalColor;
}

// ---- ports ----

std::vector<ScriptNode::ExtraInputPort> ScriptFunctionNode::GatherExtraInputPorts() {
  for (auto& port : inputParamPorts_) retiredInputs_.push_back(std::move(port));
  inputParamPorts_.clear();
  std::vector<ExtraInputPort> extra;
  if (!function_ || !Stage()) return extra;
  for (const auto& param : function_->InputParameters()) {
    std::unique_ptr<InputPort> tunnel = param.inputPort->CreateTunnel(*Stage(), *this, param.defaultValue);
    // A parameter a gets the key param-a, under which the document stores its value. The entry
    // holds a raw pointer, which stays valid because moving the unique_ptr does not move the port.
    extra.push_back(
        {tunnel.get(), param.name, param.description, "param-" + param.name, ports::CopyAttributes(*tunnel)});
    inputParamPorts_.push_back(std::move(tunnel));
  }
  return extra;
}

std::vector<ScriptNode::ExtraOutputPort> ScriptFunctionNode::GatherExtraOutputPorts() {
  for (auto& port : outputReturnPorts_) retiredOutputs_.push_back(std::move(port));
  outputReturnPorts_.clear();
  std::vector<ExtraOutputPort> extra;
  if (!function_ || !Stage()) return extra;
  for (const auto& ret : function_->ReturnPorts()) {
    std::unique_ptr<OutputPort> tunnel = ret.outputPort->CreateTunnel(*Stage());
    extra.push_back({tunnel.get(), ret.name, ret.description, "return-" + ret.name});
    outputReturnPorts_.push_back(std::move(tunnel));
  }
  return extra;
}

std::vector<ScriptNode::ExtraTriggerPort> ScriptFunctionNode::GatherExtraTriggerPorts() {
  for (auto& port : triggerEventPorts_) retiredTriggers_.push_back(std::move(port));
  triggerEventPorts_.clear();
  std::vector<ExtraTriggerPort> extra;
  if (!function_) return extra;
  for (const auto& event : function_->EventPorts()) {
    auto port = std::make_unique<TriggerPort>();
    // The event action in the function's body gets a raw pointer to this node's port, through
    // which it can start the caller's flow in mid-function.
    if (event.eventAction) event.eventAction->SetTrigger(port.get());
    extra.push_back({port.get(), event.name, event.description, "trigger-" + event.name});
    triggerEventPorts_.push_back(std::move(port));
  }
  return extra;
}

// ---- document ----

std::optional<std::string> ScriptFunctionNode::ReferenceFrom(ScriptStage& stage,
                                                             const ScriptFunction& function,
                                                             bool createDependency) const {
  ScriptLibrary* library = stage.Library();
  if (!library) return function.Name();
  // Only saving passes true for createDependency; OnFunctionRemoved and CreateCopy just need the
  // text and pass false.
  return ScriptUtility::GetLibraryPath(*library, function.Library(), function.Name(), createDependency);
}

void ScriptFunctionNode::ParseProperties(ScriptStage& stage, const NodePropertyMap& properties,
                                         bool delayBinds) {
  if (function_) {
    Unsubscribe();
    function_ = nullptr;
  }
  if (const std::string* text = Lookup(properties, "function")) {
    // The stored value still has its quotes: "Sum" is five characters long, and substr(1, 3)
    // yields Sum. Text shorter than two characters cannot hold both quotes and gives an empty
    // name.
    funcName_ = text->size() >= 2 ? ScriptUtility::UnprotectString(
                                        std::string_view(*text).substr(1, text->size() - 2), true)
                                  : std::string();
    ScriptLibrary* library = stage.Library();
    ScriptFunction* found = library ? ScriptLibraryText::FindFunction(*library, *funcName_) : nullptr;
    if (found && found->IsParsed()) {
      function_ = found;
      UpdateCachedName(found);
      // Built before the base class parses the rest, because a value such as param-a needs its
      // port to exist.
      RebuildPorts();
    } else {
      // The whole map is kept, not just the name, since parameter values have no ports until the
      // function is known.
      cachedProperties_ = properties;
      UpdateCachedName(nullptr);
    }
  } else {
    funcName_ = "unknown";
    UpdateCachedName(nullptr);
  }
  ScriptAction::ParseProperties(stage, properties, delayBinds);
}

void ScriptFunctionNode::ResolveFunctionLink() {
  if (function_ || !funcName_ || funcName_->empty() || !cachedProperties_ || !Stage()) return;
  ScriptStage& stage = *Stage();
  ScriptLibrary* library = stage.Library();
  ScriptFunction* found = library ? ScriptLibraryText::FindFunction(*library, *funcName_) : nullptr;
  // The cache is still in place, so a later call can try again.
  if (!found || !found->IsParsed()) return;
  NodePropertyMap cached = std::move(*cachedProperties_);
  cachedProperties_.reset();
  // The block's id may have been renumbered when it was read (a duplicate): the node keeps its id.
  const uint64_t id = ID();
  // Replaying the block is part of loading, not an edit, so modifications are ignored. The parsing
  // flag returns to its previous value, not to false, because the stage may still be in the middle
  // of its own read.
  SetIgnoreModifications(true);
  const bool wasParsing = stage.IsParsing();
  stage.SetParsing(true);
  ParseProperties(stage, cached, false);
  stage.SetParsing(wasParsing);
  SetIgnoreModifications(false);
  // If a block with id 3 was renumbered to 9, the replay can bring back 3; this restores 9.
  SetID(id);
  // An id of 0 counts as unassigned: with the counter at 7 the node gets 8.
  if (ID() == 0) {
    stage.SetNodeIdCounter(stage.NodeIdCounter() + 1);
    SetID(stage.NodeIdCounter());
    stage.UpdateNodeMapping();
  }
  stage.OnDelayedFunctionLoad(*this);
}

void ScriptFunctionNode::ResolveFunctionLinks(ScriptStage& stage) {
  for (const auto& node : stage.Nodes())
    if (auto* call = dynamic_cast<ScriptFunctionNode*>(node.get())) call->ResolveFunctionLink();
}

// A linked function wins over the stored text, so a rename reaches the document. An unresolved
// reference is written back as it stands, which keeps it through a load and save.
NodePropertyMap ScriptFunctionNode::GetExtraSerializedProperties() {
  std::string reference;
  if (function_ && Stage())
    reference = ReferenceFrom(*Stage(), *function_, true).value_or(function_->Name());
  else if (funcName_)
    reference = *funcName_;
  return {{"function", "\"" + ScriptUtility::ProtectString(reference, true) + "\""}};
}

void ScriptFunctionNode::CollectDependencies(std::vector<ScriptLibrary*>& libraries) {
  ScriptAction::CollectDependencies(libraries);
  if (!function_ || !IsDifferentLibrary(*function_)) return;
  ScriptLibrary* library = function_->Library();
  if (!library) {
    Debug::LogError("[VeskScript] Function missing library: " + function_->Name());
    return;
  }
  if (std::find(libraries.begin(), libraries.end(), library) == libraries.end()) libraries.push_back(library);
}

// ---- copies ----

void ScriptFunctionNode::ReportMissing(ScriptStage& target, const std::optional<std::string>& reference,
                                       const std::string& sourcePath) {
  std::string ref = reference.value_or("");
  std::size_t dot = ref.find('.');
  ScriptLibrary* library = target.Library();
  // A reference such as [Key].Sum is split at the first dot: the library key is [Key] with its
  // brackets, and Sum is the name reported. Any other form is reported whole, against the target's
  // own library.
  if (dot != std::string::npos && ref.starts_with('[')) {
    ScriptLibrary* other =
        library ? library->FindLibraryByKey(std::string_view(ref).substr(0, dot)) : nullptr;
    if (!other) {
      Debug::LogError(
          "[VESKSCRIPT] Error copying over function node with missing function due to missing library "
          "dependency! Function name: " +
          ref + "\nNode Path: " + sourcePath);
      return;
    }
    library = other;
    ref = ref.substr(dot + 1);
  }
  Debug::LogError("[VESKSCRIPT] Error copying over function node with missing function in library [" +
                  (library ? library->Name() : std::string()) + "]! Function name: " + ref +
                  "\nNode Path: " + sourcePath);
}

void ScriptFunctionNode::Subscribe() {
  if (!ownedCopy_) return;
  executedSubscription_ = ownedCopy_->AddExecuted([this](ScriptFunction&) { OnFunctionExecuted(); });
  eventSubscription_ = ownedCopy_->AddEventExecuted([](ScriptFunction&) {});
}

void ScriptFunctionNode::Unsubscribe() {
  if (ownedCopy_) {
    ownedCopy_->RemoveExecuted(executedSubscription_);
    ownedCopy_->RemoveEventExecuted(eventSubscription_);
  }
  executedSubscription_ = eventSubscription_ = 0;
  // A node waiting for its source to be parsed holds a callback on a function it does not own, so
  // that callback must be withdrawn too.
  if (pendingSource_) pendingSource_->RemoveAfterParsed(pendingSubscription_);
  pendingSource_ = nullptr;
  pendingSubscription_ = 0;
}

// Expects the stage to be set, because without one no input or output ports are made. function_ is
// switched before RebuildPorts so that the new tunnels lead into the copy.
void ScriptFunctionNode::AdoptCopy(std::shared_ptr<ScriptFunction> copy) {
  ownedCopy_ = std::move(copy);
  function_ = ownedCopy_.get();
  Subscribe();
  RebuildPorts();
}

std::shared_ptr<ScriptNode> ScriptFunctionNode::CreateCopy(ScriptStage& stage) {
  auto copy = std::make_shared<ScriptFunctionNode>();
  copy->SetStage(&stage);
  copy->funcName_ = funcName_;
  const std::string& sourcePath = SourcePath();
  // A source still waiting for its function (read or copied before it) keeps its reference.
  std::optional<std::string> reference =
      function_ && Stage() ? ReferenceFrom(*Stage(), *function_, false) : funcName_;
  copy->funcName_ = reference;
  ScriptLibrary* library = stage.Library();
  ScriptFunction* found =
      reference && library ? ScriptLibraryText::FindFunction(*library, *reference) : nullptr;
  // A failed lookup does not stop the stage from being copied: the node is returned without a
  // function and, if executed, logs the problem and ends.
  if (!found) {
    ReportMissing(stage, reference, sourcePath);
    CopyTo(stage, *copy, true, false);
    return copy;
  }
  Script* linked = stage.LinkedScript();
  // A function met again while its own body is being copied calls itself: that call gets no copy.
  if (ScriptFunction::CopyInProgress(*found)) {
    Debug::LogError(
        "[VESKSCRIPT] A function calls itself, directly or through other functions; the call is not "
        "copied. Function name: " +
        found->Name() + "\nNode Path: " + sourcePath);
    CopyTo(stage, *copy, true, false);
    return copy;
  }
  // Copies multiply with nesting: a function calling two others that each call two more takes 1 +
  // 2 + 4 = 7 copies for a single call.
  if (!ScriptFunction::CanMakeCopy(linked)) {
    Debug::LogError(
        "[VESKSCRIPT] Too many function copies (MaxFunctionCopies) for one script; the call is not copied. "
        "Function name: " +
        found->Name() + "\nNode Path: " + sourcePath);
    CopyTo(stage, *copy, true, false);
    return copy;
  }
  if (found->IsParsed()) {
    // Adopted before CopyTo, so the ports exist by then. The last argument of CopyTo is true only
    // where the node has its function copy.
    copy->AdoptCopy(found->CreateCopy(found->Library(), linked));
    CopyTo(stage, *copy, true, true);
    return copy;
  }
  // Copying is split in two here: this call does the part that needs no function, and the callback
  // repeats it with both flags reversed once the source is parsed.
  CopyTo(stage, *copy, true, false);
  // The source function keeps the callback; a weak pointer does not hold the node alive and shows
  // when it is gone.
  std::weak_ptr<ScriptFunctionNode> weak = copy;
  copy->pendingSource_ = found;
  copy->pendingSubscription_ = found->AddAfterParsed([weak, this_source = this](ScriptFunction& parsed) {
    auto node = weak.lock();
    if (!node || !node->Stage()) return;
    parsed.RemoveAfterParsed(node->pendingSubscription_);
    node->pendingSource_ = nullptr;
    node->pendingSubscription_ = 0;
    Script* script = node->Stage()->LinkedScript();
    // Checked again, like the limit below, because other copies may have been made since the
    // callback was registered.
    if (ScriptFunction::CopyInProgress(parsed)) return;
    if (!ScriptFunction::CanMakeCopy(script)) {
      Debug::LogError(
          "[VESKSCRIPT] Too many function copies (MaxFunctionCopies) for one script; the call is not "
          "copied. Function name: " +
          parsed.Name());
      return;
    }
    node->AdoptCopy(parsed.CreateCopy(parsed.Library(), script));
    this_source->CopyTo(*node->Stage(), *node, false, true);
    node->Stage()->OnDelayedFunctionLoad(*node);
  });
  return copy;
}

// ---- running ----

void ScriptFunctionNode::OnExecuted() {
  if (!function_) {
    LogError("Executed Function Node with missing function! Function name: " + funcName_.value_or(""));
    SetAsDone();
    return;
  }
  if (!ownedCopy_) {
    LogError(
        "Attempted to execute a function node without a copy of the function! Contact developers as this is "
        "never supposed to happen.");
    SetAsDone();
    return;
  }
  // Refreshes the linked inputs before the copy starts, so the body works with the values of this
  // call.
  for (auto& tunnel : inputParamPorts_)
    if (auto* linked = dynamic_cast<IInputLinkedPort*>(tunnel.get())) linked->UpdateLinkedPort();
  // The action is not ended here but by the callback from Subscribe or by Update.
  ownedCopy_->Execute(*CurrentExecutor(), &Callstack());
}

void ScriptFunctionNode::Update(float dt) {
  if (function_) {
    function_->Update(dt);
    // Tested after the function's own update, so a function that ends in this frame ends the
    // action in the same frame.
    if (function_->IsExecuting()) return;
  }
  SetAsDone();
}

void ScriptFunctionNode::OnInit(bool stageLevel) {
  // OnDeinit tears the copy down under the same condition, which keeps the two calls paired;
  // aborting a running copy happens there at either level.
  if (!stageLevel && ownedCopy_) ownedCopy_->InitializeScript();
  ScriptAction::OnInit(stageLevel);
}

void ScriptFunctionNode::OnDeinit(bool stageLevel) {
  if (ownedCopy_) {
    if (ownedCopy_->IsExecuting()) ownedCopy_->AbortExecution();
    if (!stageLevel) ownedCopy_->DeinitializeScript();
  }
  ScriptAction::OnDeinit(stageLevel);
}

void ScriptFunctionNode::OnDisposing() {
  cachedProperties_.reset();
  Unsubscribe();
}

void ScriptFunctionNode::Dispose() {
  // The tunnels reach into the function's body, which may be gone already (a library disposes its
  // functions in turn): a node calling a function it does not own drops them untouched first.
  if (function_ && !ownedCopy_) {
    function_ = nullptr;
    // With function_ null the Gather methods retire the old tunnels and make no new ones, and the
    // retired ones are then freed.
    RebuildPorts();
  }
  // The tunnels reach into the copy: the node lets go of its ports before the copy goes.
  ScriptAction::Dispose();
  if (ownedCopy_) ownedCopy_->Dispose();
  ownedCopy_.reset();
  function_ = nullptr;
}

}  // namespace VeskScript
