#include "core/logging/ConsoleLogger.h"

#include <cstdio>
#include <string>

#include "core/logging/Logging.h"
#include "platform/runtime/Format.h"

namespace Utils::Loggers {
namespace {

void WriteLine(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
  std::fputc('\n', to);
  std::fflush(to);
}

}  // namespace

void ConsoleLogger::LogInfo(std::string_view text) { WriteLine(stdout, text); }
void ConsoleLogger::LogWarning(std::string_view text) { WriteLine(stdout, text); }
void ConsoleLogger::LogError(std::string_view text) { WriteLine(stderr, text); }
void ConsoleLogger::LogException(const std::exception& exception) {
  WriteLine(stderr, ::Engine::Format("Exception: {0}", Logging::ExceptionText(exception)));
}

}  // namespace Utils::Loggers
