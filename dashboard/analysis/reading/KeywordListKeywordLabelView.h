#pragma once
// One keyword label of the schedule page's groups: the word and a toggle marking it scheduled.
#include <functional>
#include <string>

#include "dashboard/core/NavigationService.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programdetail/IKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"

namespace Engine {
class Toggle;
}

namespace VazDashboard {

// A keyword of a group: its text and a toggle marking it scheduled. A tap asks for the opposite
// state; the toggle changes only when the presenter sets it.
class KeywordListKeywordLabelView : public BaseView, public ILabelView {
  DASHBOARD_PRESENTER_TYPE(LabelPresenter)
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Toggle> toggle;
  Engine::Ref<Engine::Button> selectButton;

  void SetClickListener(std::function<void()> action) override { onClick = std::move(action); }
  void SetText(const std::string& text) override;
  void SetSelected(bool selected) override;
  void SetFontSize(int size) override;
  void SetColor(Engine::Color color) override;
  void SetSelectedListener(std::function<void(bool)> listener) override { onSelected = std::move(listener); }
  bool IsSelected() const;

 protected:
  void Awake() override;

 private:
  std::function<void(bool)> onSelected;
  std::function<void()> onClick;
};

}  // namespace VazDashboard
