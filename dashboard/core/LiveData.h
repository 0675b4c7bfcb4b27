#pragma once
// Live values: a value that its owner sets or posts and that calls its subscribers, in
// subscription order on the main thread, whenever it changes. A set of a value equal to the
// current one does nothing; a post from another thread is applied on the main thread in a later
// frame. Live values are held by std::shared_ptr; a queued post holds its live value weakly, so a
// post that arrives after the last holder let go does nothing.
//
//   auto week = std::make_shared<MutableLiveData<int>>(0);
//   week->ValueChanged().Subscribe({this, &WeekPage::OnWeekChanged});
//   week->PostValue(3);  // from any thread
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "dashboard/core/LiveDataValueChangedEventHandler.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Model::Data {

// The subscription side of a live value.
template <class T>
class ILiveData {
 public:
  using Handler = LiveDataValueChangedEventHandler<T>;
  virtual ~ILiveData() = default;

  // The `ValueChanged` event: subscribe (append) and unsubscribe (remove the first equal entry).
  class Event {
   public:
    explicit Event(ILiveData& owner) : owner_(owner) {}
    void Subscribe(const Handler& handler) { owner_.AddValueChanged(handler); }
    void Unsubscribe(const Handler& handler) { owner_.RemoveValueChanged(handler); }

   private:
    ILiveData& owner_;
  };
  Event ValueChanged() { return Event(*this); }

  virtual void AddValueChanged(const Handler& handler) = 0;
  virtual void RemoveValueChanged(const Handler& handler) = 0;
};

template <class T>
class LiveData : public ILiveData<T>, public std::enable_shared_from_this<LiveData<T>> {
 public:
  using Handler = LiveDataValueChangedEventHandler<T>;
  using ValueType = T;

  explicit LiveData(T value) : value_(std::move(value)) {}

  // Subscribing does not deliver the current value; the first call comes with the next change.
  void AddValueChanged(const Handler& handler) override {
    subscribed.push_back(std::make_shared<const Handler>(handler));
    ++version_;
  }
  void RemoveValueChanged(const Handler& handler) override {
    for (auto it = subscribed.begin(); it != subscribed.end(); ++it)
      if (**it == handler) {
        // A handler that drops itself while it runs is kept until the walk is over.
        if (walking_ > 0) retired_.push_back(std::move(*it));
        subscribed.erase(it);
        ++version_;
        return;
      }
  }

  // The current value (readable from any thread).
  T Value() const {
    std::lock_guard lock(valueMutex_);
    return value_;
  }

 protected:
  // On the calling thread: an equal value changes nothing; otherwise store it and notify.
  void InternalSetValue(const T& value) {
    {
      std::lock_guard lock(valueMutex_);
      if (LiveDataEquals(value, value_)) return;
      value_ = value;
      stores_.fetch_add(1, std::memory_order_release);
    }
    NotifyDataChanged();
  }

  // From any thread: nothing when the value equals what the live value will hold once every
  // earlier post is applied; otherwise a set through the main-thread scheduler (at once on the
  // main thread, queued elsewhere).
  void InternalPostValue(const T& value) {
    {
      std::lock_guard lock(valueMutex_);
      const T& expected = pendingPosts_ > 0 ? *latestPost_ : value_;
      if (LiveDataEquals(value, expected)) return;
      latestPost_ = value;
      ++pendingPosts_;
    }
    if (Threading::MainThreadScheduler::IsOnMainThread()) {
      ApplyPost(value);
      return;
    }
    std::weak_ptr<LiveData> weak = this->weak_from_this();
    if (weak.expired()) {
      std::lock_guard lock(valueMutex_);
      if (--pendingPosts_ == 0) latestPost_.reset();
      throw Engine::InvalidOperationException(
          "A live value posted from another thread must be held by a shared_ptr.");
    }
    Threading::MainThreadScheduler::EngineSynchronizationContext()->Post([weak, value] {
      if (auto self = weak.lock()) self->ApplyPost(value);
    });
  }

 private:
  // The post leaves the waiting count as its value is stored, both under one lock.
  void ApplyPost(const T& value) {
    {
      std::lock_guard lock(valueMutex_);
      if (--pendingPosts_ == 0) latestPost_.reset();
      if (LiveDataEquals(value, value_)) return;
      value_ = value;
      stores_.fetch_add(1, std::memory_order_release);
    }
    NotifyDataChanged();
  }

  // Calls every subscriber with the value, read again for each; a handler's error is logged and
  // the walk goes on. A change of the list during the walk ends it with an invalid-operation error.
  // The value is read again only when a store happened since the last read.
  void NotifyDataChanged() {
    const unsigned version = version_;
    struct Walk {
      LiveData& data;
      explicit Walk(LiveData& d) : data(d) { ++data.walking_; }
      ~Walk() {
        if (--data.walking_ == 0) data.retired_.clear();
      }
    } walk(*this);
    unsigned seen = stores_.load(std::memory_order_acquire);
    T current = Value();
    for (size_t i = 0; i < subscribed.size(); ++i) {
      const Handler& handler = *subscribed[i];
      if (handler.IsEmpty()) continue;
      if (const unsigned now = stores_.load(std::memory_order_acquire); now != seen) {
        seen = now;
        current = Value();
      }
      try {
        handler(current);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
      if (version_ != version)
        throw Engine::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
    }
  }

  std::vector<std::shared_ptr<const Handler>> subscribed;
  unsigned version_ = 0;
  // Walks under way (a handler may set the value again) and the handlers dropped meanwhile.
  int walking_ = 0;
  std::vector<std::shared_ptr<const Handler>> retired_;
  // Counts the stores of the value.
  std::atomic<unsigned> stores_{0};
  mutable std::mutex valueMutex_;
  T value_;
  // The value of the latest post still waiting, while any is.
  std::optional<T> latestPost_;
  int pendingPosts_ = 0;
};

}  // namespace VazDashboard::Model::Data
