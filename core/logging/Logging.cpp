#include "core/logging/Logging.h"

#include <atomic>
#include <mutex>

#include "core/logging/ConsoleLogger.h"
#include "core/logging/EngineLogger.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace Utils {
namespace {

struct LoggingState {
  std::atomic<std::shared_ptr<ILogger>> logger{std::make_shared<Loggers::ConsoleLogger>()};
  // Re-entrant: a logger that logs through the facade must not deadlock.
  std::recursive_mutex syncObj;
  std::atomic<bool> logFullExceptions{false};
};

// The app's logger and switches: each world starts with the console logger (the engine logger
// takes over before its first scene).
::Engine::PerWorld<LoggingState>& Holder() {
  static auto* holder =
      new ::Engine::PerWorld<LoggingState>();  // never destroyed: logging may run during teardown
  return *holder;
}

// Any thread logs: the state is held while it is used.
std::shared_ptr<LoggingState> State() { return Holder().Share(); }

template <typename F>
void WithLogger(F write) {
  auto state = State();
  std::shared_ptr<ILogger> logger = state->logger.load();
  if (!logger) return;
  std::lock_guard lock(state->syncObj);
  write(*logger);
}

void AppendFullText(std::string& out, const std::exception& exception) {
  out.append(::Engine::ExceptionTypeName(exception)).append(": ").append(exception.what());
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    out.append(" ---> ");
    AppendFullText(out, inner);
  } catch (...) {
    out.append(" ---> (unknown exception)");
  }
}

// The engine logger takes over before the first scene whenever the facade is linked in.
const bool engineLoggerHookInstalled = (Engine::Loggers::EngineLogger::InstallHook(), true);

}  // namespace

std::shared_ptr<ILogger> Logging::Logger() { return State()->logger.load(); }
void Logging::SetLogger(std::shared_ptr<ILogger> logger) { State()->logger.store(std::move(logger)); }

bool Logging::LogFullExceptions() { return State()->logFullExceptions; }
void Logging::SetLogFullExceptions(bool value) { State()->logFullExceptions = value; }

void Logging::LogInfo(std::string_view text) {
  WithLogger([&](ILogger& logger) { logger.LogInfo(text); });
}
void Logging::LogWarning(std::string_view text) {
  WithLogger([&](ILogger& logger) { logger.LogWarning(text); });
}
void Logging::LogError(std::string_view text) {
  WithLogger([&](ILogger& logger) { logger.LogError(text); });
}
void Logging::LogException(const std::exception& exception) {
  WithLogger([&](ILogger& logger) { logger.LogException(exception); });
}

std::string Logging::ExceptionText(const std::exception& exception) {
  if (!LogFullExceptions()) return exception.what();
  std::string text;
  AppendFullText(text, exception);
  return text;
}

}  // namespace Utils
