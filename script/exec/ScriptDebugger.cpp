/*
 * Keeps one DebuggerState per world and moves a breakpoint pause through it. OnEnterBreakpoint
 * records the node, the current frame and the work to run later; CanContinue is then asked again
 * and again, refuses for the rest of that frame, and in a later one ends the pause and runs the
 * stored work. The play and pause flags are separate from this, and OnStop is where the play flag
 * and the breakpoint pause meet.
 */
#include "script/exec/ScriptDebugger.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"

namespace VeskScript {

namespace {

struct DebuggerState {
  bool isPlaying = false;
  bool isPaused = false;
  bool isBreakpointPause = false;
  int breakpointFrameCount = -1;
  ScriptNode* breakpointNode = nullptr;
  ScriptDebugger::BreakpointResumeCallback resumeCallback;
  ScriptDebugger::BreakpointActivatedCallback activatedBreakpointCallback;
  bool breakOnError = false;
  std::shared_ptr<IDebuggerClient> debuggerClient;
  std::shared_ptr<IDebuggerServer> debuggerServer;

  // Touches only the fields of the breakpoint pause. The play and pause flags, the activation
  // callback, the client and the server survive it.
  void ClearPause() {
    isBreakpointPause = false;
    breakpointFrameCount = -1;
    breakpointNode = nullptr;
    resumeCallback = nullptr;
  }
};

Engine::PerWorld<DebuggerState> state;

}  // namespace

bool ScriptDebugger::IsPlaying() { return state->isPlaying; }
void ScriptDebugger::SetIsPlaying(bool playing) { state->isPlaying = playing; }
bool ScriptDebugger::IsPaused() { return state->isPaused; }
void ScriptDebugger::SetIsPaused(bool paused) { state->isPaused = paused; }
bool ScriptDebugger::BreakOnError() { return state->breakOnError; }
void ScriptDebugger::SetBreakOnError(bool breakOnError) { state->breakOnError = breakOnError; }
ScriptDebugger::BreakpointActivatedCallback ScriptDebugger::ActivatedBreakpointCallback() {
  return state->activatedBreakpointCallback;
}
void ScriptDebugger::SetActivatedBreakpointCallback(BreakpointActivatedCallback callback) {
  state->activatedBreakpointCallback = std::move(callback);
}
bool ScriptDebugger::IsBreakpointPause() { return state->isBreakpointPause; }
ScriptNode* ScriptDebugger::ActiveBreakpointNode() { return state->breakpointNode; }
int ScriptDebugger::BreakpointFrameCount() { return state->breakpointFrameCount; }

void ScriptDebugger::OnPlay() { state->isPlaying = true; }

void ScriptDebugger::OnStop() {
  DebuggerState& s = *state;
  // A stop while not playing returns here, so a breakpoint pause entered without OnPlay stays,
  // with its stored callback.
  if (!s.isPlaying) return;
  s.isPlaying = false;
  s.ClearPause();
}

void ScriptDebugger::OnPaused() {
  DebuggerState& s = *state;
  // Repeated calls end here, so the client gets one Pause for each change of the flag. SetIsPaused
  // writes the same flag without telling the client.
  if (s.isPaused) return;
  s.isPaused = true;
  if (s.debuggerClient) s.debuggerClient->Pause();
}

void ScriptDebugger::OnResume() {
  DebuggerState& s = *state;
  if (!s.isPaused) return;
  s.isPaused = false;
  if (s.debuggerClient) s.debuggerClient->Resume();
}

void ScriptDebugger::RegisterClient(std::shared_ptr<IDebuggerClient> client) {
  state->debuggerClient = std::move(client);
}

void ScriptDebugger::RegisterServer(std::shared_ptr<IDebuggerServer> server) {
  DebuggerState& s = *state;
  // The old server stops before the new one starts. Null just stops the current server;
  // registering the same server again restarts it.
  if (s.debuggerServer) s.debuggerServer->Stop();
  s.debuggerServer = std::move(server);
  if (s.debuggerServer) s.debuggerServer->Start();
}

void ScriptDebugger::OnEnterBreakpoint(ScriptNode* node, ScriptCallstack* callstack,
                                       BreakpointResumeCallback resume) {
  DebuggerState& s = *state;
  s.isBreakpointPause = true;
  s.breakpointFrameCount = Engine::Time::frameCount();
  s.breakpointNode = node;
  s.resumeCallback = std::move(resume);
  Debug::Break();
  // The callback is copied, so it may replace the stored one while it runs. The pause is already
  // recorded by now, so an exception is logged and the pause holds.
  if (auto callback = s.activatedBreakpointCallback) {
    try {
      callback(node, callstack);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

bool ScriptDebugger::CanContinue() {
  DebuggerState& s = *state;
  if (!s.isBreakpointPause) return true;
  // A pause entered in frame 7 is refused on every call in frame 7 and ends at the first call in
  // frame 8 or later.
  if (s.breakpointFrameCount == Engine::Time::frameCount()) return false;
  // Cleared before it runs: a callback that enters a new pause keeps that one.
  auto resume = std::move(s.resumeCallback);
  s.ClearPause();
  // An empty callback is allowed; the pause then ends with nothing to run.
  if (resume) {
    try {
      resume();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  return true;
}

}  // namespace VeskScript
