#pragma once
// The answer of a data source to an operation it does not offer: a task that fails with
// "The method or operation is not implemented.".
#include <exception>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"

namespace VazDashboard {

template <class T>
Engine::Task<T> NotImplementedTask() {
  return Engine::Task<>::FromException<T>(std::make_exception_ptr(
      Engine::NotImplementedException("The method or operation is not implemented.")));
}

}  // namespace VazDashboard
