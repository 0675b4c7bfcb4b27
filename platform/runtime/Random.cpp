#include "platform/runtime/Random.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <random>
#include <string>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

RandomGenerator::RandomGenerator() {
  std::random_device device;
  InitState(static_cast<int>(device()));
}

void RandomGenerator::InitState(int seed) {
  // Each word from the one before, so no seed (zero included) gives the all-zero state.
  uint32_t s = static_cast<uint32_t>(seed);
  for (uint32_t& word : state_) {
    word = s;
    s = s * 1812433253u + 1u;
  }
  if (!(state_[0] | state_[1] | state_[2] | state_[3])) state_[3] = 1;
}

uint32_t RandomGenerator::NextUInt32() {
  uint32_t t = state_[0] ^ (state_[0] << 11);
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
  return state_[3];
}

uint64_t RandomGenerator::Below(uint64_t n) {
  // Rejection on 32 or 64 bits: the accepted span is a whole multiple of n.
  if (n <= 0xFFFFFFFFu) {
    uint32_t limit = static_cast<uint32_t>(0xFFFFFFFFu - (0xFFFFFFFFull + 1) % n);
    uint32_t x;
    do x = NextUInt32();
    while (x > limit);
    return x % n;
  }
  uint64_t limit = std::numeric_limits<uint64_t>::max() - (std::numeric_limits<uint64_t>::max() % n + 1) % n;
  uint64_t x;
  do x = (static_cast<uint64_t>(NextUInt32()) << 32) | NextUInt32();
  while (x > limit);
  return x % n;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  if (minInclusive < maxExclusive) {
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
  }
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
  return static_cast<int>(static_cast<int64_t>(maxExclusive) + 1 + static_cast<int64_t>(Below(span)));
}

float RandomGenerator::Value() {
  return static_cast<float>(Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float RandomGenerator::Range(float a, float b) {
  float v = a + (b - a) * Value();
  // Rounding must not step outside the closed range.
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

int RandomGenerator::Next() { return static_cast<int>(Below(std::numeric_limits<int>::max())); }

int RandomGenerator::Next(int maxExclusive) {
  if (maxExclusive < 0)
    throw ArgumentOutOfRangeException("maxValue", std::to_string(maxExclusive),
                                      "'maxValue' must be greater than zero.");
  return maxExclusive == 0 ? 0 : static_cast<int>(Below(static_cast<uint64_t>(maxExclusive)));
}

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive)
    throw ArgumentOutOfRangeException("minValue", std::to_string(minInclusive),
                                      "'minValue' cannot be greater than maxValue.");
  return Range(minInclusive, maxExclusive);
}

double RandomGenerator::NextDouble() {
  uint64_t bits = (static_cast<uint64_t>(NextUInt32()) << 21) ^ (NextUInt32() >> 11);
  return static_cast<double>(bits & ((uint64_t{1} << 53) - 1)) / static_cast<double>(uint64_t{1} << 53);
}

void RandomGenerator::NextBytes(std::span<uint8_t> out) {
  for (uint8_t& b : out) b = static_cast<uint8_t>(NextUInt32() >> 24);
}

namespace {

// The engine's shared generator: a fresh random seed in each world; any thread may draw from it.
struct SharedGenerator {
  std::mutex mutex;
  RandomGenerator generator;
};

PerWorld<SharedGenerator>& Shared() {
  static auto* shared = new PerWorld<SharedGenerator>();  // never destroyed: pool threads may draw at exit
  return *shared;
}

template <class F>
auto WithShared(F&& f) {
  auto shared = Shared().Share();
  std::lock_guard lock(shared->mutex);
  return f(shared->generator);
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  return WithShared([&](RandomGenerator& g) { return g.Range(minInclusive, maxExclusive); });
}

float Random::Range(float a, float b) {
  return WithShared([&](RandomGenerator& g) { return g.Range(a, b); });
}

float Random::Value() {
  return WithShared([](RandomGenerator& g) { return g.Value(); });
}

void Random::InitState(int seed) {
  WithShared([&](RandomGenerator& g) { g.InitState(seed); });
}

}  // namespace Engine
