/*
 * Checks that the activities' shuffles give the same order as CommonExtension's for the same seed,
 * in place and as a copy.
 */
#include "activities/common/Shuffles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Random.h"

namespace Activities {
namespace {

// Seeded orders stay what they were when activities shuffled through CommonExtension.
TEST(ShufflesTest, SameOrderAsTheEngineShuffleForTheSameSeed) {
  for (int seed : {0, 1, 17, 12345}) {
    for (size_t size : {0u, 1u, 2u, 5u, 12u}) {
      std::vector<int> ours, engine;
      for (size_t i = 0; i < size; ++i) ours.push_back(static_cast<int>(i));
      engine = ours;
      Engine::Random::InitState(seed);
      Shuffle(ours);
      // One more draw after the shuffle shows how far the generator moved: equal numbers below
      // mean that later random choices match too, even for sizes 0 and 1.
      int afterOurs = Engine::Random::Range(0, 1000);
      Engine::Random::InitState(seed);
      CommonExtension::Shuffle(engine);
      EXPECT_EQ(ours, engine) << "seed " << seed << " size " << size;
      EXPECT_EQ(afterOurs, Engine::Random::Range(0, 1000)) << "seed " << seed << " size " << size;
    }
  }

  std::vector<std::string> words{"cat", "hat", "mat", "bat"};
  Engine::Random::InitState(9);
  auto copy = Shuffled(words);
  Engine::Random::InitState(9);
  EXPECT_EQ(copy, CommonExtension::GetShuffledList(words));
  // Shuffled takes its list by value, so the caller's list keeps its order.
  EXPECT_EQ(words, (std::vector<std::string>{"cat", "hat", "mat", "bat"}));
}

}  // namespace
}  // namespace Activities
