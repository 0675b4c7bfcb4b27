#pragma once
// Hands each entry to several loggers in array order, skipping empty entries. A logger that throws
// ends the entry: the ones after it receive nothing for it. The array is the caller's own, shared.
#include <memory>
#include <vector>

#include "core/logging/ILogger.h"

namespace Utils::Loggers {

class CombinedLoggers : public ILogger {
 public:
  using LoggerArray = std::vector<std::shared_ptr<ILogger>>;

  // ArgumentNullException("loggers") without an array.
  explicit CombinedLoggers(std::shared_ptr<LoggerArray> loggers);
  explicit CombinedLoggers(LoggerArray loggers)
      : CombinedLoggers(std::make_shared<LoggerArray>(std::move(loggers))) {}

  void LogInfo(std::string_view text) override;
  void LogWarning(std::string_view text) override;
  void LogError(std::string_view text) override;
  void LogException(const std::exception& exception) override;
  // Disposes every entry in order and drops the array; later entries go nowhere.
  void Dispose() override;

 private:
  template <typename F>
  void ForEach(F call);

  std::shared_ptr<LoggerArray> loggers_;
};

}  // namespace Utils::Loggers
