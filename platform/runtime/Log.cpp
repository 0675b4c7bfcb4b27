#include "platform/runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {
namespace {

// Sinks and the console level are the process's: sinks are scoped by their owners (LogCapture),
// the level comes from the command line. Whether the log is on is the app's, so each world.
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  std::atomic<LogLevel> console{LogLevel::Warning};
};

struct LogSwitch {
  std::atomic<bool> enabled{true};
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging may happen during static teardown
  return *state;
}

PerWorld<LogSwitch>& Switch() {
  static auto* holder = new PerWorld<LogSwitch>();  // never destroyed, as above
  return *holder;
}

bool Enabled() { return Switch().Share()->enabled.load(); }

LogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Log:
      return LogLevel::Info;
    case LogType::Warning:
      return LogLevel::Warning;
    default:
      return LogLevel::Error;
  }
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Error:
      return "[error] ";
    case LogType::Assert:
      return "[assert] ";
    case LogType::Warning:
      return "[warning] ";
    case LogType::Log:
      return "";
    case LogType::Exception:
      return "[exception] ";
  }
  return "";
}

}  // namespace

void Log::SetEnabled(bool enabled) { Switch().Share()->enabled = enabled; }
bool Log::IsEnabled() { return Enabled(); }

void Log::Write(LogType type, std::string_view message, bool force) { WriteEntry(type, message, {}, force); }

void Log::WriteFor(std::string_view context, LogType type, std::string_view message) {
  WriteEntry(type, message, context, false);
}

void Log::WriteEntry(LogType type, std::string_view message, std::string_view context, bool force) {
  auto& state = State();
  if (!force && !Enabled()) return;
  LogEntry entry{type, std::string(message), std::string(context)};
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    sinks.reserve(state.sinks.size());
    for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
  }
  if (LevelOf(type) >= state.console.load())
    std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
  for (auto& sink : sinks) sink(entry);
}

void Log::Exception(const std::exception& e, std::string_view context, bool force) {
  std::string text;
  if (!context.empty()) text.append(context).append(": ");
  text.append(ExceptionTypeName(e)).append(": ").append(e.what());
  Write(LogType::Exception, text, force);
}

int Log::AddSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](auto& s) { return s.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) { State().console = level; }
LogLevel Log::ConsoleLevel() { return State().console; }

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
  sinkId_ = Log::AddSink([s = state_](const LogEntry& e) {
    std::lock_guard lock(s->mutex);
    s->entries.push_back(e);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(state_->mutex);
  return state_->entries;
}

int LogCapture::Count(LogType type, std::string_view text) const {
  std::lock_guard lock(state_->mutex);
  int n = 0;
  for (auto& e : state_->entries)
    if (e.type == type && e.message.find(text) != std::string::npos) ++n;
  return n;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(state_->mutex);
  for (auto& e : state_->entries)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->entries.clear();
}

}  // namespace Engine
