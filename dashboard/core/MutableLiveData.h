#pragma once
// A live value its owner can set, now or on the main thread, telling its subscribers of the change.
#include <cstring>
#include <utility>

#include "dashboard/core/LiveData.h"

namespace VazDashboard::Model::Data {

template <class T>
class MutableLiveData : public LiveData<T> {
 public:
  explicit MutableLiveData(T value) : LiveData<T>(std::move(value)) {}
  void SetValue(const T& value) { this->InternalSetValue(value); }
  void PostValue(const T& value) { this->InternalPostValue(value); }
};

}  // namespace VazDashboard::Model::Data
