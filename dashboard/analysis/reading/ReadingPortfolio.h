#pragma once
// The reading page's portfolio tab: one row per keyword the child has met (tested, success rate,
// seen, heard, scheduled) under the program and proficiency filters. Program-side filters and the
// profile reload the list; the proficiency filter only filters what is loaded. Rows come from the
// shared pool and hold the model objects the scheduler popups flip.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/analysis/reading/ReadingPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "platform/runtime/Task.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class ScrollRectWithEvents;

class IReadingPortfolioView : public virtual IView {
 public:
  virtual void PlaceItem(IReadingPortfolioItemView* item) = 0;
  virtual void ShowNoItemsIndicator() = 0;
  virtual void HideNoItemsIndicator() = 0;
  virtual void PlaceFilters(IView* programFilter, IView* proficiencyFilter) = 0;
};

class ReadingPortfolioPresenter : public BasePresenter<IReadingPortfolioView>, public IPagePresenter {
 public:
  ReadingPortfolioPresenter(
      IReadingPortfolioView* view, ProfileIDValue liveProfileID,
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository,
      std::shared_ptr<IPool<ReadingPortfolioItemPresenter>> itemPool,
      std::shared_ptr<ProgramFilterPresenter> programFilter,
      std::shared_ptr<ProficiencyFilterPresenter> proficiencyFilter);
  ~ReadingPortfolioPresenter() override;

  const std::shared_ptr<IPool<ReadingPortfolioItemPresenter>>& ItemPool() const { return itemPool; }
  const std::shared_ptr<ProgramFilterPresenter>& ProgramFilter() const { return programFilter; }
  const std::shared_ptr<ProficiencyFilterPresenter>& ProficiencyFilter() const { return proficiencyFilter; }
  const std::vector<std::shared_ptr<ReadingPortfolioItemPresenter>>& Items() const { return items; }
  const WordModels& Models() const { return models; }
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::ReadingAnalysis; }

  // The first period ("THIS_WEEK") and the proficiency, as if the user had picked them.
  void DetailButtonClicked(Model::Proficiency proficiency);

  void Show() override;
  void Hide() override;
  Engine::Task<> Load();

 private:
  void Subscribe(bool on);
  void Reload();
  void CreateRows(const Repository::ProgramProgressDetail::Detail& detail);
  void Filter();
  void Period_Changed(const Engine::TimeSpan&) { Reload(); }
  void Text_Changed(const OptionalText&) { Reload(); }
  void Lesson_Changed(const int&) { Reload(); }
  void Profile_Changed(const std::string&) { Reload(); }
  void Proficiency_Changed(const Model::Proficiency&) { Filter(); }

  ProfileIDValue liveProfileID;
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository;
  std::shared_ptr<IPool<ReadingPortfolioItemPresenter>> itemPool;
  std::vector<std::shared_ptr<ReadingPortfolioItemPresenter>> items;
  std::shared_ptr<ProgramFilterPresenter> programFilter;
  std::shared_ptr<ProficiencyFilterPresenter> proficiencyFilter;
  WordModels models;
  bool subscribed = false;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

// Editor-set: the row container, the empty-state object, the scroll view and its bar images.
class ReadingPortfolioView : public BaseView, public IReadingPortfolioView {
  DASHBOARD_PRESENTER_TYPE(ReadingPortfolioPresenter)
 public:
  Engine::Ref<Engine::Transform> keywordItemsContent;
  Engine::Ref<Engine::GameObject> noKeywordDataObject;
  Engine::Ref<ScrollRectWithEvents> scrollRect;
  Engine::Ref<Engine::Transform> filterBarContainer;
  Engine::Ref<Engine::Image> scrollBarBackground;
  Engine::Ref<Engine::Image> scrollBarHandle;

  void PlaceItem(IReadingPortfolioItemView* item) override;
  void ShowNoItemsIndicator() override;
  void HideNoItemsIndicator() override;
  void PlaceFilters(IView* programFilter, IView* proficiencyFilter) override;

 protected:
  void Awake() override;

 private:
  void ShowScrollBar(bool shown);
};

}  // namespace VazDashboard
