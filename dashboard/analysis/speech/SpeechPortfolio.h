/*
 * Declares a tab as a presenter that owns the data and the rows, and a view that places them in
 * the scene. The presenter keeps the downloaded scores apart from the rows on display, which lets
 * it filter again without loading. Rows come from a pool and are bound to new scores as the filter
 * changes, so a row presenter does not stand for one fixed score.
 */
#pragma once
// The speech portfolio tab: the child's most recent recorded sentences with date and accuracy,
// narrowed by the program filter; a row's play button opens the speech player.
#include <memory>
#include <vector>

#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Object.h"

namespace Engine {
class Image;
}

namespace VazDashboard {

class ScrollRectWithEvents;

class ISpeechPortfolioView : public virtual IView {
 public:
  virtual void PlaceItem(ISpeechPortfolioItemView* item) = 0;
  virtual void ShowNoItemsIndicator() = 0;
  virtual void HideNoItemsIndicator() = 0;
  virtual void PlaceFilter(IProgramFilterView* filter) = 0;
};

class ISpeechPortfolioPresenter {
 public:
  virtual ~ISpeechPortfolioPresenter() = default;
  virtual const std::vector<std::shared_ptr<SpeechPortfolioItemPresenter>>& Items() const = 0;
  // The returned task tells the caller when the content is in place.
  virtual Engine::Task<> DisplayContent(const Model::ProfileProgramID& id) = 0;
};

class SpeechPortfolioPresenter : public BasePresenter<ISpeechPortfolioView>,
                                 public ISpeechPortfolioPresenter,
                                 public std::enable_shared_from_this<SpeechPortfolioPresenter> {
 public:
  // The filter works only on what was requested. With 250 recordings at most the newest 100 are
  // asked for, so a longer period does not bring up older ones.
  static constexpr int MostRecentCount = 100;

  SpeechPortfolioPresenter(ISpeechPortfolioView* view, ProfileIDValue liveProfileId,
                           std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysisService,
                           std::shared_ptr<IPool<SpeechPortfolioItemPresenter>> itemPool,
                           std::shared_ptr<ProgramFilterPresenter> filter);
  // Ends the filter subscriptions, which point to this object, in case Hide did not run before.
  ~SpeechPortfolioPresenter() override;

  void Show() override;
  // Ends the subscriptions but leaves the rows in items; the next Show returns them to the pool.
  void Hide() override;
  const std::vector<std::shared_ptr<SpeechPortfolioItemPresenter>>& Items() const override { return items; }
  // The id is ignored and the task is already complete, because the rows are loaded by Show.
  Engine::Task<> DisplayContent(const Model::ProfileProgramID&) override {
    return Engine::Task<>::CompletedTask();
  }

  const std::shared_ptr<ProgramFilterPresenter>& Filter() const { return filter; }

 private:
  void CreateListItems(const std::vector<SpeechScore>& scores);
  void FilterItems();
  void ReturnItemPresenters();
  void Unsubscribe();
  void Period_ValueChanged(Engine::TimeSpan);
  void Program_ValueChanged(const OptionalText&);
  void Subprogram_ValueChanged(const OptionalText&);
  void LessonNumber_ValueChanged(int);

  // Read at each Show, so a changed profile takes effect the next time the tab is shown. If null,
  // an empty id is used for the request.
  ProfileIDValue liveProfileId;
  std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysisService;
  std::shared_ptr<IPool<SpeechPortfolioItemPresenter>> itemPool;
  // The rows taken from the pool, bound from index 0 on to the scores that pass the filter.
  std::vector<std::shared_ptr<SpeechPortfolioItemPresenter>> items;
  std::shared_ptr<ProgramFilterPresenter> filter;
  // The last download in full, in the order received; the filter reads it but does not shorten it.
  std::vector<std::shared_ptr<const SpeechScore>> models;
  // True exactly while the four filter handlers are registered.
  bool subscribed = false;
};

class SpeechPortfolioView : public BaseView, public ISpeechPortfolioView {
  DASHBOARD_PRESENTER_TYPE(SpeechPortfolioPresenter)
 public:
  Engine::Ref<ScrollRectWithEvents> scrollRect;
  Engine::Ref<Engine::Image> scrollBarImage, scrollBarBgImage;
  Engine::Ref<Engine::Transform> content, filterBarContainer;
  // Stands in for the list when a download brings no scores; Show hides it again before each
  // request.
  Engine::Ref<Engine::GameObject> noRecordDataPage;

  void PlaceItem(ISpeechPortfolioItemView* item) override;
  void ShowNoItemsIndicator() override;
  void HideNoItemsIndicator() override;
  void PlaceFilter(IProgramFilterView* filter) override;

 protected:
  void Awake() override;
};

}  // namespace VazDashboard
