/*
 * Checks how a branch action runs one of its two flows, ends in onFinished and returns to idle,
 * also after an exception or a stage change. The tests wire nodes to the fixture's event, fire it
 * and step the script by hand with Update. Reader nodes bound to the branch's result show which
 * flow ran and what the result was at that moment.
 */
#include "script/bindings/nodes/FlowUtilityActions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "script/bindings/nodes/FlowUtilityActionsTest.h"
#include "script/exec/ScriptFunctionNodes.h"

namespace VeskScript {

namespace {

TEST_F(FlowUtilityActionsTest, BranchTakesOnePathAndFinishesOnceItsFlowHasEnded) {
  struct Case {
    bool decision;
    bool twice;
    std::vector<std::string> reads;
  };
  // A second decision in the same execution is ignored: result and path stay the first's.
  const Case cases[] = {
      {true, false, {"true:true", "finished:true"}},
      {false, false, {"false:false", "finished:false"}},
      {true, true, {"true:true", "finished:true"}},
      {false, true, {"false:false", "finished:false"}},
  };
  for (const Case& c : cases) {
    // The fixture is rebuilt for each case, because nodes, wiring and the static read log would
    // otherwise carry over from the case before.
    SetUp();
    auto& branch = Add<DecideAction>();
    branch.decision.SetDefault(c.decision);
    branch.twice = c.twice;
    event_->onEvent.AddAction(&branch);
    branch.onTrue.AddAction(&Reader("true", branch));
    branch.onFalse.AddAction(&Reader("false", branch));
    // The result lives until onFinished's flow has ended too.
    branch.onFinished.AddAction(&Reader("finished", branch));
    Run();
    EXPECT_EQ(c.reads, ReadFlagAction::Log()) << c.decision << c.twice;
    EXPECT_FALSE(branch.IsExecuting());
    EXPECT_FALSE(event_->IsBusy());
    TearDown();
  }
}

TEST_F(FlowUtilityActionsTest, BranchWithoutTargetsFinishesInItsOwnStep) {
  auto& branch = Add<DecideAction>();
  auto& after = Add<RecordAction>();
  event_->onEvent.AddAction(&branch);
  branch.onFinished.AddAction(&after);
  script_->Activate(0);
  event_->Fire();
  // One update of zero time is enough: neither onTrue nor onFalse has a target, so nothing holds
  // the branch back.
  script_->Update(0);
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_FALSE(branch.IsExecuting());
  EXPECT_FALSE(branch.IsBranchExecuting());
  EXPECT_FALSE(event_->IsBusy());
}

TEST_F(FlowUtilityActionsTest, BranchWaitsForALongFlowWhoseNodesStillReadItsResult) {
  auto& branch = Add<DecideAction>();
  auto& wait = Add<WaitAction>();
  auto& finished = Add<RecordAction>();
  // Run makes the first update, so with 3 frames the wait is still open after the second and ends
  // on the third.
  wait.frames = 3;
  branch.decision.SetDefault(true);
  event_->onEvent.AddAction(&branch);
  branch.onTrue.AddAction(&wait);
  wait.onFinished.AddAction(&Reader("late", branch));
  branch.onFinished.AddAction(&finished);
  Run();
  EXPECT_TRUE(branch.IsExecuting());
  EXPECT_TRUE(branch.IsBranchExecuting());
  EXPECT_TRUE(branch.result.Value());
  script_->Update(0.016f);
  EXPECT_TRUE(branch.IsBranchExecuting());
  EXPECT_TRUE(RecordAction::Log().empty());
  script_->Update(0.016f);
  EXPECT_EQ(std::vector<std::string>{"late:true"}, ReadFlagAction::Log());
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_FALSE(branch.IsExecuting());
  // The result falls back to false once the branch has finished; it was true for as long as the
  // wait ran.
  EXPECT_FALSE(branch.result.Value());
  EXPECT_FALSE(event_->IsBusy());
}

TEST_F(FlowUtilityActionsTest, AThrowingBranchEndsInOnFinishedOnly) {
  Engine::LogCapture log;
  auto& branch = Add<DecideAction>();
  auto& after = Add<RecordAction>();
  // DecideAction throws before it picks a side, so neither reader logs, while onFinished still
  // runs once and the error names the node's type.
  branch.fail = true;
  event_->onEvent.AddAction(&branch);
  branch.onTrue.AddAction(&Reader("true", branch));
  branch.onFalse.AddAction(&Reader("false", branch));
  branch.onFinished.AddAction(&after);
  Run();
  EXPECT_TRUE(ReadFlagAction::Log().empty());
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "Exception executing a ScriptAction [DecideAction]!"));
  EXPECT_FALSE(event_->IsBusy());
}

TEST_F(FlowUtilityActionsTest, StageChangeReturnsAWaitingBranchToIdle) {
  auto& branch = Add<DecideAction>();
  auto& wait = Add<WaitAction>();
  // Ten frames outlast the single update in Run, so the stage is deactivated while the branch is
  // still waiting.
  wait.frames = 10;
  branch.decision.SetDefault(true);
  event_->onEvent.AddAction(&branch);
  branch.onTrue.AddAction(&wait);
  Run();
  ASSERT_TRUE(branch.IsBranchExecuting());
  script_->Deactivate();
  EXPECT_FALSE(branch.IsBranchExecuting());
  script_->Activate(0);
  EXPECT_FALSE(branch.IsBranchExecuting());
  // It decides again from idle.
  ASSERT_TRUE(event_->Fire());
  script_->Update(0);
  EXPECT_TRUE(branch.IsBranchExecuting());
  // One start per firing: the second shows that the wait was begun anew after the stage change.
  EXPECT_EQ(2, wait.starts);
}

}  // namespace
}  // namespace VeskScript
