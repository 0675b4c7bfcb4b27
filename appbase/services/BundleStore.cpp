/*
 * Holds one content-bundle store per world; a new install replaces the old, and null leaves none.
 */
#include "appbase/services/BundleStore.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<const IBundleStore>> installed;
}  // namespace

const IBundleStore* IBundleStore::Current() { return installed->get(); }

void IBundleStore::Install(std::shared_ptr<const IBundleStore> store) { *installed = std::move(store); }
