#pragma once
// The change and click events of UI controls: listeners added in code, removed one by one (by
// the id AddListener gave) or all at once. Events are values: copying one copies its listeners,
// which the app's silent setters use to swap a control's event out and back.
//
// Bindings made with a template are persistent listeners: a target component, the call made on
// it and an argument. They run before the code's listeners, are skipped while their target is
// destroyed and survive RemoveAllListeners. A control copied by instantiation drops the code's
// listeners (they were added for the original) and points its persistent ones at the copy's
// counterparts of their targets (a target outside the copied tree stays).
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Signal.h"

namespace Engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) { return signal_.Connect(std::move(listener)); }
  void RemoveListener(int id) { signal_.Disconnect(id); }
  // The code's listeners; persistent ones stay.
  void RemoveAllListeners() { signal_.Clear(); }
  // Replaces every listener added in code with this one.
  int SetListener(Listener listener) {
    signal_.Clear();
    return signal_.Connect(std::move(listener));
  }
  void Invoke(Args... args) {
    // A copy: a call may change the bindings.
    auto calls = persistent_;
    for (auto& call : calls)
      if (Component* target = call.target.Get()) call.call(*target, call.argument);
    signal_.Invoke(args...);
  }
  // The code's listeners.
  int GetListenerCount() const { return static_cast<int>(signal_.size()); }

  // A binding as a template makes it: `call` runs on `target` with `argument`.
  template <class C>
  void AddPersistentListener(C* target, std::string methodName, std::function<void(C&, const std::any&)> call,
                             std::any argument = {}) {
    if (!target) throw ArgumentNullException("target");
    persistent_.push_back(
        {Ref<Component>(target), std::move(methodName),
         [call = std::move(call)](Component& c, const std::any& a) { call(static_cast<C&>(c), a); },
         std::move(argument)});
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  // nullptr while the target is destroyed; ArgumentOutOfRangeException outside the bindings.
  Component* GetPersistentTarget(int index) const { return At(index).target.Get(); }
  const std::string& GetPersistentMethodName(int index) const { return At(index).methodName; }
  const std::any& GetPersistentArgument(int index) const { return At(index).argument; }

  // For a control's OnCloned: a copy drops the code's listeners (the persistent calls' targets
  // are Refs, which the copy points into itself).
  void OnCloned(const CloneMap&) { signal_.Clear(); }

 private:
  struct PersistentCall {
    Ref<Component> target;
    std::string methodName;
    std::function<void(Component&, const std::any&)> call;
    std::any argument;
  };
  const PersistentCall& At(int index) const {
    if (index < 0 || index >= GetPersistentEventCount())
      throw ArgumentOutOfRangeException("index", std::to_string(index));
    return persistent_[static_cast<std::size_t>(index)];
  }

  std::vector<PersistentCall> persistent_;
  Signal<Args...> signal_;
};

}  // namespace Engine
