/*
 * Holds the one legacy session that each world shares.
 */
#include "accounts/session/SessionSet.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<SessionSet> current;
}

SessionSet& SessionSet::Current() { return *current; }
