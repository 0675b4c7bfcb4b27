#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/runtime/Errors.h"

using Engine::RandomGenerator;

TEST(RandomTest, SameSeedSameSequence) {
  RandomGenerator a(12345), b(12345), c(54321);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.NextUInt32();
    ASSERT_EQ(x, b.NextUInt32());
    differs |= x != c.NextUInt32();
  }
  EXPECT_TRUE(differs);
  RandomGenerator zero(0);
  EXPECT_NE(zero.NextUInt32() | zero.NextUInt32(), 0u);
  a.InitState(7);
  b.InitState(7);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(RandomTest, IntRangeExcludesTheTop) {
  RandomGenerator r(1);
  std::map<int, int> counts;
  for (int i = 0; i < 30000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++counts[v];
  }
  for (int v = 0; v < 3; ++v) EXPECT_GT(counts[v], 9000) << v;  // roughly uniform
  EXPECT_EQ(r.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    int v = r.Range(10, 5);  // reversed: (5, 10]
    ASSERT_GT(v, 5);
    ASSERT_LE(v, 10);
    int w = r.Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(w, INT32_MAX);
  }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  RandomGenerator r(2);
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float f = r.Range(0.5f, 2.0f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 2.0f);
    float g = r.Range(3.0f, -1.0f);
    ASSERT_GE(g, -1.0f);
    ASSERT_LE(g, 3.0f);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SystemRandomCalls) {
  RandomGenerator r(3);
  for (int i = 0; i < 10000; ++i) {
    int a = r.Next(10);
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 10);
    int b = r.Next(-3, 3);
    ASSERT_GE(b, -3);
    ASSERT_LT(b, 3);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    ASSERT_GE(r.Next(), 0);
  }
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(4, 4), 4);
  EXPECT_THROW(r.Next(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(r.Next(5, 4), Engine::ArgumentOutOfRangeException);
  std::vector<uint8_t> bytes(64);
  r.NextBytes(bytes);
  EXPECT_NE(std::count(bytes.begin(), bytes.end(), 0), 64);
}

TEST(RandomTest, SharedGeneratorIsSeedable) {
  Engine::Random::InitState(99);
  int a = Engine::Random::Range(0, 1 << 30);
  float f = Engine::Random::Value();
  Engine::Random::InitState(99);
  EXPECT_EQ(Engine::Random::Range(0, 1 << 30), a);
  EXPECT_EQ(Engine::Random::Value(), f);
  float v = Engine::Random::Range(-1.0f, 1.0f);
  EXPECT_GE(v, -1.0f);
  EXPECT_LE(v, 1.0f);
}
