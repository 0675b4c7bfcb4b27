#pragma once
// The world reset tests' fixture: each case changes one piece of state, resets the world and checks
// it fresh.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace WorldReset {

struct Case {
  const char* name;
  std::function<void()> change;
  std::function<bool()> fresh;  // as a new run finds it
};

class WorldResetTest : public Engine::TestWorld {
 protected:
  void ExpectEachFreshAfterAReset(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      ASSERT_TRUE(c.fresh()) << c.name << " is not fresh in a new world";
      c.change();
      ASSERT_FALSE(c.fresh()) << c.name << " did not change";
      Engine::Runtime::Reset();
      EXPECT_TRUE(c.fresh()) << c.name << " outlived the world";
    }
  }
  Peers::TestInstall install;  // the application's folders, which outlive worlds
};

}  // namespace WorldReset
