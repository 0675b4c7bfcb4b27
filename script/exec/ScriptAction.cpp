/*
 * Takes an action node from a trigger to its completion. Execute decides whether a call may start
 * the action, ExecuteNow sets the running state and calls OnExecuted, SetAsDone fires onFinished,
 * and SetExecutionFinished reports to the registered ports and callbacks. The flags isExecuting_,
 * isDone_ and hasExecutedOnce_ carry the state between these steps. An action can be done and
 * still executing, while flows started by its own ports are pending.
 */
#include "script/exec/ScriptAction.h"

#include <algorithm>

#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptException.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

Engine::Color ScriptAction::Color() const {
  if (executeMode == ExecuteModes::Disabled) return DisabledColor;
  if (hasExecutedOnce_ && !ActiveBreakpoint()) return {1, 1, 1, 0.5f};
  return {1, 1, 1, 1};
}

Engine::Color ScriptAction::BackgroundColor() const {
  // The order is a priority: an active breakpoint hides the executing colour, which in turn hides
  // the colour of an earlier run.
  if (ActiveBreakpoint()) return BreakpointColor;
  if (isExecuting_) return ExecutingColor;
  if (hasExecutedOnce_) return HasExecutedColor;
  return NormalColor;
}

bool ScriptAction::IsWaitingForTrigger(const TriggerPort& port) const {
  // An empty list means that no ExecuteOnAll round is under way, so no port is being waited for.
  if (executedTriggers_.empty()) return false;
  return std::find(executedTriggers_.begin(), executedTriggers_.end(), &port) == executedTriggers_.end();
}

int ScriptAction::AddExecuted(ExecutedCallback callback) {
  // Ids count upwards and are not handed out again, so removing with an old id cannot hit a newer
  // callback.
  int id = nextCallbackId_++;
  executed_.emplace_back(id, std::move(callback));
  return id;
}

void ScriptAction::RemoveExecuted(int id) {
  std::erase_if(executed_, [id](const auto& entry) { return entry.first == id; });
}

void ScriptAction::Execute(IScriptExecutor& executor, TriggerPort* trigger, ScriptCallstack* callstack) {
  ScriptStage* stage = Stage();
  if (!stage || !stage->StageActive()) return;
  // A call without a trigger skips the mode checks, so it runs even a disabled action.
  if (!trigger || executeMode == ExecuteModes::ExecuteOnAny) {
    if (isExecuting_) {
      try {
        OnOverflowExecute();
      } catch (const OverthrowException&) {
        throw;
      } catch (const std::exception& e) {
        Engine::Log::Error("Exception overflow-executing a ScriptAction [" + NodeClass().name + "]!");
        Engine::Log::Exception(e);
      }
      return;
    }
    if (hasExecutedOnce_ && !CanRepeat()) return;
  } else if (executeMode == ExecuteModes::Disabled) {
    // A disabled action skips OnExecuted but still passes the flow on. It has to count as
    // executing here, because SetAsDone returns before firing onFinished otherwise.
    isExecuting_ = true;
    isDone_ = false;
    scriptExecutor_ = &executor;
    callstack_.Copy(callstack);
    callstack_.Push(this);
    SetAsDone();
    return;
  } else if (executeMode != ExecuteModes::ExecuteOnAll) {
    LogError("Invalid script action execute mode: " + std::to_string(static_cast<int>(executeMode)));
    return;
  } else {
    if (isExecuting_ || (hasExecutedOnce_ && !CanRepeat()) || registeredTriggers_.empty()) return;
    if (std::find(executedTriggers_.begin(), executedTriggers_.end(), trigger) != executedTriggers_.end()) return;
    executedTriggers_.push_back(trigger);
    // With three registered ports, the first two bring the list to 1 and 2 and return; the third
    // makes it 3, clears the round and starts the action. A repeated port was turned away above
    // and does not count twice.
    if (executedTriggers_.size() < registeredTriggers_.size()) return;
    executedTriggers_.clear();
  }
  if (HasBreakpoint() && Engine::Application::isEditor()) {
    IScriptExecutor* kept = &executor;
    ScriptCallstack* keptStack = callstack;
    // Resuming goes to ExecuteNow, since Execute would count the trigger and stop at the
    // breakpoint again. The executor and callstack are kept as plain pointers and must outlive the
    // pause.
    ScriptDebugger::OnEnterBreakpoint(this, callstack, [this, kept, keptStack] { ExecuteNow(*kept, keptStack); });
    return;
  }
  ExecuteNow(executor, callstack);
}

