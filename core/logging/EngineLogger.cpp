#include "core/logging/EngineLogger.h"

#include <memory>
#include <mutex>

#include "core/logging/ConsoleLogger.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"

namespace Utils::Engine::Loggers {

// The app's wrapper writes plain information and warnings nowhere.
void EngineLogger::LogInfo(std::string_view) {}
void EngineLogger::LogWarning(std::string_view) {}

void EngineLogger::LogError(std::string_view text) {
  ::Engine::Log::Write(::Engine::LogType::Error, text, /*force=*/true);
}
void EngineLogger::LogException(const std::exception& exception) {
  ::Engine::Log::Exception(exception, {}, /*force=*/true);
}

void EngineLogger::Initialize() {
  if (std::dynamic_pointer_cast<::Utils::Loggers::ConsoleLogger>(::Utils::Logging::Logger()))
    ::Utils::Logging::SetLogger(std::make_shared<EngineLogger>());
}

void EngineLogger::InstallHook() {
  static std::once_flag once;
  std::call_once(once,
                 [] { ::Engine::Runtime::AddLoadHook(::Engine::LoadPhase::BeforeFirstScene, &Initialize); });
}

}  // namespace Utils::Engine::Loggers
