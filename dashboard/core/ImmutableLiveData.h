#pragma once
// A live value fixed when it is made: it has no setter, so its subscribers are never called.
#include <cstring>
#include <utility>

#include "dashboard/core/LiveData.h"

namespace VazDashboard::Model::Data {

template <class T>
class ImmutableLiveData final : public LiveData<T> {
 public:
  explicit ImmutableLiveData(T value) : LiveData<T>(std::move(value)) {}
};

}  // namespace VazDashboard::Model::Data
