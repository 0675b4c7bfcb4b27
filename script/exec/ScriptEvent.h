#pragma once
// Event nodes, where flows begin, and the three stage-flow nodes. An event that occurs fires its
// onEvent port and is busy until the flow it started has completed; occurrences meanwhile are
// dropped.
#include <string>
#include <vector>

#include "script/exec/ScriptAction.h"

namespace VeskScript {

// An event node that script messages reach: a stage offers each message to every such node.
class IScriptMessageEvent {
 public:
  virtual ~IScriptMessageEvent() = default;
  // True when the message is this node's, whether or not it fired again.
  virtual bool Invoke(const std::string& messageName, const std::vector<Engine::Value>& args) = 0;
};

class ScriptEvent : public ScriptNode {
 public:
  static constexpr Engine::Color BreakpointColor{1, 0.5f, 0, 1};
  static constexpr Engine::Color NormalColor{1, 0.9215686f, 0.0156863f, 1};

  VESK_SCRIPT_NODE(ScriptEvent)
  ScriptEvent();

  Engine::Color BackgroundColor() const override;
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  void TriggerPortCompleted(TriggerPort& port) override { TriggerPort_Completed(port); }
  void OnPortsGathered() override;

  virtual bool CanBindTo() const { return false; }
  virtual void Update(float /*dt*/) {}
  virtual void OnEventExecutionFinished() {}

  bool IsBusy() const { return isTriggered_; }
  bool OnEventOccured();
  bool OnEventOccured(IScriptExecutor& executor);
  bool OnEventOccured(IScriptExecutor& executor, ScriptCallstack* callstack);
  void TriggerPort_Completed(TriggerPort& port);
  void OnEventTriggerDone(TriggerPort& port);

  TriggerPort onEvent;
  VESK_FIELDS(ScriptEvent, ScriptNode,
              (onEvent, ScriptPortAttribute("onEvent", "The actions triggered when this event occurs.")))

 private:
  bool isTriggered_ = false;
  int doneSubscription_ = 0;
};

class StageEntrypointScriptEvent final : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(StageEntrypointScriptEvent)
  float NodeWidth() const override { return 150; }
  void OnStageInitialized(IScriptExecutor& executor) { OnEventOccured(executor); }
  VESK_FIELDS(StageEntrypointScriptEvent, ScriptEvent)
  VESK_TYPE_FACTS(StageEntrypointScriptEvent);
};

class StageExitScriptAction final : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(StageExitScriptAction)
  float NodeWidth() const override { return 100; }
  Engine::Color BackgroundColor() const override { return {1, 0.5f, 0.25f, 1}; }
  bool CanRepeat() const override { return false; }
  void Update(float dt) override;
  VESK_FIELDS(StageExitScriptAction, ScriptAction)
  VESK_TYPE_FACTS(StageExitScriptAction);
};

class NavigateStageScriptAction final : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(NavigateStageScriptAction)
  Engine::Color BackgroundColor() const override { return {1, 0.5f, 0.25f, 1}; }
  bool CanRepeat() const override { return false; }
  void Update(float dt) override;
  InPort<int32_t> stageIndex{0};
  VESK_FIELDS(NavigateStageScriptAction, ScriptAction,
              (stageIndex, ScriptPortAttribute("stageIndex", "The index of the stage to navigate to.")))
  VESK_TYPE_FACTS(NavigateStageScriptAction);
};

}  // namespace VeskScript
