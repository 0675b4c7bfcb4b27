#include "core/collections/ShuffledCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Utils::Collections {
namespace {

constexpr int kDraws = 3000;

template <typename T, typename C>
std::vector<T> DrawMany(C& collection, int n) {
  std::vector<T> out;
  for (int i = 0; i < n; ++i) out.push_back(collection.Next());
  return out;
}

TEST(ShuffledCollectionTest, EachValueOncePerCycleAndNeverTwiceInARow) {
  ShuffledIntCollection collection({1, 2, 3, 2, 1}, false);
  auto draws = DrawMany<int>(collection, kDraws);
  for (size_t cycle = 0; cycle + 3 <= draws.size(); cycle += 3) {
    std::vector<int> one(draws.begin() + static_cast<long>(cycle),
                         draws.begin() + static_cast<long>(cycle + 3));
    std::sort(one.begin(), one.end());
    EXPECT_EQ(one, (std::vector<int>{1, 2, 3})) << "cycle at " << cycle;
  }
  for (size_t i = 1; i < draws.size(); ++i) ASSERT_NE(draws[i], draws[i - 1]) << i;
}

TEST(ShuffledCollectionTest, RangeConstructor) {
  ShuffledIntCollection range(0, 4);
  std::set<int> values;
  for (int trial = 0; trial < 200; ++trial) {
    ShuffledIntCollection fresh(0, 4);
    EXPECT_NE(fresh.Next(), 0);  // 0 counts as handed out last
  }
  for (int v : DrawMany<int>(range, 400)) values.insert(v);
  EXPECT_EQ(values, (std::set<int>{0, 1, 2, 3}));

  ShuffledIntCollection single(5, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(single.Next(), 5);

  try {
    ShuffledIntCollection bad(5, 2);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "rangeMinimum");
    EXPECT_NE(std::string(e.what()).find("The minimum value is greater than the maximum value."),
              std::string::npos);
  }
}

TEST(ShuffledCollectionTest, StringsWithAndWithoutDuplicates) {
  ShuffledStringCollection distinct({"a", "a", "b"}, false);
  auto draws = DrawMany<std::string>(distinct, 200);
  for (size_t i = 1; i < draws.size(); ++i) ASSERT_NE(draws[i], draws[i - 1]);

  ShuffledStringCollection dealt({"a", "a", "b"}, true);
  auto cycles = DrawMany<std::string>(dealt, kDraws);
  bool twiceInARow = false;
  for (size_t cycle = 0; cycle + 3 <= cycles.size(); cycle += 3) {
    std::map<std::string, int> counts;
    for (size_t i = cycle; i < cycle + 3; ++i) counts[cycles[i]]++;
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 2}, {"b", 1}}));
  }
  for (size_t i = 1; i < cycles.size(); ++i) twiceInARow |= cycles[i] == "a" && cycles[i - 1] == "a";
  EXPECT_TRUE(twiceInARow);
}

TEST(ShuffledCollectionTest, ResetStartsAFullCycleWithoutRepeatingTheLastValue) {
  for (int trial = 0; trial < 200; ++trial) {
    ShuffledIntCollection collection({1, 2, 3, 4}, false);
    collection.Next();
    collection.Next();
    int last = collection.Next();
    collection.Reset();
    std::vector<int> cycle = DrawMany<int>(collection, 4);
    EXPECT_NE(cycle.front(), last);
    std::sort(cycle.begin(), cycle.end());
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3, 4}));
  }
}

TEST(ShuffledCollectionTest, UntypedFaceAndSingleValue) {
  ShuffledFloatCollection single({2.5f, 2.5f}, false);
  IShuffledCollection& untyped = single;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(std::any_cast<float>(untyped.NextValue()), 2.5f);
  EXPECT_EQ(ShuffledFloatCollection::ElementType(), typeid(float));
  EXPECT_EQ(ShuffledStringCollection::ElementType(), typeid(std::string));
}

TEST(ShuffledCollectionTest, EmptySequenceIsRefused) {
  try {
    ShuffledStringCollection empty({}, true);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "collection");
    EXPECT_EQ(e.Message(), "Collection is empty.");
  }
}

