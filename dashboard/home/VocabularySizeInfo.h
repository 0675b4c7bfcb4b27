/*
 * Declares a popup that closes itself: the view merges its two buttons into one event, and the
 * presenter answers that event by hiding. The handler is registered while the popup is shown and
 * is removed by the id that the view returned.
 */
#pragma once
// The vocabulary size page's information popup: one message about the graph and two buttons that
// close it.
#include <functional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "dashboard/data/vocabulary/VocabularySizeRepository.h"
#include "dashboard/widgets/Graph.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
}

namespace VazDashboard {

class IVocabularySizeInfoView : public virtual IView {
 public:
  virtual int AddOnClose(std::function<void()> handler) = 0;
  virtual void RemoveOnClose(int id) = 0;
};

class VocabularySizeInfoPresenter : public BasePresenter<IVocabularySizeInfoView> {
 public:
  using BasePresenter::BasePresenter;
  ~VocabularySizeInfoPresenter() override;
  void Show() override;
  void Hide() override;

 private:
  // Holds the id from the latest AddOnClose; it is used for removal only while subscribed is set.
  int closeID = -1;
  // Lets Show, Hide and the destructor run in any order without adding or removing the handler
  // twice.
  bool subscribed = false;
};

class VocabularySizeInfoView : public BaseView, public IVocabularySizeInfoView {
  DASHBOARD_PRESENTER_TYPE(VocabularySizeInfoPresenter)
 public:
  Engine::Ref<Engine::Button> closeButton1, closeButton2;
  int AddOnClose(std::function<void()> handler) override { return onClose.AddListener(std::move(handler)); }
  void RemoveOnClose(int id) override { onClose.RemoveListener(id); }

 protected:
  void Start() override;

 private:
  // Both buttons feed this one event, so a presenter registers a single handler.
  Engine::UIEvent<> onClose;
  bool wired = false;
};

}  // namespace VazDashboard
