#pragma once
// This run's legacy session, of the session-based records and embedded editions. It stays above
// the engine with its type, which carries the account record of the web messages and saves the
// embedded editions' shared files; the rest of the session's state is CommonGlobalStateData's.
// Per world, main thread only.
//
//   if (SessionState::sessionSet->IsNullOrEmpty()) ...
#include "appbase/state/SessionSet.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/PerWorld.h"

class SessionState {
 public:
  static inline Engine::PerWorld<SessionSet> sessionSet;
};
