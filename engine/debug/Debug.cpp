#include "engine/debug/Debug.h"

#include <atomic>

#include "core/logging/EngineLogger.h"
#include "platform/runtime/PerWorld.h"

namespace {

// Read on any thread.
Engine::PerWorld<std::atomic<bool>> consoleVisible;

// The utility library's engine logger hands each entry to the same operations app code calls.
const Utils::Engine::Loggers::EngineLogger::Wrapper debugWrapper{
    [](std::string_view text) { Debug::Log(text); },
    [](std::string_view text) { Debug::LogWarning(text); },
    [](std::string_view text) { Debug::LogError(text); },
    [](const std::exception& exception) { Debug::LogException(exception); },
};
const bool wrapperInstalled = (Utils::Engine::Loggers::EngineLogger::SetWrapper(&debugWrapper), true);

}  // namespace

void Debug::Write(Engine::LogType type, std::string_view text, bool force) {
  Engine::Log::Write(type, text, force);
}

void Debug::LogException(const std::exception& exception) { Engine::Log::Exception(exception, {}, true); }

bool Debug::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

bool Debug::developerConsoleVisible() { return consoleVisible.Share()->load(); }
void Debug::SetDeveloperConsoleVisible(bool visible) { consoleVisible.Share()->store(visible); }
