#pragma once
// Writes each entry as one line "[<local date and time>] [LEVEL] <text>" to a text file (UTF-8,
// no byte-order mark) and flushes it, so the line is on disk when the call returns. The file is
// created or emptied by the constructor. Safe to call from several threads at once.
#include <cstdio>
#include <mutex>
#include <string>

#include "core/logging/ILogger.h"

namespace Utils::Loggers {

class FileLogger : public ILogger {
 public:
  // ArgumentNullException("logPath") for an empty path; IOException when the file cannot be made.
  explicit FileLogger(const std::string& logPath);
  ~FileLogger() override;
  FileLogger(const FileLogger&) = delete;
  FileLogger& operator=(const FileLogger&) = delete;

  // After Dispose each of these throws InvalidOperationException.
  void LogInfo(std::string_view text) override;
  void LogWarning(std::string_view text) override;
  void LogError(std::string_view text) override;
  void LogException(const std::exception& exception) override;
  // Flushes and closes the file.
  void Dispose() override;

 private:
  void WriteEntry(std::string_view marker, std::string_view text);

  std::FILE* logWriter_ = nullptr;
  std::mutex syncObj_;
};

}  // namespace Utils::Loggers
