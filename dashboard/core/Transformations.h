#pragma once
// Live values derived from other live values: mapped, or following the value another one chooses.
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/LiveDataValueChangedEventHandler.h"
#include "dashboard/core/MutableLiveData.h"

namespace VazDashboard::Model::Data {

// Live values derived from others. A derived value stays subscribed to its source for as long as
// the source lives.
class Transformations {
 public:
  // Always holds f of the source's value; an unchanged mapped value notifies nobody.
  template <class S, class F, class T = typename S::ValueType>
  requires std::is_base_of_v<LiveData<T>, S>
  static auto Map(const std::shared_ptr<S>& source, F f)
      -> std::shared_ptr<LiveData<std::decay_t<std::invoke_result_t<F&, const T&>>>> {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    auto result = std::make_shared<MutableLiveData<U>>(f(source->Value()));
    source->ValueChanged().Subscribe(
        {result.get(), "Map",
         [result, f = std::move(f)](const T& value) mutable { result->SetValue(f(value)); }});
    return result;
  }

  // Follows the live value that g chooses for the source's current value.
  template <class S, class G, class T = typename S::ValueType>
  requires std::is_base_of_v<LiveData<T>, S>
  static auto SwitchMap(const std::shared_ptr<S>& source, G g)
      -> std::shared_ptr<LiveData<typename std::invoke_result_t<G&, const T&>::element_type::ValueType>> {
    using Inner = typename std::invoke_result_t<G&, const T&>::element_type;
    using U = typename Inner::ValueType;
    struct State {
      std::shared_ptr<Inner> inner;
      std::shared_ptr<MutableLiveData<U>> result;
    };
    auto state = std::make_shared<State>();
    state->inner = g(source->Value());
    state->result = std::make_shared<MutableLiveData<U>>(state->inner->Value());
    MutableLiveData<U>* result = state->result.get();
    // Weak: an inner value may outlive the source that holds the result.
    std::weak_ptr<MutableLiveData<U>> weakResult = state->result;
    LiveDataValueChangedEventHandler<U> forward(result, "SwitchMap.forward", [weakResult](const U& value) {
      if (auto r = weakResult.lock()) r->SetValue(value);
    });
    source->ValueChanged().Subscribe(
        {result, "SwitchMap", [state, g = std::move(g), forward](const T& value) mutable {
           state->inner->ValueChanged().Unsubscribe(forward);
           state->inner = g(value);
           state->result->SetValue(state->inner->Value());
           state->inner->ValueChanged().Subscribe(forward);
         }});
    state->inner->ValueChanged().Subscribe(forward);
    return state->result;
  }
};

}  // namespace VazDashboard::Model::Data
