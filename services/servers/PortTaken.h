#pragma once
// The error of a loopback server asked for a port that another socket holds.
#include <stdexcept>
#include <string>

namespace Peers {

struct PortTaken : std::runtime_error {
  explicit PortTaken(int taken)
      : std::runtime_error("port " + std::to_string(taken) + " on 127.0.0.1 is taken by another program"),
        port(taken) {}
  int port;
};

}  // namespace Peers
