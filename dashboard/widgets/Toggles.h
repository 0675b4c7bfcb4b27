#pragma once
// Tab bars: a row of toggles identified by text ids, normally one of them selected. The group
// knows its items only as ITogglePresenter; a tapped toggle's view marks itself and the group
// tells its listeners and deselects the others. Program toggles are the same toggles built from
// a program's configuration.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Transform.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

class ITogglePresenter : public virtual IPresenter {
 public:
  // Handlers get the toggle's id.
  virtual int AddSelected(std::function<void(const std::string&)> handler) = 0;
  virtual void RemoveSelected(int id) = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool selected) = 0;
  virtual const std::string& ID() const = 0;
};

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

class ProgramToggleGroupPresenter : public ToggleGroupPresenter {
 public:
  using ToggleGroupPresenter::ToggleGroupPresenter;
};

class IToggleView : public virtual IView {
 public:
  virtual int AddSelected(std::function<void()> handler) = 0;
  virtual void RemoveSelected(int id) = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool selected) = 0;
  virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
  virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual Engine::Color SelectedTextColor() const = 0;
  virtual void SetSelectedTextColor(Engine::Color color) = 0;
  virtual Engine::Color DeselectedTextColor() const = 0;
  virtual void SetDeselectedTextColor(Engine::Color color) = 0;
  virtual Engine::Color IconColor() const = 0;
  virtual void SetIconColor(Engine::Color color) = 0;
};

class IProgramToggleView : public virtual IToggleView {};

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

class TogglePresenter : public BaseTogglePresenter<IToggleView> {
 public:
  using BaseTogglePresenter::BaseTogglePresenter;
};

class ProgramTogglePresenter : public BaseTogglePresenter<IProgramToggleView> {
 public:
  static constexpr const char* AllProgramsID = "AllPrograms";
  static constexpr const char* AllProgramsTextID = "LEVEL_ALL";
  // The program's level name; its id, or the empty text without one.
  ProgramTogglePresenter(IProgramToggleView* view, const Configuration::ProgramConfig& programConfig);
  ProgramTogglePresenter(IProgramToggleView* view, std::string id, const std::string& text)
      : BaseTogglePresenter(view, std::move(id), text) {}
  static std::shared_ptr<ProgramTogglePresenter> CreateAllProgramsToggle(IProgramToggleView* view);
};

class ToggleGroupView : public BaseView, public IToggleGroupView {
  DASHBOARD_PRESENTER_TYPE(ToggleGroupPresenter)
 public:
  // The layout container of the toggles (the view's own object without one).
  Engine::Ref<Engine::Transform> container;
  void PlaceItems(const std::vector<IView*>& views) override;

 protected:
};

class ProgramToggleGroupView : public ToggleGroupView {
  DASHBOARD_PRESENTER_TYPE(ProgramToggleGroupPresenter)
};

// Shows selected by enabling its background image.
class ToggleView : public BaseView, public virtual IToggleView {
  DASHBOARD_PRESENTER_TYPE(TogglePresenter)
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> bgImage;
  Engine::Color selectedTextColor{1, 1, 1, 1};
  Engine::Color deselectedTextColor{0, 0, 0, 1};

  int AddSelected(std::function<void()> handler) override { return selectedEvent.Add(std::move(handler)); }
  void RemoveSelected(int id) override { selectedEvent.Remove(id); }
  bool IsSelected() const override;
  void SetIsSelected(bool selected) override;
  std::shared_ptr<Engine::Sprite> Icon() const override;
  void SetIcon(std::shared_ptr<Engine::Sprite> sprite) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  Engine::Color SelectedTextColor() const override { return selectedTextColor; }
  void SetSelectedTextColor(Engine::Color color) override;
  Engine::Color DeselectedTextColor() const override { return deselectedTextColor; }
  void SetDeselectedTextColor(Engine::Color color) override;
  Engine::Color IconColor() const override;
  void SetIconColor(Engine::Color color) override;

 protected:
  void Awake() override;

 private:
  ViewEvent selectedEvent;
};

class ProgramToggleView : public ToggleView, public IProgramToggleView {
  DASHBOARD_PRESENTER_TYPE(ProgramTogglePresenter)
};

}  // namespace VazDashboard
