#pragma once
// A pool of presenters of one type that lists and pages borrow their rows and tiles from.
#include <memory>
#include <stack>

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IPresenterPool.h"
#include "dashboard/core/InvalidCastException.h"

namespace VazDashboard {

template <class T>
class IPool : public IPresenterPool {
 public:
  virtual std::shared_ptr<T> Borrow() = 0;
  virtual void Return(const std::shared_ptr<T>& item) = 0;

  std::shared_ptr<IPresenter> BorrowPresenter() override { return Borrow(); }
  void ReturnPresenter(const std::shared_ptr<IPresenter>& item) override {
    auto typed = std::dynamic_pointer_cast<T>(item);
    if (!typed && item)
      throw Ioc::InvalidCastException(std::string("Unable to cast the presenter to type '") +
                                      typeid(T).name() + "'.");
    Return(typed);
  }
};

}  // namespace VazDashboard
