#pragma once
// The view of a handwriting activity row: its icon, its title and its item tiles.
#include <string>
#include <vector>

#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard {

class IHandwritingActivityItemView : public virtual IView {
 public:
  virtual void SetIcon(Engine::Sprite* sprite) = 0;
  virtual void SetTitle(const std::string& text) = 0;
  virtual void DisplayItems(const std::vector<IHandwritingPortfolioItemView*>& items) = 0;
};

}  // namespace VazDashboard
