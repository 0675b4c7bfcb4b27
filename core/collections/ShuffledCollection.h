#pragma once
// Hands out the values of a fixed set in random order, one per request, like dealing from a deck
// that is reshuffled when it runs out; the value handed out last never comes again at once, not
// even across a reshuffle. Not thread-safe.
//
// By default each collection seeds its own generator from the clock. Given a draw (for instance
// `SharedRandomDraw()`, the engine's shared generator that tests seed), it draws from that instead,
// and `Permute` / `Permutation()` give a plain shuffle of a whole list in one go:
//
//   Permute(order, SharedRandomDraw());   // same order as CommonExtension::Shuffle(order)
#include <algorithm>
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"

namespace Utils::Collections {

// The untyped face the script nodes draw through.
class IShuffledCollection {
 public:
  virtual ~IShuffledCollection() = default;
  virtual std::any NextValue() = 0;
  virtual void Reset() = 0;
};

class ShuffledIntCollection;

// A draw gives a value uniform in [0, n) for the n it is called with (n >= 1).
using ShuffleDraw = std::function<int(int)>;

// Draws from the engine's shared generator.
inline ShuffleDraw SharedRandomDraw() {
  return [](int n) { return ::Engine::Random::Range(0, n); };
}
// Draws from `random`, which must outlive the draw.
inline ShuffleDraw DrawFrom(::Engine::RandomGenerator& random) {
  return [&random](int n) { return random.Next(n); };
}

// Shuffles `list` in place: from the back, each position swaps with one drawn from those up to it.
template <typename T>
void Permute(std::vector<T>& list, const ShuffleDraw& draw) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    int k = draw(n);
    --n;
    std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
  }
}

namespace Internal {
// The platform's generator, seeded from the system's millisecond tick count.
inline ::Engine::RandomGenerator MakeTickSeededGenerator() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  return ::Engine::RandomGenerator(static_cast<int>(static_cast<uint32_t>(ms)));
}
}  // namespace Internal

// Without duplicates, equal values of the sequence are one value (the first kept). With duplicates
// every entry comes once per cycle, and the same position never twice in a row. An element equal
// to T{} cannot be the first value handed out (it counts as the last one before anything was).
template <typename T>
class ShuffledCollection : public IShuffledCollection {
 public:
  ShuffledCollection(std::vector<T> collection, bool allowDuplicates);
  // Draws from `draw` instead of a clock-seeded generator of its own.
  ShuffledCollection(std::vector<T> collection, bool allowDuplicates, ShuffleDraw draw);

  // The next value, typed.
  T Next();
  std::any NextValue() override { return std::any(Next()); }
  // Starts a new cycle at once; the value handed out last still cannot come first.
  void Reset() override;

  // The whole set in one shuffled order (every entry with duplicates, each value once without),
  // drawn like `Permute`; the dealing of `Next` is left as it was.
  std::vector<T> Permutation();

  static const std::type_info& ElementType() { return typeid(T); }

 private:
  std::vector<T> allElements_;
  bool allowDuplicates_;
  std::unique_ptr<ShuffledIntCollection> indexShuffle_;
  ::Engine::RandomGenerator randomSeed_;
  ShuffleDraw draw_;
  std::vector<T> currentElements_;
  T lastElement_{};
};

class ShuffledIntCollection final : public ShuffledCollection<int> {
 public:
  ShuffledIntCollection(std::vector<int> collection, bool allowDuplicates)
      : ShuffledCollection(std::move(collection), allowDuplicates) {}
  ShuffledIntCollection(std::vector<int> collection, bool allowDuplicates, ShuffleDraw draw)
      : ShuffledCollection(std::move(collection), allowDuplicates, std::move(draw)) {}
  // Without duplicates over [rangeMinimum, rangeMaximum); the one value when both are equal.
  ShuffledIntCollection(int rangeMinimum, int rangeMaximum)
      : ShuffledCollection(RangeOf(rangeMinimum, rangeMaximum), false) {}
  ShuffledIntCollection(int rangeMinimum, int rangeMaximum, ShuffleDraw draw)
      : ShuffledCollection(RangeOf(rangeMinimum, rangeMaximum), false, std::move(draw)) {}

