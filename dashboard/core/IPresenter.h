#pragma once
// The presenter contract of every screen element: a plain object owning one view. The busy
// indicator, pages and popups are all IPresenters.
namespace VazDashboard {

class IView;

class IPresenter {
 public:
  virtual ~IPresenter() = default;
  virtual bool IsVisible() const = 0;
  virtual IView* View() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void OnViewDestroyed() = 0;
};

}  // namespace VazDashboard
