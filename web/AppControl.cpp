/*
 * Holds one control per world; ReStart() looks it up at each call, so a later Install() takes
 * effect at once.
 */
#include "web/AppControl.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IAppControl>> installed;
}  // namespace

IAppControl* IAppControl::Current() { return installed->get(); }

void IAppControl::Install(std::shared_ptr<IAppControl> control) { *installed = std::move(control); }

void IAppControl::ReStart() {
  if (auto* control = Current()) control->ReStartApplication();
}
