#pragma once
// The logger the app runs with: entries go to the engine's log as the app's log wrapper sends
// them. Information and warnings are dropped; errors and exceptions are always written, even
// while the engine log is switched off.
#include "core/logging/ILogger.h"

namespace Utils::Engine::Loggers {

class EngineLogger : public ::Utils::ILogger {
 public:
  void LogInfo(std::string_view text) override;
  void LogWarning(std::string_view text) override;
  void LogError(std::string_view text) override;
  void LogException(const std::exception& exception) override;
  void Dispose() override {}

  // Start-up hook (before the first scene loads): replaces a ConsoleLogger (or a class derived
  // from it) with an EngineLogger; any other logger, or none, stays.
  static void Initialize();
  // Registers Initialize as a start-up hook, once per process.
  static void InstallHook();
};

}  // namespace Utils::Engine::Loggers
