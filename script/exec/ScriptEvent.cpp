/*
 * Fires an event's onEvent port, tracks whether the flow it started is still running, and lets two
 * actions move the script to another stage. The OnEventOccured overloads all end in the one that
 * takes a callstack, which sets isTriggered_. The subscription made by a stage-level OnInit clears
 * it again through OnEventTriggerDone, so without that call an event would fire once and stay
 * busy.
 */
#include "script/exec/ScriptEvent.h"

#include "platform/device/Application.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptDebugger.h"
#include "script/exec/ScriptStage.h"

namespace VeskScript {

ScriptEvent::ScriptEvent() = default;

void ScriptEvent::OnPortsGathered() {
  // Event inputs hold fixed values unless the class lets them bind.
  if (!CanBindTo())
    for (InputPort* port : InputPorts()) port->SetAllowBindings(false);
}

Engine::Color ScriptEvent::BackgroundColor() const { return ActiveBreakpoint() ? BreakpointColor : NormalColor; }

void ScriptEvent::OnInit(bool stageLevel) {
  isTriggered_ = false;
  if (stageLevel) {
    // OnInit may run again with no OnDeinit between; a second subscription left in place would
    // call OnEventExecutionFinished twice for one flow. Zero means not subscribed.
    if (doneSubscription_) onEvent.RemoveCompleted(doneSubscription_);
    doneSubscription_ = onEvent.AddCompleted([this](TriggerPort& port) { OnEventTriggerDone(port); });
  }
  ScriptNode::OnInit(stageLevel);
}

void ScriptEvent::OnDeinit(bool stageLevel) {
  isTriggered_ = false;
  if (stageLevel && doneSubscription_) {
    onEvent.RemoveCompleted(doneSubscription_);
    doneSubscription_ = 0;
  }
  ScriptNode::OnDeinit(stageLevel);
}

bool ScriptEvent::OnEventOccured() {
  IScriptExecutor* executor = LinkedExecutor();
  return executor ? OnEventOccured(*executor) : false;
}

bool ScriptEvent::OnEventOccured(IScriptExecutor& executor) { return OnEventOccured(executor, nullptr); }

bool ScriptEvent::OnEventOccured(IScriptExecutor& executor, ScriptCallstack* callstack) {
  if (isTriggered_) return false;
  // Set before the trigger because the flow may complete inside Trigger; set afterwards, the flag
  // would undo that completion and block the event.
  isTriggered_ = true;
  if (HasBreakpoint() && Engine::Application::isEditor()) ScriptDebugger::OnEnterBreakpoint(this, callstack, nullptr);
  onEvent.Trigger(executor);
  return true;
}

void ScriptEvent::TriggerPort_Completed(TriggerPort&) { ResetOutputPortValues(); }

void ScriptEvent::OnEventTriggerDone(TriggerPort&) {
  // Cleared before the hook, so an override of OnEventExecutionFinished can already raise this
  // event again.
  isTriggered_ = false;
  OnEventExecutionFinished();
}

void StageEntrypointScriptEvent::VeskDescribeType(Engine::TypeFacts& facts) {
  ScriptNodeAttribute attr("Events/Entrypoint/Stage Entrypoint", "An event that occurs on the initialization of the stage.");
  attr.AllowInFunctions = false;
  attr.Flags = NodeFlags::AllowOnlyOne;
  facts.attributes.Add(attr);
}

void StageExitScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  ScriptNodeAttribute attr("Actions/VeskScript/Flow/Stage Exit", "Exits the current stage and moves on to the next one in order.");
  attr.AllowInFunctions = false;
  attr.Flags = NodeFlags::HideOnFinishedTrigger;
  facts.attributes.Add(attr);
}

void NavigateStageScriptAction::VeskDescribeType(Engine::TypeFacts& facts) {
  ScriptNodeAttribute attr("Actions/VeskScript/Flow/Navigate To Stage", "Exits the current stage and navigates to another one.");
  attr.AllowInFunctions = false;
  attr.Flags = NodeFlags::HideOnFinishedTrigger;
  attr.OldClassFullName = "VeskScript.NavigateStageScriptActipn";
  facts.attributes.Add(attr);
}

void StageExitScriptAction::Update(float) {
  if (Script* script = LinkedScript()) script->NavigateToNextStage();
}

void NavigateStageScriptAction::Update(float) {
  // The index is read when the action runs, so a change made earlier in the flow counts.
  if (Script* script = LinkedScript()) script->NavigateToStage(stageIndex.GetValue());
}

}  // namespace VeskScript
