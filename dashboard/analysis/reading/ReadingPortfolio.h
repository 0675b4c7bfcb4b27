#pragma once
// The reading page's portfolio tab: one row per keyword the child has met (tested, success rate,
// seen, heard, scheduled) under the program and proficiency filters. Program-side filters and the
// profile reload the list; the proficiency filter only filters what is loaded. Rows come from the
// shared pool and hold the model objects the scheduler popups flip.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/IProgramProgressDetailDataSource.h"
#include "dashboard/data/ProgramProgressDetailRepository.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class ScrollRectWithEvents;

class IReadingPortfolioItemView : public virtual IView {
 public:
  virtual std::string Keyword() const = 0;
  virtual void SetKeyword(const std::string& text) = 0;
  virtual std::string TestedColumnValue() const = 0;
  virtual void SetTestedColumnValue(const std::string& text) = 0;
  virtual std::string SuccessColumnValue() const = 0;
  virtual void SetSuccessColumnValue(const std::string& text) = 0;
  virtual std::string SeenColumnValue() const = 0;
  virtual void SetSeenColumnValue(const std::string& text) = 0;
  virtual std::string HeardColumnValue() const = 0;
  virtual void SetHeardColumnValue(const std::string& text) = 0;
  virtual bool Scheduled() const = 0;
  virtual void SetScheduled(bool scheduled) = 0;
  virtual int AddRescheduleOnClick(std::function<void()> handler) = 0;
  virtual void RemoveRescheduleOnClick(int id) = 0;
};

class ReadingPortfolioItemPresenter : public BasePresenter<IReadingPortfolioItemView> {
 public:
  ReadingPortfolioItemPresenter(IReadingPortfolioItemView* view,
                                std::shared_ptr<KeywordSchedulerPresenter> addScheduler,
                                std::shared_ptr<KeywordSchedulerPresenter> removeScheduler,
                                KeywordReschedulerAction reschedule);
  ~ReadingPortfolioItemPresenter() override;
  const std::shared_ptr<KeywordSchedulerPresenter>& AddScheduler() const { return addScheduler; }
  const std::shared_ptr<KeywordSchedulerPresenter>& RemoveScheduler() const { return removeScheduler; }
  const WordModel& Model() const { return model; }
  void SetModel(WordModel word) { model = std::move(word); }
  void PresentKeyword(WordModel word);
  void Render();
  void Reschedule(const WordModels& words, bool add) {
    if (reschedule) reschedule(words, add);
  }
  // "--" without a quiz, else the rounded share of correct answers ("12%").
  static std::string SuccessText(const Model::WordStatisticsModel& word);

  void Show() override;
  void Hide() override;

 private:
  void Unsubscribe();
  void ScheduleChanged(const WordModels& changed);

  std::shared_ptr<KeywordSchedulerPresenter> addScheduler, removeScheduler;
  KeywordReschedulerAction reschedule;
  WordModel model;
  std::optional<int> addSubscription, removeSubscription, clickSubscription;
};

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

class ReadingPortfolioItemView : public BaseView, public IReadingPortfolioItemView {
  DASHBOARD_PRESENTER_TYPE(ReadingPortfolioItemPresenter)
 public:
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Text> testedText;
  Engine::Ref<Engine::Text> successText;
  Engine::Ref<Engine::Text> seenText;
  Engine::Ref<Engine::Text> heardText;
  Engine::Ref<Engine::Button> rescheduleButton;
  Engine::Ref<Engine::GameObject> rescheduleCheckmark;

  std::string Keyword() const override { return Read(keywordText); }
  void SetKeyword(const std::string& text) override { Write(keywordText, text); }
  std::string TestedColumnValue() const override { return Read(testedText); }
  void SetTestedColumnValue(const std::string& text) override { Write(testedText, text); }
  std::string SuccessColumnValue() const override { return Read(successText); }
  void SetSuccessColumnValue(const std::string& text) override { Write(successText, text); }
  std::string SeenColumnValue() const override { return Read(seenText); }
  void SetSeenColumnValue(const std::string& text) override { Write(seenText, text); }
  std::string HeardColumnValue() const override { return Read(heardText); }
  void SetHeardColumnValue(const std::string& text) override { Write(heardText, text); }
  bool Scheduled() const override;
  void SetScheduled(bool scheduled) override;
  int AddRescheduleOnClick(std::function<void()> handler) override {
    return rescheduleClicked.Add(std::move(handler));
  }
  void RemoveRescheduleOnClick(int id) override { rescheduleClicked.Remove(id); }

 protected:
  void Awake() override;

 private:
  static std::string Read(const Engine::Text* text);
  static void Write(Engine::Text* text, const std::string& value);
  ViewEvent rescheduleClicked;
};

}  // namespace VazDashboard
