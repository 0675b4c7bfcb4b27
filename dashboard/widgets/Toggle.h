/*
 * Declares a toggle as a view interface, a presenter over it and the view that draws it. A click
 * on the button raises selectedEvent, which reaches the handlers added through AddSelected, and
 * the view also marks itself as selected. Code can set the same look with SetIsSelected, which
 * raises nothing.
 */
#pragma once
// A toggle with an icon and a text, shown selected by its background; the analysis pages' tabs and
// the program toggles are made of it.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/widgets/BaseTogglePresenter.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Transform.h"

namespace Engine {
// Names are enough here, as the header only refers to these types through Ref and shared_ptr;
// Toggle.cpp includes the headers of Button, Image and Text.
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

// IView is a virtual base, so a class that reaches it through several virtual paths holds a single
// IView.
class IToggleView : public virtual IView {
 public:
  // The returned number is the handle that RemoveSelected needs. Handlers get no argument, so one
  // that serves several toggles has to know by itself which one it was added to.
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
  // Separate from the two text colours, yet ToggleView's SetIsSelected paints the icon with the
  // text colour of the new state, so a colour set here lasts until then.
  virtual Engine::Color IconColor() const = 0;
  virtual void SetIconColor(Engine::Color color) = 0;
};

// Adds nothing to BaseTogglePresenter except fixing the view interface, and inherits its
// constructors.
class TogglePresenter : public BaseTogglePresenter<IToggleView> {
 public:
  using BaseTogglePresenter::BaseTogglePresenter;
};

// Shows selected by enabling its background image.
class ToggleView : public BaseView, public virtual IToggleView {
  DASHBOARD_PRESENTER_TYPE(TogglePresenter)
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> bgImage;
  // Used for the icon as well as the label. Changing the field directly repaints nothing; the
  // setter also updates the label if the toggle is in that state.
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
  // Raised by the button's click listener, which Awake adds.
  ViewEvent selectedEvent;
};

}  // namespace VazDashboard
