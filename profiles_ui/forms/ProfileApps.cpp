/*
 * Tells the profile screens which app or edition is running and whether it is offline, reading the
 * current state at each call.
 */
#include "profiles_ui/forms/ProfileApps.h"

#include "engine/device/CommonDeviceState.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "profiles_ui/forms/ProfileFormScene.h"

namespace ProfilesUi {

namespace ProfileApps {

bool IsRhymeApp() { return Engine::Application::Identifier() == *rhymeIdentifier; }

bool IsSteamEdition() {
  return *CommonGlobalStateData::appIdentificationMid == *CommonGlobalStateData::steamIdentification ||
         CommonGlobalStateData::RunsAsSteamEdition();
}

// The network is asked only in the Korean embedded edition, and the answer may change between
// calls.
bool IsKoreaEmbedOffline() {
  return ProfileFormScene::Edition() == AccountType::KoreaEmbed && !VeskInternetManager::IsNetwork();
}

}  // namespace ProfileApps

}  // namespace ProfilesUi
