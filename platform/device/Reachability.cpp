#include "platform/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <mutex>

#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

struct State {
  std::mutex mutex;
  bool polled = false;
  NetworkReachability current = NetworkReachability::NotReachable;
  std::function<NetworkReachability()> source;  // empty: the host's interfaces
  std::chrono::steady_clock::time_point lastHostProbe;
};

// Any thread may ask.
PerWorld<State> reachability;

std::shared_ptr<State> TheState() { return reachability.Share(); }

NetworkReachability ProbeHost() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability result = NetworkReachability::NotReachable;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP) ||
        !(it->ifa_flags & IFF_RUNNING))
      continue;
    int family = it->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) {
      result = NetworkReachability::ReachableViaLocalAreaNetwork;
      break;
    }
  }
  freeifaddrs(list);
  return result;
}

void PollLocked(State& s) {
  if (s.source) {
    try {
      s.current = s.source();
    } catch (const std::exception& e) {
      Log::Exception(e, "Reachability.Poll");
    }
  } else {
    // The interfaces change seldom; asking once a second is enough for a frame loop.
    auto now = std::chrono::steady_clock::now();
    if (s.polled && now - s.lastHostProbe < std::chrono::seconds(1)) return;
    s.lastHostProbe = now;
    s.current = ProbeHost();
  }
  s.polled = true;
}

}  // namespace

NetworkReachability Reachability::InternetReachability() {
  auto held = TheState();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  if (!s.polled) PollLocked(s);
  return s.current;
}

void Reachability::Poll() {
  auto held = TheState();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  PollLocked(s);
}

void Reachability::Inject(NetworkReachability state) {
  InjectSource([state] { return state; });
}

void Reachability::InjectSource(std::function<NetworkReachability()> source) {
  auto held = TheState();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  s.source = std::move(source);
}

void Reachability::UseHost() {
  auto held = TheState();
  State& s = *held;
  std::lock_guard lock(s.mutex);
  s.source = nullptr;
  s.polled = false;
}

}  // namespace Engine
