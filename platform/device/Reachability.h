#pragma once
// Internet reachability as the device reports it, read fresh once a frame by `Poll`. On this
// host the answer comes from the network interfaces (any interface up with an address other than
// loopback counts as a local network); tests inject the answer instead. Thread-safe.
#include <functional>

#include "platform/runtime/Enum.h"

namespace Engine {

// The engine's codes: 0 none, 1 mobile data, 2 local network (Wi-Fi).
VESK_ENUM(NetworkReachability, int, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
          ReachableViaLocalAreaNetwork = 2)

class Reachability {
 public:
  // The state as of the last poll (the first call polls once).
  static NetworkReachability InternetReachability();

  // Frame hook: reads the source again.
  static void Poll();

  // Test injection: a fixed answer (seen from the next poll on), a source asked at each poll,
  // or back to the interfaces of the host.
  static void Inject(NetworkReachability state);
  static void InjectSource(std::function<NetworkReachability()> source);
  static void UseHost();
};

}  // namespace Engine
