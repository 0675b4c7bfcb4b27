#pragma once
// A part's handle on its manager through the narrow interface the manager implements for its
// parts (`class Manager : public ActivityManager<Manager>, public SomeHost`): the manager hands
// itself to each part it builds or finds, and the handle reads as empty once the manager is
// destroyed, as an `Engine::Ref` does.
//
//   number->host = this;                // in the manager
//   if (auto* m = host.Get()) m->PlayEffectSound(...);  // in the part
#include <type_traits>

#include "platform/scene/GameObject.h"

namespace Activities {

template <class Host>
class PartHost {
 public:
  PartHost() = default;
  PartHost(std::nullptr_t) {}
  template <class Manager>
  requires std::is_convertible_v<Manager*, Host*> && std::is_convertible_v<Manager*, Engine::Component*>
  PartHost(Manager* manager) : host_(manager), alive_(manager) {}

  // The manager, or nullptr when none was handed or it is destroyed.
  Host* Get() const { return alive_ ? host_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Host* host_ = nullptr;
  Engine::Ref<Engine::Component> alive_;
};

}  // namespace Activities
