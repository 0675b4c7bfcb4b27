#pragma once
// The utility library's one log entry point. Every entry, from any thread, goes under one lock to
// the current logger (a ConsoleLogger until the start-up hook installs the EngineLogger); with no
// logger set, entries are dropped. A logger's own error reaches the caller.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/runtime/Format.h"

namespace Utils {

class Logging {
 public:
  // Replacing the logger neither disposes nor tells the old one; nullptr silences the facade.
  static std::shared_ptr<ILogger> Logger();
  static void SetLogger(std::shared_ptr<ILogger> logger);

  // When true, loggers that render exceptions as text write the full text, not just the message.
  static bool LogFullExceptions();
  static void SetLogFullExceptions(bool value);

  static void LogInfo(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(const std::exception& exception);

  // Composite format ("{0}") first, also with no logger set: a bad format always throws.
  template <class A, class... Args>
  static void LogInfo(std::string_view format, const A& arg, const Args&... args) {
    LogInfo(std::string_view(::Engine::Format(format, arg, args...)));
  }
  template <class A, class... Args>
  static void LogWarning(std::string_view format, const A& arg, const Args&... args) {
    LogWarning(std::string_view(::Engine::Format(format, arg, args...)));
  }
  template <class A, class... Args>
  static void LogError(std::string_view format, const A& arg, const Args&... args) {
    LogError(std::string_view(::Engine::Format(format, arg, args...)));
  }

  // The exception as text loggers write it: "Type: message" with inner (nested) exceptions after
  // " ---> " when LogFullExceptions is on, else the message alone.
  static std::string ExceptionText(const std::exception& exception);
};

}  // namespace Utils
