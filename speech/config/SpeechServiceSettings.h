#pragma once
// Where the speech and handwriting services are: the report service's base address (an HTTPS
// address whose path is /v1), the streaming recognition socket (ws:// or wss://) and the speech
// scoring service's base address (empty: the app starts no speech scoring). Set from
// the deployment's configuration at start-up; empty until then. Kept per world, read from any
// thread.
#include <string>

namespace VeskSpeechModule {

struct SpeechServiceSettings {
  std::string reportServiceBaseUrl;
  std::string speechSocketUrl;
  std::string speechServiceUrl;

  static SpeechServiceSettings Current();
  static void Set(SpeechServiceSettings settings);
};

}  // namespace VeskSpeechModule
