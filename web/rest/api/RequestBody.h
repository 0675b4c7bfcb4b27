#pragma once
// The body of a REST request before it is serialised: none, or a registered value (a record with
// its fields listed for reflection, a list, a text...) that the manager writes as JSON. It only
// refers to the value, which must live until the request has been created.
#include <cstddef>
#include <type_traits>

#include "platform/runtime/Reflection.h"

namespace VeskWeb {

class RequestBody {
 public:
  RequestBody() = default;
  RequestBody(std::nullptr_t) {}  // NOLINT: none, as a null object
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, RequestBody> && !std::is_pointer_v<std::decay_t<T>>)
      RequestBody(const T& value)  // NOLINT: any registered value stands for a body
      : data_(&value), type_(&::Engine::TypeOf<T>()) {}

  bool IsNull() const { return data_ == nullptr; }
  const void* Data() const { return data_; }
  const ::Engine::TypeInfo* Type() const { return type_; }

 private:
  const void* data_ = nullptr;
  const ::Engine::TypeInfo* type_ = nullptr;
};

}  // namespace VeskWeb
