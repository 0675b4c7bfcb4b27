/*
 * Runs the parts of a script node's ports that don't depend on the value type: reading and copying
 * an input's source, keeping scene reference GUIDs, pairing outputs with tunnels, and firing
 * triggers. Values are pulled, so an input asks its variable or linked output at each read.
 * Control is pushed: Trigger queues the port on an executor, ProcessTriggers executes the targets
 * in list order, and each target's report through TriggerAction_Executed counts down to
 * OnCompleted. Copying and parsing may meet nodes that don't exist yet; their ids or connection
 * strings wait and are bound in a later step.
 */
#include "script/exec/ScriptPorts.h"
#include "script/exec/ScriptTunnelPorts.h"

#include <algorithm>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptAction.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptEvent.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptManager.h"
#include "script/exec/ScriptNode.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

// ---- call stack ----

void ScriptCallstack::Push(ScriptNode* node) {
  // A full array doubles: with 32 entries in 32 slots it grows to 64 and the new node lands in
  // slot 32. The lower bound of 1 matters for an empty array, since twice zero would never grow.
  if (static_cast<std::size_t>(stackIndex_) >= nodeStack_.size())
    nodeStack_.resize(std::max<std::size_t>(1, nodeStack_.size() * 2), nullptr);
  nodeStack_[static_cast<std::size_t>(stackIndex_++)] = node;
}

void ScriptCallstack::Copy(const ScriptCallstack* other) {
  // Copying from null leaves an empty stack.
  if (!other) {
    stackIndex_ = 0;
    return;
  }
  if (nodeStack_.size() < static_cast<std::size_t>(other->stackIndex_))
    nodeStack_.resize(static_cast<std::size_t>(other->stackIndex_) + 1, nullptr);
  // Live entries alone are copied. Slots above the new size keep whatever they held before, so
  // stackIndex_ decides what counts.
  std::copy_n(other->nodeStack_.begin(), other->stackIndex_, nodeStack_.begin());
  stackIndex_ = other->stackIndex_;
}

// Both forms return a copy ordered from the bottom up. After two pushes on a new stack the
// optimized form has 32 elements and the plain one has 2, so a caller of the optimized form also
// needs StackSize.
std::vector<ScriptNode*> ScriptCallstack::GetStack(bool optimized) const {
  if (optimized) return nodeStack_;
  return {nodeStack_.begin(), nodeStack_.begin() + stackIndex_};
}

std::string ScriptCallstack::ToString() const {
  std::string text;
  for (int i = stackIndex_ - 1; i >= 0; --i) {
    // The index test puts a break before every entry but the top one, even while the text is still
    // empty. A null top node therefore still takes up its own, empty line.
    if (!text.empty() || i != stackIndex_ - 1) text += '\n';
    ScriptNode* node = nodeStack_[static_cast<std::size_t>(i)];
    text += node ? node->SourcePath() : std::string();
  }
  return text;
}

// The argument order gives the direction of flow: an input passes its own type as the target,
// while an output passes the variable's type, because the variable receives the value. Types are
// compared by address first, and a target of kind Object takes any source.
bool TypeAccepts(const Engine::TypeInfo& target, const Engine::TypeInfo& source) {
  if (&target == &source) return true;
  if (target.kind == Engine::TypeKind::Object) return true;
  return source.IsAssignableTo(target);
}

// Lets the port templates in the header render a value without the header having to include
// ScriptUtility.
std::string PortValueString(const Engine::Value& value) { return ScriptUtility::GetValueString(value); }

// ---- input ports ----

InputPort::InputPort(const Engine::TypeInfo& inputType)
    : inputType_(&inputType), inputTypeCode_(inputType.GetTypeCode()) {}

