#pragma once
// The presenter shared by the dashboard's toggles: it holds the toggle's id and reports it when the
// toggle is pressed.
#include <functional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// A toggle over a view of interface V: it raises Selected with its id when its view does.
template <class V>
class BaseTogglePresenter : public BasePresenter<V>, public ITogglePresenter {
 public:
  BaseTogglePresenter(V* view, std::string id) : BasePresenter<V>(view), id(std::move(id)) {}
  BaseTogglePresenter(V* view, std::string id, const std::string& text)
      : BaseTogglePresenter(view, std::move(id)) {
    if (view) view->SetText(text);
  }
  ~BaseTogglePresenter() override {
    if (auto* view = this->TypedView())
      for (int viewId : viewSubscriptions) view->RemoveSelected(viewId);
  }
  const std::string& ID() const override { return id; }
  // Each handler adds one subscription to the view's event.
  int AddSelected(std::function<void(const std::string&)> handler) override {
    if (auto* view = this->TypedView())
      viewSubscriptions.push_back(view->AddSelected([this] { View_Selected(); }));
    return selected.AddListener(std::move(handler));
  }
  void RemoveSelected(int handlerId) override {
    if (!viewSubscriptions.empty()) {
      if (auto* view = this->TypedView()) view->RemoveSelected(viewSubscriptions.back());
      viewSubscriptions.pop_back();
    }
    selected.RemoveListener(handlerId);
  }
  bool IsSelected() const override { return isSelected; }
  void SetIsSelected(bool value) override {
    if (auto* view = this->TypedView()) view->SetIsSelected(value);
    isSelected = value;
  }

 protected:
  void View_Selected() { selected.Invoke(id); }
  void SetID(std::string value) { id = std::move(value); }

 private:
  std::string id;
  bool isSelected = false;
  Engine::UIEvent<std::string> selected;
  std::vector<int> viewSubscriptions;
};

}  // namespace VazDashboard
