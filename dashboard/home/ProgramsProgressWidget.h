#pragma once
// The home page's progress widgets: one chart per program of the registry (the share of its
// activities completed) in a carousel whose items open the program's achievements, and the four
// skills with a chart and a percentage each, whose taps open the skill's analysis page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/home/ProgramsProgressSnapScroller.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/SnapScroller.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
}

namespace VazDashboard {

using ProgramAction = std::function<void(std::shared_ptr<Configuration::ProgramConfig>)>;

class IProgramsProgressWidgetView : public virtual IView {
 public:
  virtual int AddProgramClicked(std::function<void(int)> handler) = 0;
  virtual void RemoveProgramClicked(int id) = 0;
  virtual void SetProgress(const std::vector<float>& values) = 0;
};

class ProgramsProgressWidgetPresenter : public BasePresenter<IProgramsProgressWidgetView> {
 public:
  ProgramsProgressWidgetPresenter(
      IProgramsProgressWidgetView* view, ProfileIDValue liveProfileID,
      std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
      std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> repository,
      ProgramAction milestonesPageNavigator);
  ~ProgramsProgressWidgetPresenter() override;
  void Show() override;
  void Hide() override;
  // Opens the achievements of the registry's entry at `index`; out of range is an error.
  void View_ProgramClicked(int index);

 private:
  void RefreshProgressAsync();
  void OnProfileChanged(const std::string& id);
  void Unsubscribe();

  ProfileIDValue liveProfileID;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  ProgramAction milestonesPageNavigator;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  int clickID = -1;
  bool subscribed = false;
};

class ProgramsProgressWidgetView : public BaseView, public IProgramsProgressWidgetView {
  DASHBOARD_PRESENTER_TYPE(ProgramsProgressWidgetPresenter)
 public:
  Engine::Ref<Engine::Button> viewDetailsButton, nextButton, previousButton;
  Engine::Ref<ProgramsProgressSnapScroller> snapScroller;

  int AddProgramClicked(std::function<void(int)> handler) override {
    return programClicked.AddListener(std::move(handler));
  }
  void RemoveProgramClicked(int id) override { programClicked.RemoveListener(id); }
  void SetProgress(const std::vector<float>& values) override;

 protected:
  void Start() override;

 private:
  void OnIndexChanged(int index);
  Engine::UIEvent<int> programClicked;
};

}  // namespace VazDashboard
