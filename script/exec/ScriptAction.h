/*
 * Declares the run state of an action and the hooks through which derived nodes do their work.
 * Control passes through Execute, ExecuteNow, SetAsDone and SetExecutionFinished, in that order,
 * and the private flags record how far it has come. Trigger ports and actions refer to each other
 * by plain pointers, so both sides have to be told when one goes away.
 */
#pragma once
// Action nodes: a trigger port starts them, they do their work in OnExecuted, declare it done with
// SetAsDone (at once or in a later frame) and finish when the flows their own trigger ports started
// have completed; finishing is reported to every port that targets them.
#include <functional>
#include <memory>
#include <vector>

#include "script/exec/ScriptNode.h"

namespace VeskScript {

// ExecuteOnAny starts on a single trigger, ExecuteOnAll once every registered port has fired, and
// Disabled passes the flow on without doing the work. ExecuteOnAny has to stay 0, because the
// field table below gives 0 as the default.
enum class ExecuteModes : int32_t { ExecuteOnAny = 0, ExecuteOnAll = 1, Disabled = 2 };

class ScriptAction : public ScriptNode {
 public:
  using ExecutedCallback = std::function<void(ScriptAction&)>;
  static constexpr Engine::Color ExecutingColor{1, 0.8f, 0.8f, 1};
  static constexpr Engine::Color HasExecutedColor{0.5f, 0.5f, 1, 1};
  static constexpr Engine::Color BreakpointColor{1, 0.29f, 0.29f, 1};
  static constexpr Engine::Color NormalColor{1, 1, 1, 1};
  static constexpr Engine::Color DisabledColor{1, 1, 1, 0.35f};

  VESK_SCRIPT_NODE(ScriptAction)
  ~ScriptAction() override;

  Engine::Color Color() const override;
  Engine::Color BackgroundColor() const override;
  bool IgnoreErrorsAndWarnings() const override { return executeMode == ExecuteModes::Disabled; }
  bool EvaluateWarnings(FindingText& parameter, FindingText& text) override;
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  void OnNodeRemoved(ScriptNode& removed) override;
  void CopyTo(ScriptStage& stage, ScriptNode& node, bool copyInfo, bool copyPorts) override;
  void TriggerPortCompleted(TriggerPort& port) override { TriggerPort_Completed(port); }
  ScriptCallstack* OwnCallstack() override { return &callstack_; }

  // Returning false allows one run, until OnInit or OnDeinit clears hasExecutedOnce_.
  virtual bool CanRepeat() const { return true; }
  virtual void Update(float /*dt*/) {}
  virtual void UpdateInactive(float /*dt*/) {}
  // An override must lead to a SetAsDone call, now or later. Until then the action stays
  // executing, and further untriggered or ExecuteOnAny starts go to OnOverflowExecute.
  virtual void OnExecuted() {}
  virtual void OnOverflowExecute() {}

  bool IsExecuting() const { return isExecuting_; }
  bool IsDone() const { return isDone_; }
  bool HasExecutedOnce() const { return hasExecutedOnce_; }
  IScriptExecutor* CurrentExecutor() const { return scriptExecutor_; }
  ScriptCallstack& Callstack() { return callstack_; }
  const std::vector<TriggerPort*>& TriggerLinks() const { return registeredTriggers_; }
  int TriggerLinkCount() const { return static_cast<int>(registeredTriggers_.size()); }
  // True while an ExecuteOnAll round has received some of its triggers but not the last.
  bool IsWaitingForTriggers() const { return !executedTriggers_.empty(); }
  bool IsWaitingForTrigger(const TriggerPort& port) const;
  bool HideOnFinishedTrigger() const { return HasFlag(NodeFlags::HideOnFinishedTrigger); }
  ExecuteModes ExecuteMode() const { return executeMode; }
  void SetExecuteMode(ExecuteModes mode) {
    executeMode = mode;
    SetModified();
  }
  int AddExecuted(ExecutedCallback callback);
  void RemoveExecuted(int id);

  void Execute(IScriptExecutor& executor, TriggerPort* trigger, ScriptCallstack* callstack);
  // Starts without checking the stage, the mode, CanRepeat or a breakpoint; Execute makes those
  // checks first.
  void ExecuteNow(IScriptExecutor& executor, ScriptCallstack* callstack);
  void SetAsDone();
  void SetExecutionFinished();
  void TriggerPort_Completed(TriggerPort& port);
  void RegisterTrigger(TriggerPort* port);
  // The warning for an action that no trigger port starts.
  bool EvaluateTriggers(FindingText& parameter, FindingText& text) const;
  void UnregisterTrigger(TriggerPort* port);

  int TempFlowIndex = -1;
  int TempVisitIndex = -1;
  bool TempLoopEvaluated = false;

  ExecuteModes executeMode = ExecuteModes::ExecuteOnAny;
  TriggerPort onFinished;

  VESK_FIELDS(ScriptAction, ScriptNode,
              (executeMode, ScriptPropertyAttribute(std::nullopt, Engine::Value(int32_t{0}))),
              (onFinished, ScriptPortAttribute("onFinished", "The actions triggered when this action has finished executing.")))

 private:
  bool isExecuting_ = false;
  bool hasExecutedOnce_ = false;
  bool isDone_ = false;
  std::vector<TriggerPort*> registeredTriggers_;
  // The ports that have fired in the current ExecuteOnAll round, a subset of registeredTriggers_.
  std::vector<TriggerPort*> executedTriggers_;
  // Set by SetAsDone to the number of ports still processing: with 2, the second completion
  // finishes the action.
  int waitingTriggerCompletes_ = 0;
  // Finishing does not reset it, so CurrentExecutor can return the executor of a past run.
  IScriptExecutor* scriptExecutor_ = nullptr;
  ScriptCallstack callstack_;
  std::vector<std::pair<int, ExecutedCallback>> executed_;
  int nextCallbackId_ = 1;
};

}  // namespace VeskScript
