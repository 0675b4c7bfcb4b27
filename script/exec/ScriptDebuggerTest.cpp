/*
 * Checks the breakpoint pause, the play and pause switches and the client and server hooks, with
 * frames advanced by hand through Runtime::Step. The pause tests enter a breakpoint, step one
 * frame and ask CanContinue, counting how often the stored callback ran. The fixture resets the
 * runtime before and after each of its tests, so the debugger state of one does not reach the
 * next. The exception test at the end needs no world and runs without the fixture.
 */
#include "script/exec/ScriptDebugger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "script/exec/ScriptException.h"

namespace VeskScript {
namespace {

class ScriptDebuggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Runtime::Step(0.02f);
  }
  void TearDown() override { Engine::Runtime::Reset(); }
  // An invented address, good only for comparing pointers. It must not be dereferenced; the
  // debugger stores it and hands it to the activation callback.
  ScriptNode* const node = reinterpret_cast<ScriptNode*>(0x10);
};

TEST_F(ScriptDebuggerTest, ThePauseLastsUntilALaterFrame) {
  EXPECT_TRUE(ScriptDebugger::CanContinue());
  int resumed = 0;
  ScriptDebugger::OnEnterBreakpoint(node, nullptr, [&] { ++resumed; });
  EXPECT_TRUE(ScriptDebugger::IsBreakpointPause());
  EXPECT_EQ(node, ScriptDebugger::ActiveBreakpointNode());
  EXPECT_EQ(Engine::Time::frameCount(), ScriptDebugger::BreakpointFrameCount());
  // No step has been made since the entry, so the frame count still equals the recorded one and
  // both calls are refused.
  EXPECT_FALSE(ScriptDebugger::CanContinue());
  EXPECT_FALSE(ScriptDebugger::CanContinue());
  EXPECT_EQ(0, resumed);
  Engine::Runtime::Step(0.02f);
  EXPECT_TRUE(ScriptDebugger::CanContinue());
  EXPECT_EQ(1, resumed);
  // The pause is gone, so this call takes the early true and the callback does not run a second
  // time.
  EXPECT_TRUE(ScriptDebugger::CanContinue());
  EXPECT_EQ(1, resumed);
  EXPECT_FALSE(ScriptDebugger::IsBreakpointPause());
  EXPECT_EQ(nullptr, ScriptDebugger::ActiveBreakpointNode());
  EXPECT_EQ(-1, ScriptDebugger::BreakpointFrameCount());
}

TEST_F(ScriptDebuggerTest, ASecondEntryKeepsOnlyItsCallback) {
  int first = 0, second = 0;
  ScriptDebugger::OnEnterBreakpoint(node, nullptr, [&] { ++first; });
  // Both entries share one slot, so this one overwrites the node and the callback, and the first
  // callback is dropped without running.
  ScriptDebugger::OnEnterBreakpoint(nullptr, nullptr, [&] { ++second; });
  Engine::Runtime::Step(0.02f);
  EXPECT_TRUE(ScriptDebugger::CanContinue());
  EXPECT_EQ(0, first);
  EXPECT_EQ(1, second);
}

TEST_F(ScriptDebuggerTest, ThrowingCallbacksAreLoggedAndThePauseStillEnds) {
  Engine::LogCapture log;
  ScriptDebugger::SetActivatedBreakpointCallback(
      [](ScriptNode*, ScriptCallstack*) { throw std::runtime_error("activation failed"); });
  // The activation callback throws inside this call, the resume callback later inside CanContinue.
  // Each exception is caught where it is raised and logged once, so neither reaches the test.
  ScriptDebugger::OnEnterBreakpoint(node, nullptr, [] { throw std::runtime_error("resume failed"); });
  EXPECT_TRUE(ScriptDebugger::IsBreakpointPause());
  Engine::Runtime::Step(0.02f);
  EXPECT_TRUE(ScriptDebugger::CanContinue());
  EXPECT_FALSE(ScriptDebugger::IsBreakpointPause());
  EXPECT_EQ(1, log.Count(Engine::LogType::Exception, "activation failed"));
  EXPECT_EQ(1, log.Count(Engine::LogType::Exception, "resume failed"));
}

