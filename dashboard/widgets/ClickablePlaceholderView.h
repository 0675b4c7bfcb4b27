#pragma once
// A content-less view that reports the taps of its button, the base of the navigation bar's buttons
// and its profile header.
#include <functional>

#include "dashboard/widgets/IClickableView.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// Forwards the taps of the button on its object once it is awake.
class ClickablePlaceholderView : public PlaceholderView, public virtual IClickableView {
 public:
  int AddClicked(std::function<void()> handler) override { return clicked.AddListener(std::move(handler)); }
  void RemoveClicked(int id) override { clicked.RemoveListener(id); }

 protected:
  void Awake() override;

 private:
  Engine::UIEvent<> clicked;
};

}  // namespace VazDashboard
