#pragma once
// The writing analysis page: the handwriting progress tab (this week's daily accuracy and speed of
// one handwriting category, picked by six toggles) and the handwriting portfolio tab, on the
// shared tab page.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/common/TabPage.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingAnalysisRepository.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard {

// ---- Progress tab ----

class IHandwritingAnalysisView : public virtual IView {
 public:
  virtual void PlaceDataSelector(IView* selector) = 0;
  virtual void PlaceGraph(IView* graph) = 0;
  // Says in words that the child has written nothing yet, in place of an empty graph.
  virtual void ShowNoData(bool /*shown*/) {}
};

class HandwritingAnalysisPresenter : public BasePresenter<IHandwritingAnalysisView>, public IPagePresenter {
 public:
  using Repository = VazDashboard::Repository::PrewritingAnalysis::IPrewritingAnalysisRepository;

  // Places the selector's view, then the graph's.
  HandwritingAnalysisPresenter(IHandwritingAnalysisView* view,
                               std::shared_ptr<ToggleGroupPresenter> toggleGroupPresenter,
                               std::shared_ptr<Repository> prewritingAnalysisRepository,
                               ProfileIDValue selectedProfileID,
                               std::shared_ptr<GraphPresenter> graphPresenter,
                               std::vector<std::string> labels, Engine::DayOfWeek weekStartDay);
  ~HandwritingAnalysisPresenter() override;

  Presentation::Enums::PageId PageId() const override {
    return Presentation::Enums::PageId::HandwritingAnalysis;
  }
  // Back to All, then the current profile's analysis is loaded again.
  void Show() override;
  void Hide() override;

  const std::shared_ptr<ToggleGroupPresenter>& DataSelector() const { return toggleGroupPresenter; }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graphPresenter; }
  const std::vector<std::string>& DayLabels() const { return labels; }
  Model::PrewritingCategory Category() const { return category; }
  const std::shared_ptr<Model::PrewritingAnalysisModel>& Analysis() const { return model; }

 private:
  void PresentGraphForProfile(const std::string& profileID);
  void PresentGraph();
  void Profile_ValueChanged(const std::string& profileID);
  void ToggleGroupPresenter_ItemSelected(const std::string& id);
  void Unsubscribe();

  std::shared_ptr<ToggleGroupPresenter> toggleGroupPresenter;
  std::shared_ptr<GraphPresenter> graphPresenter;
  std::shared_ptr<Repository> prewritingAnalysisRepository;
  ProfileIDValue selectedProfileID;
  std::vector<std::string> labels;
  Engine::DayOfWeek weekStartDay;
  std::shared_ptr<Model::PrewritingAnalysisModel> model;
  Model::PrewritingCategory category = Model::PrewritingCategory::All;
  std::optional<int> selectorSubscription;
  bool profileSubscribed = false;
  // Loads still running resolve through this; it is gone with the presenter.
  std::shared_ptr<HandwritingAnalysisPresenter*> self;
};

class HandwritingAnalysisView : public BaseView, public IHandwritingAnalysisView {
  DASHBOARD_PRESENTER_TYPE(HandwritingAnalysisPresenter)
 public:
  Engine::Ref<Engine::Transform> selectorContent;
  Engine::Ref<Engine::Transform> graphContent;
  Engine::Ref<Engine::GameObject> noDataObject;
  void PlaceDataSelector(IView* selector) override;
  void PlaceGraph(IView* graph) override;
  void ShowNoData(bool shown) override;

 protected:
};

}  // namespace VazDashboard
