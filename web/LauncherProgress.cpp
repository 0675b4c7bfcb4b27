/*
 * Holds each world's launcher progress; installing another replaces it, and Current is null until
 * the first.
 */
#include "web/LauncherProgress.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<ILauncherProgress>> installed;
}  // namespace

ILauncherProgress* ILauncherProgress::Current() { return installed->get(); }

void ILauncherProgress::Install(std::shared_ptr<ILauncherProgress> progress) {
  *installed = std::move(progress);
}