void ScriptAction::ExecuteNow(IScriptExecutor& executor, ScriptCallstack* callstack) {
  isDone_ = false;
  isExecuting_ = true;
  scriptExecutor_ = &executor;
  callstack_.Copy(callstack);
  callstack_.Push(this);
  try {
    OnExecuted();
  } catch (const OverthrowException&) {
    throw;
  } catch (const std::exception& e) {
    LogError("Exception executing a ScriptAction [" + NodeClass().name + "]!");
    Engine::Log::Exception(e);
    // Outside the editor a failed action is finished so that its flow goes on. In the editor it
    // first stops at a breakpoint, and resuming finishes it.
    if (!Engine::Application::isEditor()) {
      SetAsDone();
    } else {
      SetHasBreakpoint(true);
      ScriptDebugger::OnEnterBreakpoint(this, &callstack_, [this] { SetAsDone(); });
    }
  }
}

void ScriptAction::SetAsDone() {
  if (isDone_) return;
  // Set before onFinished fires, so a nested SetAsDone returns at once and a port completing
  // during the trigger is accepted by TriggerPort_Completed.
  isDone_ = true;
  if (!isExecuting_) return;
  if (scriptExecutor_) onFinished.Trigger(*scriptExecutor_);
  // onFinished may have finished the action already (no targets).
  if (!isExecuting_) return;
  int waiting = 0;
  for (TriggerPort* port : TriggerPorts())
    if (port->IsProcessing()) ++waiting;
  waitingTriggerCompletes_ = waiting;
  if (waiting == 0) SetExecutionFinished();
}

void ScriptAction::TriggerPort_Completed(TriggerPort&) {
  // A completion before SetAsDone needs no counting, because SetAsDone counts just the ports still
  // processing at that time.
  if (!isDone_ || !isExecuting_) return;
  if (--waitingTriggerCompletes_ <= 0) SetExecutionFinished();
}

void ScriptAction::SetExecutionFinished() {
  if (!isExecuting_) return;
  // Cleared before anyone is told, so a port or callback that starts the action again gets a new
  // run instead of an overflow.
  isExecuting_ = false;
  hasExecutedOnce_ = true;
  // A port's completion may unregister ports: walk a stable count.
  for (std::size_t i = 0; i < registeredTriggers_.size(); ++i) registeredTriggers_[i]->TriggerAction_Executed(*this);
  ResetOutputPortValues();
  if (executed_.empty()) return;
  // Callbacks added during the walk wait for the next finish. Each one is copied before the call,
  // so it may remove itself while running.
  const std::size_t count = executed_.size();
  for (std::size_t i = 0; i < count && i < executed_.size(); ++i) {
    ExecutedCallback callback = executed_[i].second;
    callback(*this);
  }
}

ScriptAction::~ScriptAction() {
  // The ports that start this action must not reach it once it is gone.
  for (TriggerPort* port : registeredTriggers_) port->ForgetAction(this);
}

void ScriptAction::RegisterTrigger(TriggerPort* port) {
  // A duplicate would raise the number of triggers ExecuteOnAll waits for, and the same port
  // cannot arrive twice in a round.
  if (std::find(registeredTriggers_.begin(), registeredTriggers_.end(), port) == registeredTriggers_.end())
    registeredTriggers_.push_back(port);
}

void ScriptAction::UnregisterTrigger(TriggerPort* port) {
  std::erase(registeredTriggers_, port);
  std::erase(executedTriggers_, port);
}

void ScriptAction::OnInit(bool stageLevel) {
  isExecuting_ = false;
  hasExecutedOnce_ = false;
  isDone_ = false;
  waitingTriggerCompletes_ = 0;
  callstack_.Clear();
  ScriptNode::OnInit(stageLevel);
}

void ScriptAction::OnDeinit(bool stageLevel) {
  isExecuting_ = false;
  hasExecutedOnce_ = false;
  isDone_ = false;
  waitingTriggerCompletes_ = 0;
  ScriptNode::OnDeinit(stageLevel);
}

void ScriptAction::OnNodeRemoved(ScriptNode& removed) {
  ScriptNode::OnNodeRemoved(removed);
  if (registeredTriggers_.empty() || &removed == this) return;
  for (TriggerPort* port : removed.TriggerPorts()) UnregisterTrigger(port);
}

void ScriptAction::CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) {
  if (auto* action = dynamic_cast<ScriptAction*>(&node); action && copyInfo) action->executeMode = executeMode;
  ScriptNode::CopyTo(stage, node, copyInfo, copyPorts);
}

}  // namespace VeskScript
