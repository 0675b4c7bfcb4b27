#pragma once
// Toggles and toggle groups: the navigation bar's items and the tab bars of the pages. A group
// marks one of its toggles (by id) as selected and tells its listener; a toggle's tap asks its
// group to select it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/PlaceholderView.h"

namespace VazDashboard {

class IToggleView : public virtual IClickableView {
 public:
  virtual void SetSelected(bool selected) = 0;
};

class ITogglePresenter : public virtual IPresenter {
 public:
  virtual const std::string& ID() const = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetSelected(bool selected) = 0;
  // What a tap asks of the group (set by the group).
  virtual void SetSelectRequest(std::function<void(const std::string&)> request) = 0;
};

// A toggle over a view of type V: a tap asks the group to select it.
template <class V>
class BaseTogglePresenter : public BasePresenter<V>, public ITogglePresenter {
 public:
  BaseTogglePresenter(V* view, std::string id) : BasePresenter<V>(view), id(std::move(id)) {
    if (view) clickId = view->AddClicked([this] { OnClicked(); });
  }
  ~BaseTogglePresenter() override {
    if (auto* view = this->TypedView()) view->RemoveClicked(clickId);
  }
  const std::string& ID() const override { return id; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool value) override {
    selected = value;
    if (auto* view = this->TypedView()) view->SetSelected(value);
  }
  void SetSelectRequest(std::function<void(const std::string&)> request) override {
    selectRequest = std::move(request);
  }

 protected:
  virtual void OnClicked() {
    if (selectRequest) selectRequest(id);
  }

 private:
  std::string id;
  bool selected = false;
  int clickId = -1;
  std::function<void(const std::string&)> selectRequest;
};

class TogglePresenter : public BaseTogglePresenter<IToggleView> {
 public:
  using BaseTogglePresenter::BaseTogglePresenter;
};

class IToggleGroupView : public virtual IView {};

class ToggleGroupPresenter : public BasePresenter<IToggleGroupView> {
 public:
  // The toggles' views are placed under the group's view, in order.
  ToggleGroupPresenter(IToggleGroupView* view, std::vector<std::shared_ptr<ITogglePresenter>> toggles);
  const std::vector<std::shared_ptr<ITogglePresenter>>& Toggles() const { return toggles; }
  // Marks the toggle of the id (none for an unknown id) and tells the listener when it changed.
  void Select(const std::string& id);
  const std::string& SelectedID() const { return selectedID; }
  std::function<void(const std::string&)> SelectedChanged;

  void Show() override;
  void Hide() override;

 private:
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  std::string selectedID;
};

class ToggleView : public ClickablePlaceholderView, public IToggleView {
  DASHBOARD_PRESENTER_TYPE(TogglePresenter)
 public:
  void SetSelected(bool selected) override;
};

class ToggleGroupView : public PlaceholderView, public IToggleGroupView {
  DASHBOARD_PRESENTER_TYPE(ToggleGroupPresenter)
};

}  // namespace VazDashboard
