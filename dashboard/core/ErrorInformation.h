#pragma once
// The error popup: the title and message of a failure shown to the parent, with two buttons that
// close it.
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewStackService.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

class IErrorInformationView : public virtual IView {
 public:
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetMessage(const std::string& text) = 0;
};

class IErrorInformationPresenter {
 public:
  virtual ~IErrorInformationPresenter() = default;
  virtual void PresentError(const UserError& error) = 0;
};

class ErrorInformationPresenter : public BasePresenter<IErrorInformationView>,
                                  public IErrorInformationPresenter {
 public:
  using BasePresenter::BasePresenter;
  // Fills the view; showing it is the caller's (a modal of the navigation service).
  void PresentError(const UserError& error) override;
};

// Either close button hides the view itself; the presenter is not told.
class ErrorInformationView : public BaseView, public IErrorInformationView {
  DASHBOARD_PRESENTER_TYPE(ErrorInformationPresenter)
 public:
  Engine::Ref<Engine::Text> title, message;
  Engine::Ref<Engine::Button> closeButton, secondCloseButton;
  void SetTitle(const std::string& text) override;
  void SetMessage(const std::string& text) override;

 protected:
  void Start() override;
  // A copy's widgets are its own.
};

}  // namespace VazDashboard
