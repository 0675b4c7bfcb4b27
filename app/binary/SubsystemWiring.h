#pragma once
// Chooses the edition's subsystems and their service addresses: the root object's profile store,
// and the interfaces each subsystem installs for the layers below it (the child's profile, the
// settings' edition, the session store, the record stamps, the song play record, the download
// queue and loading scene, the dashboards), plus the scenes of the content, accounts and lesson
// layers. Call once per world after the scenes are registered and before the first scene loads.
#include <string>

namespace SubsystemWiring {

struct Options {
  // Content bundles through the bundle manager (only with the built-in content settings); off:
  // everything comes from the built-in resources (the embedded default).
  bool contentBundles = false;
  // The speech-score service's base address (empty: no speech uploads).
  std::string speechServiceUri;
  // The streaming recognition socket (ws:// or wss://) and the report service (https, path /v1).
  std::string speechSocketUri;
  std::string reportServiceUri;
};

void WireSubsystems(const Options& options);

// The scenes of the subsystems that replace the app's placeholders of their names: the account pages, the
// video players and every activity.
void RegisterActivityScenes();

}  // namespace SubsystemWiring
