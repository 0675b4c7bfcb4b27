#pragma once
// The one log entry point of app code, and of the utility library's entries through its engine
// logger. Plain information, warning and assertion calls write nothing; errors and exceptions
// always reach the engine log, even while it is switched off; tagged calls write "[Tag] message"
// and are kept when forced or while the log is on.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Object.h"

namespace Common {

VESK_ENUM(DLogType, int, Assert = 0, Error = 1, Exception = 2, Warning = 3, Log = 4, ProfileSync = 5)

}  // namespace Common

namespace Common {

// An engine object handed as the context of a log call (the entry's link to the scene).
template <class C>
concept LogContext = std::is_pointer_v<std::decay_t<C>> &&
    std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<std::decay_t<C>>>>;

}  // namespace Common

// The engine logger as the app sees it: its enabled flag.
struct EngineLoggerHandle {
  bool logEnabled() const { return Engine::Log::IsEnabled(); }
  void SetLogEnabled(bool enabled) const { Engine::Log::SetEnabled(enabled); }
};

class Debug {
 public:
  // The text form of any message; none (a null pointer) gives an empty text.
  template <class M>
  static std::string TextOf(const M& message) {
    using D = std::decay_t<M>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
      return {};
    } else if constexpr (std::is_pointer_v<D> && !std::is_same_v<D, const char*> &&
                         !std::is_same_v<D, char*>) {
      return message ? TextOf(*message) : std::string();
    } else {
      return Engine::MakeArg(message).ToString({});
    }
  }

  // ---- information: nothing unless tagged ----
  template <class M>
  static void Log(const M&) {}
  template <class M, class C>
  static void Log(const M&, const C&) {}
  template <Common::LogContext C, class... Args>
  static void Log(const C&, std::string_view, const Args&...) {}
  template <class M>
  static void Log(const M& message, Common::DLogType type, bool isForce = false) {
    Write(Engine::LogType::Log, Tagged(type, TextOf(message)), isForce);
  }
  template <class... Args>
  static void LogFormat(std::string_view, const Args&...) {}
  template <Common::LogContext C, class... Args>
  static void LogFormat(const C&, std::string_view, const Args&...) {}
  template <class... Args>
  static void LogFormat(Common::DLogType type, bool isForce, std::string_view format, const Args&... args) {
    Write(Engine::LogType::Log, Tagged(type, Engine::Format(format, args...)), isForce);
  }

  // ---- warnings: nothing unless tagged ----
  template <class M>
  static void LogWarning(const M&) {}
  template <class M, class C>
  static void LogWarning(const M&, const C&) {}
  template <Common::LogContext C, class... Args>
  static void LogWarning(const C&, std::string_view, const Args&...) {}
  template <class M>
  static void LogWarning(const M& message, Common::DLogType type, bool isForce = false) {
    Write(Engine::LogType::Warning, Tagged(type, TextOf(message)), isForce);
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view, const Args&...) {}
  template <Common::LogContext C, class... Args>
  static void LogWarningFormat(const C&, std::string_view, const Args&...) {}
  template <class... Args>
  static void LogWarningFormat(Common::DLogType type, bool isForce, std::string_view format,
                               const Args&... args) {
    Write(Engine::LogType::Warning, Tagged(type, Engine::Format(format, args...)), isForce);
  }

  // ---- errors and exceptions: always written ----
  template <class M>
  static void LogError(const M& message) {
    Write(Engine::LogType::Error, TextOf(message), true);
  }
  template <class M, class C>
  requires(!Common::LogContext<M>) static void LogError(const M& message, const C&) {
    Write(Engine::LogType::Error, TextOf(message), true);
  }
  // Context first: the same entry as the context-second form.
  template <Common::LogContext C, class M>
  requires(!std::is_same_v<M, Common::DLogType>) static void LogError(const C& context, const M& message) {
    LogError(message, context);
  }
  template <Common::LogContext C, class A, class... Args>
  static void LogError(const C& context, std::string_view format, const A& arg, const Args&... args) {
    LogErrorFormat(context, format, arg, args...);
  }
  template <class M>
  static void LogError(const M& message, Common::DLogType type) {
    Write(Engine::LogType::Error, Tagged(type, TextOf(message)), true);
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    Write(Engine::LogType::Error, Engine::Format(format, args...), true);
  }
  template <Common::LogContext C, class... Args>
  static void LogErrorFormat(const C&, std::string_view format, const Args&... args) {
    LogErrorFormat(format, args...);
  }
  template <class... Args>
  static void LogErrorFormat(Common::DLogType type, std::string_view format, const Args&... args) {
    Write(Engine::LogType::Error, Tagged(type, Engine::Format(format, args...)), true);
  }
  static void LogException(const std::exception& exception);
  template <class C>
  static void LogException(const std::exception& exception, const C&) {
    LogException(exception);
  }
  template <Common::LogContext C>
  static void LogException(const C&, const std::exception& exception) {
    LogException(exception);
  }

  // ---- assertions and drawing: nothing ----
  template <class... Args>
  static void Assert(const Args&...) {}
  template <class... Args>
  static void AssertFormat(const Args&...) {}
  static void Break() {}
  static void DebugBreak() {}
  static void ClearDeveloperConsole() {}
  template <class... Args>
  static void DrawLine(const Args&...) {}
  template <class... Args>
  static void DrawRay(const Args&...) {}

  // ---- properties ----
  static EngineLoggerHandle engineLogger() { return {}; }
  static bool isDebugBuild();
  static bool developerConsoleVisible();
  static void SetDeveloperConsoleVisible(bool visible);
  static constexpr bool isEnable = false;

 private:
  static std::string Tagged(Common::DLogType type, std::string_view text) {
    std::string line = "[";
    line += Engine::EnumName(type);
    line += "] ";
    line += text;
    return line;
  }
  // The force goes to the log itself: the shared enabled flag is never switched for a write.
  // Defined beside the utility logger's route into this class, so that both are linked together.
  static void Write(Engine::LogType type, std::string_view text, bool force);
};
