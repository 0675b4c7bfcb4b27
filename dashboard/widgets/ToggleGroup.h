#pragma once
// A row of toggles of which one is selected, such as the tab bars and the program and category
// toggles of the analysis pages.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

class IToggleGroupView : public virtual IView {
 public:
  virtual void PlaceItems(const std::vector<IView*>& views) = 0;
};

class ToggleGroupPresenter : public BasePresenter<IToggleGroupView> {
 public:
  // Places the items' views in order; nothing is selected yet.
  ToggleGroupPresenter(IToggleGroupView* view, std::vector<std::shared_ptr<ITogglePresenter>> items);
  ~ToggleGroupPresenter() override;
  const std::vector<std::shared_ptr<ITogglePresenter>>& Items() const { return items; }
  // The first selected item's id.
  std::optional<std::string> SelectedID() const;
  int AddItemSelected(std::function<void(const std::string&)> handler) {
    return itemSelected.AddListener(std::move(handler));
  }
  void RemoveItemSelected(int id) { itemSelected.RemoveListener(id); }
  void SelectDefault(bool notifyListeners);
  // Selects every item with the id and deselects the rest; an unknown id deselects all.
  void SetSelected(const std::string& id, bool notifyListeners);
  // std::out_of_range for an index outside the items.
  void SetSelected(std::size_t index, bool notifyListeners);

  void Show() override;
  void Hide() override;
  void Destroy() override;

 private:
  void UnsubscribeFromItemEvents();
  void Item_OnSelected(const std::string& id);

  std::vector<std::shared_ptr<ITogglePresenter>> items;
  std::vector<int> subscriptions;
  Engine::UIEvent<std::string> itemSelected;
};

class ToggleGroupView : public BaseView, public IToggleGroupView {
  DASHBOARD_PRESENTER_TYPE(ToggleGroupPresenter)
 public:
  // The layout container of the toggles (the view's own object without one).
  Engine::Ref<Engine::Transform> container;
  void PlaceItems(const std::vector<IView*>& views) override;

 protected:
};

}  // namespace VazDashboard
