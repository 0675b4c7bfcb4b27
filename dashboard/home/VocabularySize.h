/*
 * Splits the page into a presenter that fetches and maps the counts and a view that merely relays
 * clicks and holds the graph. The presenter reaches the view through the interface, keeps the
 * listener id it gets back and returns that id to unsubscribe. The graph has a presenter of its
 * own, which is shown and hidden together with the page.
 */
#pragma once
// The vocabulary size page: one line of ten points, how many of the child's scheduled keywords stay
// in memory for how long, from short term at the left to long term at the right; and its small
// information popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "dashboard/data/vocabulary/VocabularySizeRepository.h"
#include "dashboard/widgets/Graph.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class IVocabularySizeView : public virtual IView {
 public:
  // Returns the id that RemoveInfoOnClick takes, so the caller has to keep it for as long as the
  // handler is registered.
  virtual int AddInfoOnClick(std::function<void()> handler) = 0;
  virtual void RemoveInfoOnClick(int id) = 0;
  // Makes the graph's view a child of this page's content area; the presenter calls it once, while
  // it is being constructed.
  virtual void PlaceGraph(IView* graph) = 0;
};

class VocabularySizePresenter : public BasePresenter<IVocabularySizeView>, public IPagePresenter {
 public:
  static constexpr const char* ShortTermLabel = "Short Term Memory";
  static constexpr const char* LongTermLabel = "Long Term Memory";

  VocabularySizePresenter(
      IVocabularySizeView* view, Repository::Profile::LiveValue<std::string> profileIdLiveData,
      std::shared_ptr<Repository::VocabularySize::IVocabularySizeRepository> vocabularySizeRepository,
      std::shared_ptr<GraphPresenter> lineGraph, std::function<void()> displayInfoPopup);
  ~VocabularySizePresenter() override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::VocabularySize; }
  void Show() override;
  void Hide() override;
  const std::shared_ptr<GraphPresenter>& Graph() const { return lineGraph; }

  // The eight labels and, for a model, its one series with every point marked.
  static std::vector<std::string> Labels();
  // Uses no presenter state, so the mapping can be called on its own; a null model gives an empty
  // list.
  static std::vector<Model::Graph::GraphDataModel> GraphData(const Model::VocabularySizeModel* model);

 private:
  void RefreshAndRenderDataModel(const std::string& profileID);
  void RenderGraph(const Model::VocabularySizeModel* model);
  void Unsubscribe();

  std::shared_ptr<GraphPresenter> lineGraph;
  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  std::shared_ptr<Repository::VocabularySize::IVocabularySizeRepository> vocabularySizeRepository;
  std::function<void()> displayInfoPopup;
  // Pending requests hold a weak pointer to this token and give up once it has expired; its value
  // is never read.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  int infoID = -1;
  // True from Show until Hide or destruction; it keeps a repeated Show from adding the handlers
  // twice.
  bool subscribed = false;
};

class VocabularySizeView : public BaseView, public IVocabularySizeView {
  DASHBOARD_PRESENTER_TYPE(VocabularySizePresenter)
 public:
  Engine::Ref<Engine::Transform> graphContent;
  Engine::Ref<Engine::Button> infoButton;

  int AddInfoOnClick(std::function<void()> handler) override {
    return infoOnClick.AddListener(std::move(handler));
  }
  void RemoveInfoOnClick(int id) override { infoOnClick.RemoveListener(id); }
  void PlaceGraph(IView* graph) override;

 protected:
  void Start() override;

 private:
  // Stands between the button and the presenter, so handlers can be added before Start connects
  // the button.
  Engine::UIEvent<> infoOnClick;
  bool wired = false;
};

}  // namespace VazDashboard
