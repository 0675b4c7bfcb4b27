#pragma once
// Whether this is an embedded build: a build switch that nothing in the app turns on (tests and a
// build that wants it set the flag). Kept per world.
#include "platform/runtime/PerWorld.h"

namespace Common {

class EmbeddedChecker {
 public:
  static inline Engine::PerWorld<bool> isEmbeded{false};
  static bool IsEmbeded() { return *isEmbeded; }
  static void Init() {}
};

}  // namespace Common