// The own generator is the platform's, seeded from the millisecond tick count: the first value of
// a range is the pick after the excluded 0.
TEST(ShuffledCollectionTest, OwnGeneratorIsThePlatformsSeededFromTheTick) {
  auto tick = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  int checked = 0;
  for (int attempt = 0; attempt < 50 && checked < 5; ++attempt) {
    auto before = tick();
    ShuffledIntCollection range(0, 50);
    auto after = tick();
    if (before != after) continue;
    ::Engine::RandomGenerator expected(static_cast<int>(static_cast<uint32_t>(before)));
    int first = expected.Next(49) + 1;
    EXPECT_EQ(range.Next(), first);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A draw that plays back fixed picks and records the ranges it was asked for.
struct ScriptedDraw {
  explicit ScriptedDraw(std::vector<int> fixedPicks) : picks(std::move(fixedPicks)) {}
  std::vector<int> picks;
  std::vector<int> asked;
  size_t at = 0;
  ShuffleDraw Draw() {
    return [this](int n) {
      asked.push_back(n);
      return picks[at++ % picks.size()];
    };
  }
};

TEST(ShuffledCollectionTest, DealsFromAnOutsideDraw) {
  // Without duplicates: the draw picks among the values left, the last one handed out skipped.
  ScriptedDraw script({0});
  ShuffledIntCollection dealt({1, 2, 3}, false, script.Draw());
  EXPECT_EQ(DrawMany<int>(dealt, 6), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(script.asked, (std::vector<int>{3, 2, 1, 2, 2, 1}));

  // With duplicates the positions are dealt from the same draw.
  ScriptedDraw positions({1, 0, 0});
  ShuffledStringCollection strings({"a", "b", "a"}, true, positions.Draw());
  EXPECT_EQ(DrawMany<std::string>(strings, 3), (std::vector<std::string>{"a", "a", "b"}));
  EXPECT_EQ(positions.asked, (std::vector<int>{2, 2, 1}));
}

TEST(ShuffledCollectionTest, PermuteOnTheSharedGeneratorRepeatsForTheSameSeed) {
  std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> first = values, second = values;
  ::Engine::Random::InitState(42);
  Permute(first, SharedRandomDraw());
  ::Engine::Random::InitState(42);
  Permute(second, SharedRandomDraw());
  EXPECT_EQ(first, second);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, values);

  // A generator of its own with the same seed draws the same values.
  ::Engine::RandomGenerator own(7);
  ::Engine::RandomGenerator same(7);
  std::vector<int> a = values, b = values;
  Permute(a, DrawFrom(own));
  Permute(b, [&](int n) { return same.Next(n); });
  EXPECT_EQ(a, b);

  // From the back, each position swaps with the drawn one.
  std::vector<char> letters{'a', 'b', 'c', 'd'};
  ScriptedDraw script({0, 1, 0});
  Permute(letters, script.Draw());
  EXPECT_EQ(script.asked, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(letters, (std::vector<char>{'c', 'd', 'b', 'a'}));

  std::vector<int> none, one{9};
  Permute(none, script.Draw());
  Permute(one, script.Draw());
  EXPECT_EQ(one, (std::vector<int>{9}));
  EXPECT_EQ(script.asked.size(), 3u);
}

TEST(ShuffledCollectionTest, PermutationIsTheWholeSetAndLeavesTheDealAlone) {
  ShuffledIntCollection distinct({3, 1, 3, 2}, false, SharedRandomDraw());
  ::Engine::Random::InitState(5);
  auto order = distinct.Permutation();
  std::vector<int> expected{3, 1, 2};
  ::Engine::Random::InitState(5);
  Permute(expected, SharedRandomDraw());
  EXPECT_EQ(order, expected);

  int first = distinct.Next();
  distinct.Permutation();
  std::vector<int> cycle{first, distinct.Next(), distinct.Next()};
  std::sort(cycle.begin(), cycle.end());
  EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3}));

  ShuffledStringCollection dealt({"a", "a", "b"}, true);
  auto all = dealt.Permutation();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"a", "a", "b"}));
}

}  // namespace
}  // namespace Utils::Collections
