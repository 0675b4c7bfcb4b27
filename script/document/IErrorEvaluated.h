#pragma once
// Values that check themselves for node validation: a port's default value is asked through this
// interface when its boxed type implements it.
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace VeskScript {

class IErrorEvaluated {
 public:
  virtual ~IErrorEvaluated() = default;
  // True with the text when there is one.
  virtual bool EvaluateErrors(std::optional<std::string>& error) const = 0;
  virtual bool EvaluateWarnings(std::optional<std::string>& warning) const = 0;
};

namespace detail {
using ErrorEvaluatedCast = const IErrorEvaluated* (*)(const void* object);
void AddErrorEvaluated(const Engine::TypeInfo& type, ErrorEvaluatedCast cast);
}  // namespace detail

// Makes boxed values of T (which implements IErrorEvaluated) reachable through AsErrorEvaluated.
template <class T>
void RegisterErrorEvaluated() {
  detail::AddErrorEvaluated(Engine::TypeOf<T>(), [](const void* object) -> const IErrorEvaluated* {
    return static_cast<const T*>(object);
  });
}

// The boxed object of `value` as IErrorEvaluated; null when it has none or its type does not check itself.
const IErrorEvaluated* AsErrorEvaluated(const Engine::Value& value);

}  // namespace VeskScript
