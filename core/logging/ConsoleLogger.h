#pragma once
// The facade's default logger: information and warnings to standard output, errors and exceptions
// ("Exception: {0}") to standard error, one line each.
#include "core/logging/ILogger.h"

namespace Utils::Loggers {

class ConsoleLogger : public ILogger {
 public:
  void LogInfo(std::string_view text) override;
  void LogWarning(std::string_view text) override;
  void LogError(std::string_view text) override;
  void LogException(const std::exception& exception) override;
  void Dispose() override {}
};

}  // namespace Utils::Loggers
