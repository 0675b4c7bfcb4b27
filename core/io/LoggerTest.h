#pragma once
// A logger for tests: installed into Utils::Logging for its lifetime, it keeps every entry as
// "info: ...", "warning: ...", "error: ..." or "exception: <what>".
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/ILogger.h"
#include "core/logging/Logging.h"

namespace Utils::IO {

class TestLogger {
 public:
  TestLogger() : previous_(Logging::Logger()), sink_(std::make_shared<Sink>()) { Logging::SetLogger(sink_); }
  ~TestLogger() { Logging::SetLogger(previous_); }
  TestLogger(const TestLogger&) = delete;
  TestLogger& operator=(const TestLogger&) = delete;

  std::vector<std::string> Entries() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->entries;
  }
  // Entries that start with `prefix` ("error: [LocalFileStorage]").
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const auto& e : Entries())
      if (std::string_view(e).starts_with(prefix)) ++n;
    return n;
  }
  bool Contains(std::string_view text) const {
    for (const auto& e : Entries())
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  struct Sink : ILogger {
    std::mutex mutex;
    std::vector<std::string> entries;
    void Add(std::string text) {
      std::lock_guard lock(mutex);
      entries.push_back(std::move(text));
    }
    void LogInfo(std::string_view text) override { Add("info: " + std::string(text)); }
    void LogWarning(std::string_view text) override { Add("warning: " + std::string(text)); }
    void LogError(std::string_view text) override { Add("error: " + std::string(text)); }
    void LogException(const std::exception& e) override { Add(std::string("exception: ") + e.what()); }
    void Dispose() override {}
  };
  std::shared_ptr<ILogger> previous_;
  std::shared_ptr<Sink> sink_;
};

}  // namespace Utils::IO
