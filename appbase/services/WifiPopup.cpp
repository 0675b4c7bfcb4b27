/*
 * Holds one shared question per world; installing another, or null, replaces it for later Current
 * calls.
 */
#include "appbase/services/WifiPopup.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IWifiPopup>> installed;
}  // namespace

IWifiPopup* IWifiPopup::Current() { return installed->get(); }

void IWifiPopup::Install(std::shared_ptr<IWifiPopup> popup) { *installed = std::move(popup); }
