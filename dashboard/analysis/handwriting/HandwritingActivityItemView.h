#pragma once
// Editor-set: the row's tile container, its icon image and its title text.
#include <string>
#include <vector>

#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "platform/scene/Object.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class HandwritingActivityItemView : public BaseView, public IHandwritingActivityItemView {
  DASHBOARD_PRESENTER_TYPE(HandwritingActivityItemPresenter)
 public:
  Engine::Ref<Engine::Transform> itemContent;
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Text> titleText;

  // The image is enabled only with a sprite.
  void SetIcon(Engine::Sprite* sprite) override;
  void SetTitle(const std::string& text) override;
  // Each tile under the item container, in list order.
  void DisplayItems(const std::vector<IHandwritingPortfolioItemView*>& items) override;
};

}  // namespace VazDashboard
