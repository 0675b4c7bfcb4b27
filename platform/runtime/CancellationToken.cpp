#include "platform/runtime/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/runtime/Errors.h"
#include "platform/runtime/LoggedCall.h"
#include "platform/runtime/TimerQueue.h"

namespace Engine {

namespace detail {

struct CancelState {
  std::mutex mutex;
  std::condition_variable done;
  std::atomic<bool> canceled{false};
  std::map<uint64_t, std::function<void()>> callbacks;
  uint64_t nextId = 1;
  uint64_t running = 0;
  std::thread::id runningThread;
  uint64_t timerId = 0;
};

namespace {

void RunCallback(const std::function<void()>& callback) { RunLogged("Cancellation callback", callback); }

void CancelNow(CancelState& s) {
  std::unique_lock lock(s.mutex);
  if (s.canceled.exchange(true)) return;
  // Newest first, one at a time, so a callback may dispose of another registration.
  while (!s.callbacks.empty()) {
    auto last = std::prev(s.callbacks.end());
    uint64_t id = last->first;
    std::function<void()> callback = std::move(last->second);
    s.callbacks.erase(last);
    s.running = id;
    s.runningThread = std::this_thread::get_id();
    lock.unlock();
    RunCallback(callback);
    lock.lock();
    s.running = 0;
    s.done.notify_all();
  }
}

}  // namespace
}  // namespace detail

using detail::CancelState;

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
    id_ = other.id_;
  }
  return *this;
}

CancellationRegistration::~CancellationRegistration() { Dispose(); }

void CancellationRegistration::Dispose() {
  if (!state_) return;
  auto state = std::move(state_);
  std::unique_lock lock(state->mutex);
  if (state->callbacks.erase(id_)) return;
  if (state->running == id_ && state->runningThread != std::this_thread::get_id())
    state->done.wait(lock, [&] { return state->running != id_; });
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->canceled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->canceled.load()) {
      uint64_t id = state_->nextId++;
      state_->callbacks.emplace(id, std::move(callback));
      return CancellationRegistration(state_, id);
    }
  }
  detail::RunCallback(callback);
  return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancelState>()) {}

CancellationTokenSource::CancellationTokenSource(std::chrono::milliseconds delay)
    : CancellationTokenSource() {
  CancelAfter(delay);
}

CancellationTokenSource::~CancellationTokenSource() {
  uint64_t timer;
  {
    std::lock_guard lock(state_->mutex);
    timer = state_->timerId;
  }
  if (timer) TimerQueue::Shared().Cancel(timer);
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->canceled.load(); }

void CancellationTokenSource::Cancel() { detail::CancelNow(*state_); }

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
  std::weak_ptr<CancelState> weak = state_;
  uint64_t previous;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->canceled.load()) return;
    previous = state_->timerId;
  }
  if (previous) TimerQueue::Shared().Cancel(previous);
  uint64_t id = TimerQueue::Shared().Schedule(delay, [weak] {
    if (auto s = weak.lock()) detail::CancelNow(*s);
  });
  std::lock_guard lock(state_->mutex);
  state_->timerId = id;
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
  auto source = std::make_unique<CancellationTokenSource>();
  std::weak_ptr<CancelState> weak = source->state_;
  for (const auto& token : tokens) {
    auto reg = token.Register([weak] {
      if (auto s = weak.lock()) detail::CancelNow(*s);
    });
    source->links_.push_back(std::move(reg));
  }
  return source;
}

}  // namespace Engine