 private:
  static std::vector<int> RangeOf(int rangeMinimum, int rangeMaximum) {
    if (rangeMaximum < rangeMinimum)
      throw ::Engine::ArgumentOutOfRangeException("rangeMinimum", std::to_string(rangeMinimum),
                                                  "The minimum value is greater than the maximum value.");
    if (rangeMaximum == rangeMinimum) return {rangeMaximum};
    std::vector<int> values;
    values.reserve(static_cast<size_t>(static_cast<int64_t>(rangeMaximum) - rangeMinimum));
    for (int64_t v = rangeMinimum; v < rangeMaximum; ++v) values.push_back(static_cast<int>(v));
    return values;
  }
};

class ShuffledFloatCollection final : public ShuffledCollection<float> {
 public:
  ShuffledFloatCollection(std::vector<float> collection, bool allowDuplicates)
      : ShuffledCollection(std::move(collection), allowDuplicates) {}
  ShuffledFloatCollection(std::vector<float> collection, bool allowDuplicates, ShuffleDraw draw)
      : ShuffledCollection(std::move(collection), allowDuplicates, std::move(draw)) {}
};

class ShuffledStringCollection final : public ShuffledCollection<std::string> {
 public:
  ShuffledStringCollection(std::vector<std::string> collection, bool allowDuplicates)
      : ShuffledCollection(std::move(collection), allowDuplicates) {}
  ShuffledStringCollection(std::vector<std::string> collection, bool allowDuplicates, ShuffleDraw draw)
      : ShuffledCollection(std::move(collection), allowDuplicates, std::move(draw)) {}
};

template <typename T>
ShuffledCollection<T>::ShuffledCollection(std::vector<T> collection, bool allowDuplicates)
    : ShuffledCollection(std::move(collection), allowDuplicates, ShuffleDraw{}) {}

template <typename T>
ShuffledCollection<T>::ShuffledCollection(std::vector<T> collection, bool allowDuplicates, ShuffleDraw draw)
    : allowDuplicates_(allowDuplicates),
      randomSeed_(Internal::MakeTickSeededGenerator()),
      draw_(std::move(draw)) {
  if (collection.empty()) throw ::Engine::ArgumentException("Collection is empty.", "collection");
  if (allowDuplicates) {
    allElements_ = std::move(collection);
    indexShuffle_ = std::make_unique<ShuffledIntCollection>(0, static_cast<int>(allElements_.size()), draw_);
  } else {
    for (auto& value : collection)
      if (std::find(allElements_.begin(), allElements_.end(), value) == allElements_.end())
        allElements_.push_back(std::move(value));
    currentElements_ = allElements_;
  }
}

template <typename T>
T ShuffledCollection<T>::Next() {
  if (allElements_.size() == 1) return allElements_.front();
  if (allowDuplicates_) return allElements_[static_cast<size_t>(indexShuffle_->Next())];
  if (currentElements_.empty()) currentElements_ = allElements_;
  int count = static_cast<int>(currentElements_.size());
  auto last = std::find(currentElements_.begin(), currentElements_.end(), lastElement_);
  int pick;
  auto below = [this](int n) { return draw_ ? draw_(n) : randomSeed_.Next(n); };
  if (last == currentElements_.end()) {
    pick = below(count);
  } else {
    int excluded = static_cast<int>(last - currentElements_.begin());
    pick = below(count - 1);
    if (pick >= excluded) ++pick;
  }
  lastElement_ = currentElements_[static_cast<size_t>(pick)];
  currentElements_.erase(currentElements_.begin() + pick);
  return lastElement_;
}

template <typename T>
void ShuffledCollection<T>::Reset() {
  if (allowDuplicates_) {
    indexShuffle_->Reset();
  } else {
    currentElements_ = allElements_;
  }
}

template <typename T>
std::vector<T> ShuffledCollection<T>::Permutation() {
  std::vector<T> order = allElements_;
  if (draw_) {
    Permute(order, draw_);
  } else {
    Permute(order, DrawFrom(randomSeed_));
  }
  return order;
}

}  // namespace Utils::Collections
