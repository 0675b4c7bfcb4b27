#pragma once
// Task helpers (with `ResultOrException`).
#include <exception>
#include <utility>
#include <vector>

#include "dashboard/core/MainThreadScheduler.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Task.h"

namespace VazDashboard {

// One task's outcome: a value, or the error it failed with.
template <class T>
struct ResultOrException {
  bool IsSuccess = false;
  T Result{};
  std::exception_ptr Exception;

  explicit ResultOrException(T result) : IsSuccess(true), Result(std::move(result)) {}
  explicit ResultOrException(std::exception_ptr error) : Exception(std::move(error)) {}
};

class TaskUtil {
 public:
  // Every task's outcome in input order, never failing for a failed input; a canceled input fails
  // the whole (its value cannot be read).
  template <class T>
  static Engine::Task<std::vector<ResultOrException<T>>> WhenAllSafe(std::vector<Engine::Task<T>> tasks) {
    std::vector<Engine::Task<ResultOrException<T>>> records;
    records.reserve(tasks.size());
    for (auto& task : tasks)
      records.push_back(task.ContinueWith(
          [](Engine::Task<T> done) {
            if (done.IsFaulted()) return ResultOrException<T>(done.Exception());
            return ResultOrException<T>(done.Result());
          },
          Engine::ThreadPool::Default()));
    return Engine::Task<>::WhenAll(std::move(records));
  }
};

}  // namespace VazDashboard
