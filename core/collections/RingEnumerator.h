#pragma once
// The enumeration protocol shared by the ring-shaped collections (circular buffers, priority queue):
// an enumerator that fails once its collection changes, and a range-for adaptor over it.
#include <iterator>
#include <optional>

#include "platform/runtime/Errors.h"

namespace Utils::Collections {

// Walks a collection oldest (or first-leaving) element first. The collection must give
// `EnumerationVersion()`, `Count()` and `ElementAt(i)` (friend access is enough).
template <typename Container, typename T>
class RingEnumerator {
 public:
  explicit RingEnumerator(const Container& container)
      : container_(&container), version_(container.EnumerationVersion()) {}

  // Fails with "The enumeration has been modified." when the collection changed structurally.
  bool MoveNext() {
    CheckVersion();
    if (index_ == kEnded) return false;
    ++index_;
    if (index_ < container_->Count()) {
      current_ = container_->ElementAt(index_);
      return true;
    }
    index_ = kEnded;
    current_ = T{};
    return false;
  }

  const T& Current() const {
    if (index_ == kNotStarted)
      throw ::Engine::InvalidOperationException("The enumeration has not yet started.");
    if (index_ == kEnded) throw ::Engine::InvalidOperationException("The enumeration has ended.");
    return current_;
  }

  void Reset() {
    CheckVersion();
    index_ = kNotStarted;
    current_ = T{};
  }

  void Dispose() {
    index_ = kEnded;
    current_ = T{};
  }

 private:
  static constexpr int kNotStarted = -1;
  static constexpr int kEnded = -2;

  void CheckVersion() const {
    if (version_ != container_->EnumerationVersion())
      throw ::Engine::InvalidOperationException("The enumeration has been modified.");
  }

  const Container* container_;
  int index_ = kNotStarted;
  int version_;
  T current_{};
};

// Lets range-for drive an enumerator: `for (auto& x : buffer)` fails as MoveNext does.
template <typename Enumerator>
class EnumeratorIterator {
 public:
  using difference_type = std::ptrdiff_t;
  using value_type = std::remove_cvref_t<decltype(std::declval<Enumerator&>().Current())>;

  explicit EnumeratorIterator(Enumerator enumerator) : enumerator_(enumerator) {
    done_ = !enumerator_->MoveNext();
  }
  const value_type& operator*() const { return enumerator_->Current(); }
  EnumeratorIterator& operator++() {
    done_ = !enumerator_->MoveNext();
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return done_; }

 private:
  std::optional<Enumerator> enumerator_;
  bool done_ = true;
};

}  // namespace Utils::Collections
