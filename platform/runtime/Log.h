#pragma once
// The engine log: every line the app, the libraries and the platform write ends here.
// Sinks receive each entry; the console prints those at or above its level to stderr.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Console threshold: entries below it are not printed (sinks still see them).
enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
  LogType type;
  std::string message;
  // The name of the engine object the entry is about (its context); empty without one.
  std::string context = {};
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  // When off, only forced writes reach the sinks and the console. On at the start of each world.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Thread-safe; `force` writes even while the log is off, without switching it on.
  static void Write(LogType type, std::string_view message, bool force = false);
  // The same (not forced), about the engine object named `context`.
  static void WriteFor(std::string_view context, LogType type, std::string_view message);
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }
  // "<context>: <TypeName>: <what>" as one Exception entry.
  static void Exception(const std::exception& e, std::string_view context = {}, bool force = false);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();

 private:
  static void WriteEntry(LogType type, std::string_view message, std::string_view context, bool force);
};

// Collects every entry written while it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // Number of entries of `type` whose message contains `text`.
  int Count(LogType type, std::string_view text = {}) const;
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
  int sinkId_;
};

}  // namespace Engine
