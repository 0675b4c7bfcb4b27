#pragma once
// The view of a program button: a selectable program icon with a place for its unread dot.
#include <functional>
#include <memory>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/widgets/UnreadIndicator.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard {

class IProgramButtonView : public virtual IView {
 public:
  virtual int AddOnClicked(std::function<void()> handler) = 0;
  virtual void RemoveOnClicked(int id) = 0;
  virtual bool Selected() const = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
  virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
  virtual void PlaceUnreadIndicator(IUnreadIndicatorView* indicator) = 0;
};

}  // namespace VazDashboard
