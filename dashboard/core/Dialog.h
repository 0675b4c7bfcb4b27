#pragma once
// The dashboard's three small popups: the confirmation dialog (answers each request once, when it
// is hidden), the error popup (a user error's title and message) and the busy indicator.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewStackService.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

class IDialogView : public virtual IView {
 public:
  virtual int AddConfirmButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveConfirmButtonClicked(int id) = 0;
  virtual int AddCancelButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveCancelButtonClicked(int id) = 0;
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetMessage(const std::string& text) = 0;
  virtual void SetConfirmText(const std::string& text) = 0;
};

class DialogPresenter : public BasePresenter<IDialogView>,
                        public std::enable_shared_from_this<DialogPresenter> {
 public:
  DialogPresenter(IDialogView* view, INavigationService* navigationService)
      : BasePresenter(view), navigationService(navigationService) {}

  void SetTitle(const std::string& text);
  void SetMessage(const std::string& text);
  void SetConfirmText(const std::string& text);

  // Presents the dialog; the callback gets the answer when it is hidden. A request while another
  // is pending fails and leaves that one alone.
  void Confirm(std::function<void(bool)> onResult);
  Engine::Task<bool> ConfirmAsync();

  void Show() override;
  // Answers the pending request with the answer recorded last (no, unless confirmed).
  void Hide() override;

 private:
  std::shared_ptr<DialogPresenter> Self() { return shared_from_this(); }
  void CheckNotPending() const;
  void Unsubscribe();

  INavigationService* navigationService;
  std::optional<Engine::TaskCompletionSource<bool>> tcs;
  std::function<void(bool)> onResult;
  bool result = false;
  int confirmId = -1, cancelId = -1;
};

// Its widgets are set when it is built; it wires its buttons when it starts.
class DialogView : public BaseView, public IDialogView {
  DASHBOARD_PRESENTER_TYPE(DialogPresenter)
 public:
  Engine::Ref<Engine::Text> title, message, confirmText;
  Engine::Ref<Engine::Button> confirmButton, cancelButton, closeButton;

  int AddConfirmButtonClicked(std::function<void()> handler) override {
    return confirmClicked.AddListener(std::move(handler));
  }
  void RemoveConfirmButtonClicked(int id) override { confirmClicked.RemoveListener(id); }
  int AddCancelButtonClicked(std::function<void()> handler) override {
    return cancelClicked.AddListener(std::move(handler));
  }
  void RemoveCancelButtonClicked(int id) override { cancelClicked.RemoveListener(id); }
  void SetTitle(const std::string& text) override;
  void SetMessage(const std::string& text) override;
  void SetConfirmText(const std::string& text) override;

 protected:
  void Start() override;
  // A copy's widgets are its own.

 private:
  Engine::UIEvent<> confirmClicked, cancelClicked;
};

}  // namespace VazDashboard
