#pragma once
// A pool of presenters that lends them without naming their type.
#include <memory>
#include <stack>

#include "dashboard/core/IPresenter.h"

namespace VazDashboard {

class IPresenterPool {
 public:
  virtual ~IPresenterPool() = default;
  virtual std::shared_ptr<IPresenter> BorrowPresenter() = 0;
  // An item of another class than the pool's is an invalid cast.
  virtual void ReturnPresenter(const std::shared_ptr<IPresenter>& item) = 0;
};

}  // namespace VazDashboard
