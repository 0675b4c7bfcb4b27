/*
 * Keeps one shared intro object per world; Install replaces it, and Current lends a pointer
 * without ownership.
 */
#include "content/offline/IntroFirstRun.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IIntroFirstRun>> installed;
}  // namespace

IIntroFirstRun* IIntroFirstRun::Current() { return installed->get(); }

void IIntroFirstRun::Install(std::shared_ptr<IIntroFirstRun> intro) { *installed = std::move(intro); }
