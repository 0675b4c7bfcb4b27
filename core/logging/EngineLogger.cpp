#include "core/logging/EngineLogger.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "core/logging/ConsoleLogger.h"
#include "core/logging/Logging.h"
#include "platform/scene/Runtime.h"

namespace Utils::Engine::Loggers {

namespace {

// Process-wide, not per world: the wrapper is installed once, while static objects are made, and
// must outlive every world reset. Constant-initialized, so it is ready whatever the order in which
// the libraries' static objects are made.
constinit std::atomic<const EngineLogger::Wrapper*> installedWrapper{nullptr};

}  // namespace

const EngineLogger::Wrapper* EngineLogger::SetWrapper(const Wrapper* wrapper) {
  return installedWrapper.exchange(wrapper);
}

const EngineLogger::Wrapper* EngineLogger::InstalledWrapper() { return installedWrapper.load(); }

void EngineLogger::LogInfo(std::string_view text) {
  if (auto* wrapper = installedWrapper.load()) wrapper->log(text);
}
void EngineLogger::LogWarning(std::string_view text) {
  if (auto* wrapper = installedWrapper.load()) wrapper->logWarning(text);
}
void EngineLogger::LogError(std::string_view text) {
  if (auto* wrapper = installedWrapper.load()) wrapper->logError(text);
}
void EngineLogger::LogException(const std::exception& exception) {
  if (auto* wrapper = installedWrapper.load()) wrapper->logException(exception);
}

void EngineLogger::Initialize() {
  if (!installedWrapper.load()) return;
  if (std::dynamic_pointer_cast<::Utils::Loggers::ConsoleLogger>(::Utils::Logging::Logger()))
    ::Utils::Logging::SetLogger(std::make_shared<EngineLogger>());
}

void EngineLogger::InstallHook() {
  static std::once_flag once;
  std::call_once(once,
                 [] { ::Engine::Runtime::AddLoadHook(::Engine::LoadPhase::BeforeFirstScene, &Initialize); });
}

}  // namespace Utils::Engine::Loggers
