#pragma once
// The legacy session of the embedded editions: a session id and an account id, process-wide.
#include <string>

struct SessionSet {
  std::string sessionId;
  std::string accountId;

  // True when either id is empty.
  bool IsNullOrEmpty() const { return sessionId.empty() || accountId.empty(); }

  // The session of this world (created empty).
  static SessionSet& Current();
};