// Strings can be null. Of the types with code Object, value types can't, except one of kind
// Object. Any other code gives false. The test uses the type stored at construction, not the
// virtual InputType(), so an override of that has no effect here.
bool InputPort::CanBeNull() const {
  if (inputTypeCode_ == Engine::TypeCode::String) return true;
  if (inputTypeCode_ == Engine::TypeCode::Object)
    return !inputType_->valueType || inputType_->kind == Engine::TypeKind::Object;
  return false;
}

std::string InputPort::ConnectString() const {
  return ScriptUtility::GetConnectionString(parentNode_ ? parentNode_->ID() : 0, fieldName_);
}

void InputPort::SetAllowBindings(bool allow) {
  if (allow == allowBinding_) return;
  allowBinding_ = allow;
  // Forbidding bindings also drops a current one. In a typed port this unlinks the input from its
  // output and leaves the type's zero value as the default, not the original value.
  if (!allow && !HasDefaultValue()) SetDefaultZeroNull();
}

void InputPort::SetIsSceneRef(bool sceneRef) {
  if (sceneRef == isSceneRef_) return;
  isSceneRef_ = sceneRef;
  if (!parentNode_) return;
  // Setting the mark settles the matter for the node, but clearing it doesn't, as another port may
  // still be a scene reference. That is why the node is asked to refresh in that case.
  if (sceneRef)
    parentNode_->SetHasSceneConnections();
  else
    parentNode_->RefreshHasSceneConnections();
}

void InputPort::SetSceneReference() {
  if (isSceneRef_) return;
  SetIsSceneRef(true);
  ScriptLibrary* library = parentNode_ ? parentNode_->Library() : nullptr;
  // In a read-only library the port is marked as a scene reference, but no new GUID is requested
  // for it.
  if (library && library->isReadOnly) return;
  sceneRefGuid_ = ScriptManager::GetNewSceneRefGUID();
}

// A port that is already a scene reference keeps its GUID. Otherwise a non-empty GUID is taken
// over, after registration unless the library is read-only. An empty or refused GUID leads to a
// new one, except that a read-only library never requests one.
void InputPort::SetSceneReference(const Engine::Guid& guid) {
  if (isSceneRef_) return;
  SetIsSceneRef(true);
  ScriptLibrary* library = parentNode_ ? parentNode_->Library() : nullptr;
  const bool readOnly = library && library->isReadOnly;
  if (guid != Engine::Guid::Empty()) {
    // A GUID another reference already holds is replaced by a new one.
    if (readOnly || ScriptManager::RegisterSceneReferenceGUID(guid)) {
      sceneRefGuid_ = guid;
      return;
    }
  } else if (readOnly) {
    return;
  }
  sceneRefGuid_ = ScriptManager::GetNewSceneRefGUID();
}

void InputPort::RemoveSceneReference() {
  if (!isSceneRef_) return;
  SetIsSceneRef(false);
  ScriptLibrary* library = parentNode_ ? parentNode_->Library() : nullptr;
  // This mirrors SetSceneReference: a read-only library registers no GUID, so it has none to
  // release.
  if (!(library && library->isReadOnly)) ScriptManager::ReleaseSceneReferenceGUID(sceneRefGuid_);
  sceneRefGuid_ = Engine::Guid::Empty();
}

void InputPort::SetGathered(ScriptNode* node, std::string fieldName, std::string displayName,
                            std::optional<std::string> description, int index,
                            std::optional<std::vector<std::shared_ptr<const Engine::Attribute>>> attributes) {
  parentNode_ = node;
  fieldName_ = std::move(fieldName);
  displayName_ = std::move(displayName);
  description_ = std::move(description);
  portIndex_ = index;
  attributes_ = std::move(attributes);
  // The cached texts are built from the fields just replaced. Unlike MarkModified, gathering
  // doesn't mark the node as modified.
  DropTexts();
}

void InputPort::MarkModified() {
  DropTexts();
  if (parentNode_) parentNode_->SetModifiedInternal();
}