TEST_F(ScriptDebuggerTest, StopLeavesThePauseWithoutResuming) {
  int resumed = 0;
  ScriptDebugger::OnStop();  // not playing: nothing
  ScriptDebugger::OnEnterBreakpoint(node, nullptr, [&] { ++resumed; });
  ScriptDebugger::OnStop();
  // Both stops so far came while not playing and returned early. Only the stop after OnPlay ends
  // the pause.
  EXPECT_TRUE(ScriptDebugger::IsBreakpointPause());
  ScriptDebugger::OnPlay();
  EXPECT_TRUE(ScriptDebugger::IsPlaying());
  ScriptDebugger::OnStop();
  EXPECT_FALSE(ScriptDebugger::IsPlaying());
  EXPECT_FALSE(ScriptDebugger::IsBreakpointPause());
  Engine::Runtime::Step(0.02f);
  EXPECT_TRUE(ScriptDebugger::CanContinue());
  EXPECT_EQ(0, resumed);
}

struct FakeClient : IDebuggerClient {
  int pauses = 0, resumes = 0;
  bool IsPaused() const override { return false; }
  void RegisterCallbacks() override {}
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  void SetBreakpoint(ScriptNode*, bool) override {}
};

struct FakeServer : IDebuggerServer {
  int starts = 0, stops = 0;
  bool IsStarted() const override { return starts > stops; }
  bool IsConnected() const override { return false; }
  void Start() override { ++starts; }
  void Stop() override { ++stops; }
};

TEST_F(ScriptDebuggerTest, ClientAndServerHooks) {
  auto client = std::make_shared<FakeClient>();
  ScriptDebugger::RegisterClient(client);
  ScriptDebugger::OnPaused();
  // The flag is already set, so the client is not called again and its count stays at one.
  ScriptDebugger::OnPaused();
  EXPECT_TRUE(ScriptDebugger::IsPaused());
  ScriptDebugger::OnResume();
  ScriptDebugger::OnResume();
  EXPECT_FALSE(ScriptDebugger::IsPaused());
  EXPECT_EQ(1, client->pauses);
  EXPECT_EQ(1, client->resumes);

  auto a = std::make_shared<FakeServer>();
  auto b = std::make_shared<FakeServer>();
  ScriptDebugger::RegisterServer(a);
  ScriptDebugger::RegisterServer(b);
  // Null stops b and leaves no server. Since a was stopped when b was registered, both end with
  // one start and one stop.
  ScriptDebugger::RegisterServer(nullptr);
  EXPECT_EQ(1, a->starts);
  EXPECT_EQ(1, a->stops);
  EXPECT_EQ(1, b->starts);
  EXPECT_EQ(1, b->stops);
}

TEST_F(ScriptDebuggerTest, ThePauseBelongsToItsWorld) {
  ScriptDebugger::OnEnterBreakpoint(node, nullptr, nullptr);
  // The reset leaves a fresh debugger state, so CanContinue answers true below without any step.
  Engine::Runtime::Reset();
  EXPECT_FALSE(ScriptDebugger::IsBreakpointPause());
  EXPECT_TRUE(ScriptDebugger::CanContinue());
}

TEST(ScriptExceptionTest, CarriesMessageAndInner) {
  auto inner = std::make_exception_ptr(std::runtime_error("inner"));
  OverthrowException e("outer", inner);
  EXPECT_STREQ("outer", e.what());
  EXPECT_STREQ("OverthrowException", e.TypeName());
  // The inner exception travels as an exception_ptr, so rethrowing it brings back its own type.
  EXPECT_THROW(std::rethrow_exception(e.innerException), std::runtime_error);
  ScriptException s("plain");
  EXPECT_EQ(nullptr, s.innerException);
}

}  // namespace
}  // namespace VeskScript
