/*
 * Holds one shared page per world; Current() lends a plain pointer while the slot keeps ownership.
 */
#include "accounts/hooks/AppSettingsPage.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IAppSettingsPage>> installed;
}  // namespace

IAppSettingsPage* IAppSettingsPage::Current() { return installed->get(); }

void IAppSettingsPage::Install(std::shared_ptr<IAppSettingsPage> page) { *installed = std::move(page); }