// For a bound port this is the declared type of the source, which can differ from InputType(): an
// Object input linked to an int output yields int. On the default it is the type of the value
// held.
const Engine::TypeInfo* InputPort::GetValueType() const {
  if (OutputPort* port = GetBoundPort()) return &port->OutputType();
  if (auto variable = GetBoundVariable()) return &variable->InputType();
  return GetDefaultValue().Type();
}

// The source's value is returned without the conversion to the port's own type. Where the typed
// GetValue would give T's zero value for a source of another type, this still gives the actual
// value. The order of the tests differs from GetValueType without effect, as the typed setters
// clear the old source before they set a new one.
Engine::Value InputPort::GetRawValue() const {
  if (auto variable = GetBoundVariable()) return variable->GetValue();
  if (OutputPort* port = GetBoundPort()) return port->GetValue();
  return GetDefaultValue();
}

namespace {
// A copy failure goes to the error log about the script the port's node belongs to.
void LogCopyError(const ScriptNode* node, const std::string& text) {
  Engine::Log::WriteFor(node ? node->LoggingName() : std::string(), Engine::LogType::Error, text);
}

// A variable of this node's library (or a dependency) looked up again in `stage`'s library.
std::shared_ptr<IScriptVariable> FindCopiedVariable(ScriptStage& stage, ScriptNode* sourceNode,
                                                    const std::shared_ptr<IScriptVariable>& variable,
                                                    const char* what, const std::string& displayName) {
  // A local variable is matched by name within the target stage. A null result has already been
  // logged here, so callers needn't report it again.
  if (variable->IsLocal()) {
    auto found = stage.FindVariable(variable->Name());
    if (!found)
      LogCopyError(sourceNode, std::string("[VeskScript] Failed to find local variable during ") + what +
                                   " port copy. " + (what[0] == 'i' ? "Input [" : "Output [") + displayName +
                                   "] variable [" + variable->Name() + "]");
    return found;
  }
  // Global variables are shared, so the copy uses the same object.
  if (variable->IsGlobal()) return variable;
  std::optional<std::string> path;
  ScriptLibrary* owner = sourceNode ? sourceNode->Library() : nullptr;
  // The path is worked out from the source's library and then resolved from the target's, so the
  // copy finds the counterpart there. If either library is absent, the path stays unset, the
  // search fails and the log shows the plain name.
  if (variable->Library() && owner)
    path = ScriptUtility::GetLibraryPath(*owner, variable->Library(), variable->Name(), false);
  ScriptLibrary* target = stage.Library();
  std::shared_ptr<IScriptVariable> found = path && target ? target->FindVariable(*path) : nullptr;
  if (!found)
    LogCopyError(sourceNode, std::string("[VeskScript] Failed to find variable during ") + what +
                                 " port copy. " + (what[0] == 'i' ? "Input [" : "Output [") + displayName +
                                 "] variable [" + path.value_or(variable->Name()) + "]");
  return found;
}
}  // namespace

