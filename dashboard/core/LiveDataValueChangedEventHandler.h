#pragma once
// A subscriber to a live value's changes, and the test of whether a new value is a change at all.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace VazDashboard::Model::Data {

// The change test of live values: floats treat NaN as equal to NaN (and 0 as -0); shared pointers
// compare by identity; every other type by its own equality.
template <class T>
bool LiveDataEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>)
    return a == b || (std::isnan(a) && std::isnan(b));
  else
    return a == b;
}

// A subscriber: the operation it calls and the object it calls it on. Two handlers are equal when
// both match, so a newly made handler for the same method and target unsubscribes the first.
template <class T>
class LiveDataValueChangedEventHandler {
 public:
  // The empty handler (called by nobody).
  LiveDataValueChangedEventHandler() = default;
  template <class C>
  LiveDataValueChangedEventHandler(C* target, void (C::*method)(T))
      : target_(target), operation_(MethodKey(method)) {
    Bind(target, method);
  }
  template <class C>
  LiveDataValueChangedEventHandler(C* target, void (C::*method)(const T&))
      : target_(target), operation_(MethodKey(method)) {
    Bind(target, method);
  }
  // A callable, named by the target it acts on and a name of the operation.
  LiveDataValueChangedEventHandler(const void* target, std::string operation,
                                   std::function<void(const T&)> call)
      : call_(std::move(call)), target_(target), operation_(std::move(operation)) {}

  bool IsEmpty() const { return !thunk_ && !call_; }
  void operator()(const T& value) const {
    if (thunk_)
      thunk_(*this, value);
    else
      call_(value);
  }
  bool operator==(const LiveDataValueChangedEventHandler& other) const {
    return target_ == other.target_ && operation_ == other.operation_ && IsEmpty() == other.IsEmpty();
  }

 private:
  template <class M>
  static std::string MethodKey(M method) {
    std::string key(sizeof(M) + 1, '\0');
    key[0] = 'm';
    std::memcpy(key.data() + 1, &method, sizeof(M));
    return key;
  }
  // A member function is called through one plain function, without a std::function between.
  template <class C, class M>
  void Bind(C* target, M method) {
    static_assert(sizeof(M) <= sizeof(method_) && std::is_trivially_copyable_v<M>);
    object_ = target;
    std::memcpy(method_, &method, sizeof(M));
    thunk_ = [](const LiveDataValueChangedEventHandler& h, const T& value) {
      M m;
      std::memcpy(&m, h.method_, sizeof(M));
      (static_cast<C*>(h.object_)->*m)(value);
    };
  }

  // What a call reads comes first, on one cache line.
  void (*thunk_)(const LiveDataValueChangedEventHandler&, const T&) = nullptr;
  void* object_ = nullptr;
  alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
  std::function<void(const T&)> call_;
  const void* target_ = nullptr;
  std::string operation_;
};

}  // namespace VazDashboard::Model::Data
