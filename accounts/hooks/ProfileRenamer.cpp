/*
 * Holds one shared renamer per world; installing another, or null, releases the slot's hold on the
 * previous one.
 */
#include "accounts/hooks/ProfileRenamer.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IProfileRenamer>> installed;
}  // namespace

IProfileRenamer* IProfileRenamer::Current() { return installed->get(); }

void IProfileRenamer::Install(std::shared_ptr<IProfileRenamer> renamer) { *installed = std::move(renamer); }
