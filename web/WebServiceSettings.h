#pragma once
// The build's configuration of the message services: the addresses the message client starts
// with, the content-server list endpoint, and whether plain http addresses are accepted from the
// version answer (loopback tests; a release build keeps it off). Kept per world; set at start-up.
// Whether the build is an embedded one is `Common::EmbeddedChecker`'s.
#include <string>
#include <string_view>

struct WebServiceSettings {
  // The version service: the first address of a run (a secure address ending in a slash).
  std::string versionUri;
  // The development data-collection endpoint, used until a region is chosen.
  std::string dataCollectionUri;
  // The content-server list (its path ends in "dev/cdn").
  std::string cdnListUri;
  // Service addresses may be plain http (otherwise only https is accepted).
  bool allowPlainHttp = false;

  static WebServiceSettings& Current();
  static void Configure(WebServiceSettings settings);

  // True for an https address, or an http one while plain http is allowed.
  static bool IsAllowedServiceAddress(std::string_view address);
};
