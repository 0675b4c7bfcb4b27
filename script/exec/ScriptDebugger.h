#pragma once
// The breakpoint pause of the scripting runtime, the play and pause switches of a debugger and the
// hooks of an external one. Entering the pause stores the work that was about to run; the first
// CanContinue in a later frame runs it and ends the pause. While the pause holds, no script of the
// world runs its flows. The state is per world; main thread only.
#include <functional>
#include <memory>

namespace VeskScript {

class ScriptNode;
class ScriptCallstack;

class IDebuggerClient {
 public:
  virtual ~IDebuggerClient() = default;
  virtual bool IsPaused() const = 0;
  virtual void RegisterCallbacks() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void SetBreakpoint(ScriptNode* node, bool enabled) = 0;
};

class IDebuggerServer {
 public:
  virtual ~IDebuggerServer() = default;
  virtual bool IsStarted() const = 0;
  virtual bool IsConnected() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

class ScriptDebugger {
 public:
  using BreakpointResumeCallback = std::function<void()>;
  using BreakpointActivatedCallback = std::function<void(ScriptNode*, ScriptCallstack*)>;

  static bool IsPlaying();
  static void SetIsPlaying(bool playing);
  static bool IsPaused();
  static void SetIsPaused(bool paused);
  static bool BreakOnError();
  static void SetBreakOnError(bool breakOnError);
  static BreakpointActivatedCallback ActivatedBreakpointCallback();
  static void SetActivatedBreakpointCallback(BreakpointActivatedCallback callback);

  static bool IsBreakpointPause();
  static ScriptNode* ActiveBreakpointNode();
  // The frame in which the pause began; -1 without one.
  static int BreakpointFrameCount();

  static void OnPlay();
  // Leaves the pause without running its resume callback.
  static void OnStop();
  static void OnPaused();
  static void OnResume();
  static void RegisterClient(std::shared_ptr<IDebuggerClient> client);
  // The previous server is stopped, the new one started.
  static void RegisterServer(std::shared_ptr<IDebuggerServer> server);

  // Begins the pause; a later entry replaces the earlier resume callback.
  static void OnEnterBreakpoint(ScriptNode* node, ScriptCallstack* callstack,
                                BreakpointResumeCallback resume);
  // True without a pause; false in the frame the pause began; later, runs the resume callback once,
  // ends the pause and answers true.
  static bool CanContinue();
};

}  // namespace VeskScript
