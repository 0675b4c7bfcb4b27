#pragma once
// Scene objects in Values: a Value made here holds the object by weak handle, so it reads as Null (and
// equals Null) once the object is destroyed. T needs a registered type (platform/scene/SceneTypes.h).
#include <memory>

#include "platform/runtime/Value.h"
#include "platform/scene/Object.h"

namespace Engine {

namespace detail {
// What a handle Value keeps: the weak handle, and the object as its registered type.
struct ObjectHandleState {
  Ref<Object> ref;
  void* typed = nullptr;
};
inline void* DerefObjectHandle(const void* state) {
  auto* s = static_cast<const ObjectHandleState*>(state);
  return s->ref ? s->typed : nullptr;
}
}  // namespace detail

// Null for a null or destroyed object. The Value's type is T's.
template <class T>
Value ObjectValue(T* object) {
  if (!IsAlive(object)) return Value();
  auto state = std::make_shared<detail::ObjectHandleState>();
  state->ref = Ref<Object>(object);
  state->typed = object;
  return Value::Handle(std::move(state), &detail::DerefObjectHandle, TypeOf<T>());
}

template <class T>
Value ObjectValue(const Ref<T>& object) {
  return ObjectValue(object.Get());
}

// The object a Value holds when it is a T; null otherwise and once the object is destroyed.
template <class T>
T* ObjectOf(const Value& value) {
  const BoxedObject* o = value.AsObject();
  if (!o || o->deref != &detail::DerefObjectHandle) return nullptr;
  return dynamic_cast<T*>(static_cast<const detail::ObjectHandleState*>(o->ptr.get())->ref.Get());
}

}  // namespace Engine
