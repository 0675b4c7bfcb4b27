#include "engine/Debug.h"

#include <atomic>

#include "platform/runtime/PerWorld.h"

namespace {
// Read on any thread.
Engine::PerWorld<std::atomic<bool>> consoleVisible;
}  // namespace

bool Debug::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

bool Debug::developerConsoleVisible() { return consoleVisible.Share()->load(); }
void Debug::SetDeveloperConsoleVisible(bool visible) { consoleVisible.Share()->store(visible); }
