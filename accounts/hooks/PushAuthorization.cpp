/*
 * Holds one shared permission object per world; callers must test Current() for null, as nothing
 * is installed by default.
 */
#include "accounts/hooks/PushAuthorization.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IPushAuthorization>> installed;
}  // namespace

IPushAuthorization* IPushAuthorization::Current() { return installed->get(); }

void IPushAuthorization::Install(std::shared_ptr<IPushAuthorization> authorization) {
  *installed = std::move(authorization);
}
