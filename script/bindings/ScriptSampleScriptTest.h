#pragma once
// The fixture of the sample script test: a test world with each node family the app loads
// registered, and the sample script made in code.
#include <string>
#include <vector>

#include "platform/scene/WorldTest.h"

namespace VeskScript {

class ScriptSampleScriptTest : public Engine::TestWorld {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The numbers the record actions of the sample script have logged, in order.
  static std::vector<int> Recorded();
  // Start: the current language, its CRC-32, a broadcast on the sample channel. The channel's
  // event records 1, the message "Ring" records 2 and the actor event "Open" to "this" records 3.
  static std::string SampleScriptText();
};

}  // namespace VeskScript
