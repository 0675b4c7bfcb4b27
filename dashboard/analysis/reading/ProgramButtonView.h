#pragma once
// Editor-set: the icon image, the button, the background shown while selected and the unread
// dot's place.
#include <functional>
#include <memory>

#include "dashboard/analysis/reading/IProgramButtonView.h"
#include "dashboard/analysis/reading/ProgramButtonPresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class ProgramButtonView : public BaseView, public IProgramButtonView {
  DASHBOARD_PRESENTER_TYPE(ProgramButtonPresenter)
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::GameObject> background;
  Engine::Ref<Engine::Transform> unreadIndicatorContent;

  int AddOnClicked(std::function<void()> handler) override { return clicked.AddListener(std::move(handler)); }
  void RemoveOnClicked(int id) override { clicked.RemoveListener(id); }
  // The background's active state.
  bool Selected() const override;
  void SetSelected(bool selected) override;
  std::shared_ptr<Engine::Sprite> Icon() const override;
  void SetIcon(std::shared_ptr<Engine::Sprite> sprite) override;
  void PlaceUnreadIndicator(IUnreadIndicatorView* indicator) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::UIEvent<> clicked;
};

}  // namespace VazDashboard