void InputPort::CopyTo(ScriptStage& stage, ScriptNode& node, InputPort& destination) {
  // A link is carried over as a connection string, because the copy must point at the output in
  // the target stage. If that output isn't found yet, the string is left with the node as a late
  // binding. The default value and scene reference aren't copied in this case.
  if (OutputPort* linked = GetBoundPort()) {
    std::string connection = linked->ConnectString();
    if (OutputPort* found = stage.FindOutputPort(connection, &linked->OutputType()))
      destination.SetBoundPort(found);
    else
      node.AddLateBinding(&destination, connection);
    return;
  }
  if (auto variable = GetBoundVariable()) {
    if (auto found = FindCopiedVariable(stage, parentNode_, variable, "input", displayName_))
      destination.SetBoundVariable(found);
    return;
  }
  Engine::Value value = GetDefaultValue();
  // Here the default value itself is a variable, as opposed to the port being bound to one. A
  // variable that isn't global is swapped for its counterpart, or for a null value if there is
  // none, which a typed port stores as its zero value.
  if (auto variable = UnboxReference<IScriptVariable>(value)) {
    if (!variable->IsGlobal()) {
      auto found = FindCopiedVariable(stage, parentNode_, variable, "input", displayName_);
      value = found ? BoxReference(found) : Engine::Value();
    }
  } else if (auto function = UnboxReference<ScriptFunction>(value)) {
    // A function of the source's library stands for the function of the same path in the copy's.
    value = Engine::Value();
    ScriptLibrary* owner = parentNode_ ? parentNode_->Library() : nullptr;
    std::optional<std::string> path;
    if (owner && function->Library())
      path = ScriptUtility::GetLibraryPath(*owner, function->Library(), function->Name(), false);
    ScriptFunction* found =
        path && stage.Library() ? ScriptLibraryText::FindFunction(*stage.Library(), *path) : nullptr;
    if (found)
      value = BoxReference(std::shared_ptr<ScriptFunction>(std::shared_ptr<void>(), found));
    else
      LogCopyError(parentNode_, "[VeskScript] Failed to find function during input port copy. Input [" +
                                    displayName_ + "] function [" + path.value_or(function->Name()) + "]");
  } else if (auto actor = UnboxReference<ScriptActor>(value)) {
    // An actor of the source script stands for the actor of the same name in the copy's script.
    value = Engine::Value();
    // Actors are looked up through a script. A stage that belongs to a function has none, so the
    // value stays null and the error names the function.
    if (Script* script = stage.GetScript()) {
      if (auto found = script->FindActor(actor->Name()))
        value = BoxReference(found);
      else
        LogCopyError(parentNode_, "[VeskScript] Failed to find actor during input port copy. Input [" +
                                      displayName_ + "] actor [" + actor->Name() + "]");
    } else if (ScriptFunction* function = stage.Function()) {
      LogCopyError(parentNode_,
                   "[VeskScript] Unable to find actor where there is no parent script! Function name: " +
                       function->Name());
    }
  }
  // The source's GUID is offered first, so a writable copy gets a new one if registration is
  // refused. Setting the default afterwards keeps the mark, since SetDefault, unlike the binding
  // setters, doesn't clear it.
  if (isSceneRef_) destination.SetSceneReference(sceneRefGuid_);
  destination.SetDefaultValue(value);
}

// ---- output ports ----

OutputPort::OutputPort(const Engine::TypeInfo& outputType)
    : outputType_(&outputType), outputTypeCode_(outputType.GetTypeCode()) {}

std::string OutputPort::GetValueString() const { return PortValueString(GetValue()); }

// An input that isn't listed is ignored. Inputs call this from ResetPort, which keeps the list in
// step with their own pointer.
void OutputPort::RemoveLink(InputPort* input) {
  auto it = std::find(linkedInputList_.begin(), linkedInputList_.end(), input);
  if (it != linkedInputList_.end()) linkedInputList_.erase(it);
}

std::string OutputPort::ConnectString() const {
  return ScriptUtility::GetConnectionString(parentNode_ ? parentNode_->ID() : 0, fieldName_);
}

void OutputPort::SetGathered(ScriptNode* node, std::string fieldName, std::string displayName,
                             std::optional<std::string> description, int index) {
  parentNode_ = node;
  fieldName_ = std::move(fieldName);
  displayName_ = std::move(displayName);
  description_ = std::move(description);
  portIndex_ = index;
  cachedString_.reset();
  ResetTooltip();
}

void OutputPort::AttachTunnel(OutputPort& tunnel) {
  // Only the newest tunnel is fed; an older one no longer hears from this port.
  if (tunnelPort_ && tunnelPort_->tunnelSource_ == this) tunnelPort_->tunnelSource_ = nullptr;
  // The tunnel first leaves its former source, so two ports never claim the same tunnel. This must
  // come before the new pointers are written, or it would clear them again.
  tunnel.DetachTunnel();
  tunnelPort_ = &tunnel;
  tunnel.tunnelSource_ = this;
}

