#pragma once
// Small display widgets shared by the dashboard's pieces: the text label (optionally tappable and
// selectable), counters that run to a new number or number of minutes, an image slot that
// cross-fades between its images, the score built on it and the unread dot of a program.
#include <functional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {
class Button;
class Graphic;
class Text;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

// Rounds to the nearest integer, halves to the even neighbour.
float RoundHalfEven(float value);

class ILabelView : public virtual IView {
 public:
  virtual void SetClickListener(std::function<void()> action) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual void SetFontSize(int size) = 0;
  virtual void SetColor(Engine::Color color) = 0;
  // Only for views with a toggle.
  virtual void SetSelectedListener(std::function<void(bool)> listener) = 0;
};

class LabelPresenter : public BasePresenter<ILabelView> {
 public:
  explicit LabelPresenter(ILabelView* view) : BasePresenter(view) {}
  const std::string& Text() const { return text; }
  // Equal texts are skipped; the stored text starts empty, so the template's text stays at first.
  void SetText(const std::string& value);
  bool Selected() const { return selected; }
  void SetSelected(bool value);
  void SetClickListener(std::function<void()> action);
  void SetSelectedListener(std::function<void(bool)> listener);
  void SetAnchorY(float y);

 private:
  std::string text;
  bool selected = false;
};

class LabelView : public BaseView, public virtual ILabelView {
  DASHBOARD_PRESENTER_TYPE(LabelPresenter)
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Button> button;
  // Takes the label colour instead of the text when present.
  Engine::Ref<Engine::Graphic> foregroundGraphic;
  Engine::Ref<Engine::Graphic> background;
  Engine::Ref<Engine::GameObject> selectedBar;
  Engine::Color labelSelectedColor{1, 1, 1, 1};

  Engine::Color labelDeselectedColor{0.5f, 0.5f, 0.5f, 1};
  Engine::Color backgroundSelectedColor{0, 0, 1, 1};
  Engine::Color backgrounDeselectedColor{0, 0, 0, 0};

  void SetClickListener(std::function<void()> action) override { onClick = std::move(action); }
  void SetText(const std::string& text) override;
  void SetSelected(bool selected) override;
  void SetFontSize(int size) override;
  void SetColor(Engine::Color color) override;
  void SetSelectedListener(std::function<void(bool)> listener) override;

 protected:
  void Awake() override;
  // Shows a text as it stands.
  void ShowText(const std::string& text);

 private:
  std::function<void()> onClick;
};

// A row of a picker: it fades towards the picker's edges as any row does, but never below the
// share that keeps its dark ink readable on the picker (4.5:1 at the least).
class PickerRowView : public LabelView {
 public:
  static constexpr float kLeastAlpha = 0.6f;
  void SetAlpha(float alpha) override { LabelView::SetAlpha(kLeastAlpha + (1 - kLeastAlpha) * alpha); }
};

}  // namespace VazDashboard
