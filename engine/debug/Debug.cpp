#include "engine/debug/Debug.h"

#include <atomic>

namespace {
std::atomic<bool> consoleVisible{false};
}

bool Debug::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

bool Debug::developerConsoleVisible() { return consoleVisible; }
void Debug::SetDeveloperConsoleVisible(bool visible) { consoleVisible = visible; }