// Handles both roles, as a port can feed a tunnel and be one. Each side is cleared only if it
// still points back here. The destructor relies on this to leave no pointer to a dead port.
void OutputPort::DetachTunnel() {
  if (tunnelPort_ && tunnelPort_->tunnelSource_ == this) tunnelPort_->tunnelSource_ = nullptr;
  tunnelPort_ = nullptr;
  if (tunnelSource_ && tunnelSource_->tunnelPort_ == this) tunnelSource_->tunnelPort_ = nullptr;
  tunnelSource_ = nullptr;
}

void OutputPort::MarkModified() {
  cachedString_.reset();
  ResetTooltip();
  if (parentNode_) parentNode_->SetModifiedInternal();
}

// Carries over the variable binding alone. Links are restored from the input side, when the linked
// inputs are copied.
void OutputPort::CopyTo(ScriptStage& stage, OutputPort& destination) {
  auto variable = GetBoundVariable();
  if (!variable) return;
  if (auto found = FindCopiedVariable(stage, parentNode_, variable, "output", displayName_))
    destination.SetBoundVariable(found);
}

// ---- trigger ports ----

TriggerPort::~TriggerPort() {
  // A target that still lists this port would report its end to freed memory.
  for (ScriptAction* action : triggerActions_) action->UnregisterTrigger(this);
}

void TriggerPort::ForgetAction(ScriptAction* action) { std::erase(triggerActions_, action); }

// Lists the target ids in firing order, such as "12,15", the form that Parse reads. Ids still
// waiting for late binding aren't included.
std::string TriggerPort::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < triggerActions_.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(triggerActions_[i]->ID());
  }
  return text;
}

std::string TriggerPort::Tooltip() const {
  std::string text = "Name: " + displayName_;
  if (description_ && !description_->empty()) text += "\nDescription: " + *description_;
  return text;
}

std::string TriggerPort::ConnectString() const {
  return ScriptUtility::GetConnectionString(parentNode_ ? parentNode_->ID() : 0, fieldName_);
}

// Ids start at 1 and aren't reused, so a stale id passed to RemoveCompleted removes nothing.
int TriggerPort::AddCompleted(CompletedCallback callback) {
  int id = nextCallbackId_++;
  completed_.emplace_back(id, std::move(callback));
  return id;
}

void TriggerPort::RemoveCompleted(int id) {
  std::erase_if(completed_, [id](const auto& entry) { return entry.first == id; });
}

void TriggerPort::SetGathered(ScriptNode* node, std::string fieldName, std::string displayName,
                              std::optional<std::string> description, int index) {
  parentNode_ = node;
  fieldName_ = std::move(fieldName);
  displayName_ = std::move(displayName);
  description_ = std::move(description);
  portIndex_ = index;
}

void TriggerPort::AddAction(ScriptAction* action) {
  // A port can't target its own node, and a repeated target is ignored below. The cast makes both
  // sides ScriptNode pointers, so the same object compares equal.
  if (!action || static_cast<ScriptNode*>(action) == parentNode_) return;
  if (std::find(triggerActions_.begin(), triggerActions_.end(), action) != triggerActions_.end()) return;
  triggerActions_.push_back(action);
  // Each target in the list must also know the port, because the two sides tell each other when
  // one goes away. Every removal other than ForgetAction undoes this registration.
  action->RegisterTrigger(this);
  if (parentNode_) parentNode_->SetModifiedInternal();
}

void TriggerPort::RemoveAction(ScriptAction* action) {
  auto it = std::find(triggerActions_.begin(), triggerActions_.end(), action);
  if (it == triggerActions_.end()) return;
  triggerActions_.erase(it);
  action->UnregisterTrigger(this);
  if (parentNode_) parentNode_->SetModifiedInternal();
}

