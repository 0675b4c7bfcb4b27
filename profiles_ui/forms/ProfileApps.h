#pragma once
// The maker's package identifiers the profile screens compare the running app with, built-in
// texts of the app kept per world so that tests can play another app.
#include <string>

#include "platform/runtime/PerWorld.h"

namespace ProfilesUi {

namespace ProfileApps {

// The rhyme app, the only one that shows a profile's learning progress.
inline Engine::PerWorld<std::string> rhymeIdentifier{std::string("com.lumeno.rhyme")};
bool IsRhymeApp();
// The STEAM edition (`CommonGlobalStateData::steamIdentification`), whose screens leave out the
// review rows.
bool IsSteamEdition();
// The Korean embedded edition without a network connection.
bool IsKoreaEmbedOffline();

}  // namespace ProfileApps

}  // namespace ProfilesUi
