#pragma once
// Where the speech and handwriting services are: the report service's base address (an HTTPS
// address whose path is /v1) and the streaming recognition socket (ws:// or wss://). Set from
// the deployment's configuration at start-up; empty until then. Kept per world, read from any
// thread.
#include <string>

namespace VeskSpeechModule {

struct SpeechServiceSettings {
  std::string reportServiceBaseUrl;
  std::string speechSocketUrl;

  static SpeechServiceSettings Current();
  static void Set(SpeechServiceSettings settings);
};

}  // namespace VeskSpeechModule