void TriggerPort::ClearActions() {
  for (ScriptAction* action : triggerActions_) action->UnregisterTrigger(this);
  triggerActions_.clear();
  delayedBinds_.clear();
  if (parentNode_) parentNode_->SetModifiedInternal();
}

void TriggerPort::Parse(ScriptStage& stage, std::string_view text, bool delayBind) {
  // The parsed targets replace the old ones, which must no longer report to this port.
  for (ScriptAction* action : triggerActions_) action->UnregisterTrigger(this);
  triggerActions_.clear();
  delayedBinds_.clear();
  if (text.empty()) return;
  std::size_t start = 0;
  // Once a target waits for the late bindings, every later one waits too, so the firing order stays.
  bool delaying = delayBind;
  // The start may equal the length when the text ends in a comma. "12," gives "12" and then an
  // empty entry, which is skipped before the loop ends.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    std::string_view entry =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (!entry.empty()) {
      if (auto id = Engine::TryParseUInt64(entry)) {
        // With "4,9,6" and node 9 not found, 4 is bound now while 9 and 6 wait. LateBindings
        // appends them, which restores the order 4, 9, 6. A node that exists but isn't an action
        // is dropped.
        ScriptNode* node = delaying ? nullptr : stage.FindNode(*id);
        if (!node) {
          delaying = true;
          delayedBinds_.push_back(*id);
        } else if (auto* action = dynamic_cast<ScriptAction*>(node)) {
          triggerActions_.push_back(action);
          action->RegisterTrigger(this);
        }
      }
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
}

void TriggerPort::LateBindings(const std::vector<std::pair<uint64_t, uint64_t>>* idMap) {
  if (delayedBinds_.empty()) return;
  std::vector<uint64_t> binds;
  // Taking the list out first means a second call finds nothing to bind, and ids that fail aren't
  // tried again.
  binds.swap(delayedBinds_);
  ScriptStage* stage = parentNode_ ? parentNode_->Stage() : nullptr;
  const std::string context = parentNode_ ? parentNode_->LoggingName() : std::string();
  for (uint64_t id : binds) {
    // With a map, each waiting id is translated before the search: the pair (7, 21) makes 7 look
    // for node 21. An id without a pair is skipped with no log entry.
    if (idMap) {
      auto it = std::find_if(idMap->begin(), idMap->end(), [id](const auto& p) { return p.first == id; });
      if (it == idMap->end()) continue;
      id = it->second;
    }
    ScriptNode* node = stage ? stage->FindNode(id) : nullptr;
    if (!node) {
      Engine::Log::WriteFor(context, Engine::LogType::Error,
                            "Failed to bind trigger [" + displayName_ + "] to node [" + std::to_string(id) +
                                "] during late trigger bindings (reason: node not found).");
      continue;
    }
    auto* action = dynamic_cast<ScriptAction*>(node);
    if (!action) {
      Engine::Log::WriteFor(context, Engine::LogType::Error,
                            "Failed to bind trigger [" + displayName_ + "] to node [" +
                                std::to_string(node->ID()) +
                                "] during late trigger bindings (reason: node is not action).");
      continue;
    }
    triggerActions_.push_back(action);
    action->RegisterTrigger(this);
  }
}

void TriggerPort::CopyTo(ScriptStage& stage, TriggerPort& trigger) const {
  trigger.delayedBinds_.clear();
  trigger.triggerActions_.reserve(triggerActions_.size());
  for (ScriptAction* action : triggerActions_) {
    // The counterpart is expected to have the same id in the target stage. If it isn't there yet,
    // the id waits for LateBindings.
    ScriptNode* node = stage.FindNode(action->ID());
    if (!node) {
      trigger.delayedBinds_.push_back(action->ID());
    } else if (auto* copy = dynamic_cast<ScriptAction*>(node)) {
      trigger.triggerActions_.push_back(copy);
      copy->RegisterTrigger(&trigger);
    }
  }
  // Ids that the source itself hasn't bound yet are passed on too, after those found missing here.
  trigger.delayedBinds_.insert(trigger.delayedBinds_.end(), delayedBinds_.begin(), delayedBinds_.end());
}

