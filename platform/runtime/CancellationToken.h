#pragma once
// Cooperative cancellation, as .NET's CancellationTokenSource and CancellationToken.
//
//   Engine::CancellationTokenSource cts;
//   auto reg = cts.Token().Register([] { ... });   // unregistered when `reg` goes away
//   cts.Cancel();                                   // runs the callbacks, newest first, on this thread
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

namespace detail {
struct CancelState;
}

// Keeps a callback registered; Dispose (or destruction) removes it, waiting for it to finish when
// it is running on another thread at that moment.
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration();
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;

  void Dispose();
  // Leaves the callback registered for the life of the source.
  void Release() { state_.reset(); }

 private:
  friend class CancellationToken;
  CancellationRegistration(std::shared_ptr<detail::CancelState> state, uint64_t id)
      : state_(std::move(state)), id_(id) {}
  std::shared_ptr<detail::CancelState> state_;
  uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // The token that is never canceled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  // OperationCanceledException("The operation was canceled.") once canceled.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` on cancellation, or at once on this thread when already canceled. A callback
  // that throws is logged; the others still run.
  CancellationRegistration Register(std::function<void()> callback) const;

  bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // Canceled after `delay` of real time.
  explicit CancellationTokenSource(std::chrono::milliseconds delay);
  ~CancellationTokenSource();
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;
  // Idempotent: callbacks run once, on the first call.
  void Cancel();
  // Cancels after `delay` of real time (replacing an earlier pending CancelAfter).
  void CancelAfter(std::chrono::milliseconds delay);

  // A source canceled when any of the given tokens is (or by its own Cancel).
  static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(
      std::initializer_list<CancellationToken> tokens);

 private:
  std::shared_ptr<detail::CancelState> state_;
  std::vector<CancellationRegistration> links_;
};

}  // namespace Engine
