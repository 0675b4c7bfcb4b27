#include "core/logging/CombinedLoggers.h"

#include "platform/runtime/Errors.h"

namespace Utils::Loggers {

CombinedLoggers::CombinedLoggers(std::shared_ptr<LoggerArray> loggers) : loggers_(std::move(loggers)) {
  if (!loggers_) throw ::Engine::ArgumentNullException("loggers");
}

template <typename F>
void CombinedLoggers::ForEach(F call) {
  if (!loggers_) return;
  for (const auto& logger : *loggers_)
    if (logger) call(*logger);
}

void CombinedLoggers::LogInfo(std::string_view text) {
  ForEach([&](ILogger& logger) { logger.LogInfo(text); });
}
void CombinedLoggers::LogWarning(std::string_view text) {
  ForEach([&](ILogger& logger) { logger.LogWarning(text); });
}
void CombinedLoggers::LogError(std::string_view text) {
  ForEach([&](ILogger& logger) { logger.LogError(text); });
}
void CombinedLoggers::LogException(const std::exception& exception) {
  ForEach([&](ILogger& logger) { logger.LogException(exception); });
}

void CombinedLoggers::Dispose() {
  ForEach([](ILogger& logger) { logger.Dispose(); });
  loggers_.reset();
}

}  // namespace Utils::Loggers