// Ends a run without telling the node or the callbacks. A waiting TriggerRoutine sees the cleared
// flag when it next resumes and finishes.
void TriggerPort::Reset(bool resetInvoker) {
  isProcessing_ = false;
  abortedAtIndex_ = 0;
  waitingExecutes_ = 0;
  if (resetInvoker) completed_.clear();
}

bool TriggerPort::Trigger(IScriptExecutor& executor) {
  // A port in progress can't be fired again; the caller gets false and nothing is queued.
  if (isProcessing_) return false;
  isProcessing_ = true;
  // With no targets the port completes within this call, so the callbacks run before it returns.
  // The flag has to be set first, since OnCompleted does nothing on an idle port.
  if (triggerActions_.empty()) {
    OnCompleted();
    return true;
  }
  // The stack is chosen at the first firing and kept for later ones. It is the node's own if it
  // has one, else a private stack whose single entry is the parent node.
  if (!callstack_) {
    if (ScriptCallstack* own = parentNode_ ? parentNode_->OwnCallstack() : nullptr) {
      callstack_ = own;
    } else {
      ownCallstack_ = std::make_unique<ScriptCallstack>();
      ownCallstack_->Push(parentNode_);
      callstack_ = ownCallstack_.get();
    }
  }
  // The count must be set before the port is queued, as targets may report back as soon as the
  // executor runs it.
  waitingExecutes_ = static_cast<int>(triggerActions_.size());
  executor.AddTriggerToQueue(this);
  return true;
}

// Starts at the first target, or where a breakpoint stopped the last call. With three targets and
// a pause during the first, index 1 is stored and the next call goes on with the second.
void TriggerPort::ProcessTriggers(IScriptExecutor& executor) {
  std::size_t index = static_cast<std::size_t>(abortedAtIndex_);
  abortedAtIndex_ = 0;
  while (index < triggerActions_.size()) {
    triggerActions_[index]->Execute(executor, this, callstack_);
    // The index moves on before the pause is checked, so the target that has just run isn't
    // executed again on resuming.
    ++index;
    if (ScriptDebugger::IsBreakpointPause()) {
      abortedAtIndex_ = static_cast<int>(index);
      return;
    }
  }
}

void TriggerPort::TriggerAction_Executed(ScriptAction&) {
  // With three targets the third report completes the port. A late report after Reset takes the
  // count below zero, but OnCompleted then returns at once because the port is idle.
  if (--waitingExecutes_ <= 0) OnCompleted();
}

Engine::Routine TriggerPort::TriggerRoutine(IScriptExecutor& executor) {
  // A port without targets has already completed when Trigger returns true, so the loop below
  // doesn't wait even one frame.
  if (!Trigger(executor)) co_return;
  while (isProcessing_) co_await Engine::NextFrame();
}

void TriggerPort::OnCompleted() {
  if (!isProcessing_) return;
  // Cleared before anyone is told, so that the node or a callback can fire the port again. The
  // node hears first, then the callbacks in the order they were added.
  isProcessing_ = false;
  if (parentNode_) parentNode_->TriggerPortCompleted(*this);
  // A callback may subscribe, unsubscribe or reset the port: each runs from a local copy.
  const std::size_t count = completed_.size();
  // The count taken beforehand keeps a callback added during this round from extending it, and the
  // second test stops the loop if the list shrinks, for example when a callback resets the port.
  for (std::size_t i = 0; i < count && i < completed_.size(); ++i) {
    CompletedCallback callback = completed_[i].second;
    callback(*this);
  }
}

}  // namespace VeskScript
