#pragma once
// Where the utility library's log entries go. Implementations: ConsoleLogger, EngineLogger,
// FileLogger, CombinedLoggers.
#include <exception>
#include <string_view>

namespace Utils {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void LogInfo(std::string_view text) = 0;
  virtual void LogWarning(std::string_view text) = 0;
  virtual void LogError(std::string_view text) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  // Releases what the logger holds (a file); the facade never calls it.
  virtual void Dispose() = 0;
};

}  // namespace Utils
