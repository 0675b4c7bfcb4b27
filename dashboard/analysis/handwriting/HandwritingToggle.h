#pragma once
// One category toggle of the handwriting progress tab ("all", "lines", ...), which picks the
// category whose accuracy and speed the graphs show.
#include <functional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// ---- Category toggles ----

class IHandwritingToggleView : public virtual ILabelView {};

// A category toggle of the progress tab; its id is the category key ("all", "lines", ...). Any
// change of its control, on or off, selects it again.
class HandwritingTogglePresenter : public BasePresenter<IHandwritingToggleView>, public ITogglePresenter {
 public:
  HandwritingTogglePresenter(IHandwritingToggleView* view, std::string id)
      : BasePresenter(view), id(std::move(id)) {}

  int AddSelected(std::function<void(const std::string&)> handler) override {
    return selected.AddListener(std::move(handler));
  }
  void RemoveSelected(int handlerId) override { selected.RemoveListener(handlerId); }
  bool IsSelected() const override { return isSelected; }
  // Sets the view's control without notification.
  void SetIsSelected(bool value) override;
  const std::string& ID() const override { return id; }
  void SetText(const std::string& text);

  void Show() override;

 private:
  bool isSelected = false;
  std::string id;
  Engine::UIEvent<std::string> selected;
};

class HandwritingToggleView : public LabelView, public IHandwritingToggleView {
  DASHBOARD_PRESENTER_TYPE(HandwritingTogglePresenter)
};

}  // namespace VazDashboard
