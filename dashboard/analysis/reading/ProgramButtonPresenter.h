#pragma once
// A program's icon that can be selected, with an unread dot; a click reports the program's id.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/analysis/reading/IProgramButtonView.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

class ProgramButtonPresenter : public BasePresenter<IProgramButtonView> {
 public:
  // Places the indicator's view under the button; the progress starts as the shared empty one.
  ProgramButtonPresenter(IProgramButtonView* view, std::shared_ptr<Configuration::ProgramConfig> model,
                         std::shared_ptr<UnreadIndicatorPresenter> unreadIndicator);
  ~ProgramButtonPresenter() override;

  // The config's id; "" without a config or an id.
  std::string ID() const;
  // The config's order; -1 without a config.
  int Order() const;
  const std::shared_ptr<Configuration::ProgramConfig>& Config() const { return model; }
  const std::shared_ptr<UnreadIndicatorPresenter>& UnreadIndicator() const {
    return unreadIndicatorPresenter;
  }

  bool IsSelected() const { return selected; }
  void SetSelected(bool flag);
  const Model::ProgramProgressModel& ProgressModel() const { return progressModel; }
  // Stores the model and refreshes the unread dot with it.
  void SetProgressModel(const Model::ProgramProgressModel& value);
  // The current progress counts as seen; the dot is refreshed.
  void SetViewedLatest();

  // Raised with ID() on a click.
  int AddOnProgramSelected(std::function<void(const std::string&)> handler);
  void RemoveOnProgramSelected(int id);

  void Show() override;
  void Hide() override;
  void Destroy() override;

 private:
  void View_OnClicked();
  void Unsubscribe();

  std::shared_ptr<Configuration::ProgramConfig> model;
  std::shared_ptr<UnreadIndicatorPresenter> unreadIndicatorPresenter;
  Engine::UIEvent<const std::string&> onProgramSelected;
  bool selected = false;
  Model::ProgramProgressModel progressModel;
  int clickSubscription = -1;
};

}  // namespace VazDashboard
