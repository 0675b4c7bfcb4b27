#pragma once
// The logger the app runs with: every entry goes to the app's log wrapper (Debug), which alone
// decides what reaches the engine's log. The wrapper lives in a library above this one, so it
// installs its four operations here (SetWrapper) when it is linked in; until then entries go
// nowhere.
#include <string_view>

#include "core/logging/ILogger.h"

namespace Utils::Engine::Loggers {

class EngineLogger : public ::Utils::ILogger {
 public:
  // The log wrapper's operation for each level.
  struct Wrapper {
    void (*log)(std::string_view text);
    void (*logWarning)(std::string_view text);
    void (*logError)(std::string_view text);
    void (*logException)(const std::exception& exception);
  };
  // Installs the wrapper for the rest of the process (nullptr removes it); returns the one before.
  static const Wrapper* SetWrapper(const Wrapper* wrapper);
  static const Wrapper* InstalledWrapper();

  void LogInfo(std::string_view text) override;
  void LogWarning(std::string_view text) override;
  void LogError(std::string_view text) override;
  void LogException(const std::exception& exception) override;
  void Dispose() override {}

  // Start-up hook (before the first scene loads): replaces a ConsoleLogger (or a class derived
  // from it) with an EngineLogger; any other logger, or none, stays. Without a wrapper installed
  // there is nowhere to forward to, and the console logger stays too.
  static void Initialize();
  // Registers Initialize as a start-up hook, once per process.
  static void InstallHook();
};

}  // namespace Utils::Engine::Loggers
