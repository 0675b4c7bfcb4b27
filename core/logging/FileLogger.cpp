#include "core/logging/FileLogger.h"

#include <cerrno>
#include <cstring>

#include "core/logging/Logging.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"

namespace Utils::Loggers {

FileLogger::FileLogger(const std::string& logPath) {
  if (logPath.empty()) throw ::Engine::ArgumentNullException("logPath");
  logWriter_ = std::fopen(logPath.c_str(), "wb");
  if (logWriter_ == nullptr)
    throw ::Engine::IOException("Could not create the log file '" + logPath + "': " + std::strerror(errno));
}

FileLogger::~FileLogger() {
  if (logWriter_ != nullptr) std::fclose(logWriter_);
}

void FileLogger::LogInfo(std::string_view text) { WriteEntry("] [INFO] ", text); }
void FileLogger::LogWarning(std::string_view text) { WriteEntry("] [WARNING] ", text); }
void FileLogger::LogError(std::string_view text) { WriteEntry("] [ERROR] ", text); }
void FileLogger::LogException(const std::exception& exception) {
  WriteEntry("] [EXCEPTION] ", Logging::ExceptionText(exception));
}

void FileLogger::Dispose() {
  std::lock_guard lock(syncObj_);
  if (logWriter_ == nullptr) return;
  std::fclose(logWriter_);
  logWriter_ = nullptr;
}

void FileLogger::WriteEntry(std::string_view marker, std::string_view text) {
  std::string line = "[";
  line.append(::Engine::DateTime::Now().ToString("G")).append(marker).append(text).append("\n");
  std::lock_guard lock(syncObj_);
  if (logWriter_ == nullptr)
    throw ::Engine::InvalidOperationException("Cannot write to a closed TextWriter.");
  if (std::fwrite(line.data(), 1, line.size(), logWriter_) != line.size() || std::fflush(logWriter_) != 0)
    throw ::Engine::IOException(std::string("Could not write to the log file: ") + std::strerror(errno));
}

}  // namespace Utils::Loggers
