#pragma once
// The engine's random numbers: a seedable generator with the engine's two ranges and .NET's
// System.Random calls, and one shared generator behind the static Random calls.
//
//   Engine::Random::Range(0, 3)        -> 0, 1 or 2 (the top is excluded)
//   Engine::Random::Range(0.5f, 2.0f)  -> any value from 0.5 to 2.0, both included
//   Engine::Random::Value()            -> [0, 1], both included
#include <cstdint>
#include <span>

namespace Engine {

// Xorshift128. Not for secrets: use Guid::NewGuid or OpenSSL for those.
class RandomGenerator {
 public:
  // Seeded from the system's entropy.
  RandomGenerator();
  explicit RandomGenerator(int seed) { InitState(seed); }

  void InitState(int seed);
  uint32_t NextUInt32();

  // [minInclusive, maxExclusive); equal bounds give that value; with min > max the result lies in
  // (max, min].
  int Range(int minInclusive, int maxExclusive);
  // [a, b] with both ends included (either order).
  float Range(float a, float b);
  // [0, 1] with both ends included.
  float Value();

  // .NET System.Random: [0, int max); [0, max) (ArgumentOutOfRangeException when max < 0);
  // [min, max) (ArgumentOutOfRangeException when min > max); a double in [0, 1).
  int Next();
  int Next(int maxExclusive);
  int Next(int minInclusive, int maxExclusive);
  double NextDouble();
  void NextBytes(std::span<uint8_t> out);

 private:
  // Uniform in [0, n), n > 0, without modulo bias.
  uint64_t Below(uint64_t n);
  uint32_t state_[4] = {};
};

// The shared generator (thread-safe). Its seed is unset (system entropy) until InitState.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float a, float b);
  static float Value();
  static void InitState(int seed);
};

}  // namespace Engine
