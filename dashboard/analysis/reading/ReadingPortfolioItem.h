/*
 * Declares the row as a view interface, a presenter that works only through that interface, and
 * the view that implements it with widgets. Text and the scheduled mark flow from the model
 * through the presenter to the view, while clicks flow back through handlers the presenter
 * registers. The presenter shares ownership of the schedulers and keeps the ids of its
 * subscriptions, which exist only while it is shown.
 */
#pragma once
// One row of the reading portfolio tab: a keyword, how often the child was tested on it, the share
// of right answers, how often it was seen and heard, and a check that adds it to or takes it off
// the re-teach schedule.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VazDashboard {

// Column values cross this interface as finished text, so number formatting and the "--" case stay
// in the presenter.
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
  // Returns the id that RemoveRescheduleOnClick needs. The presenter treats negative ids as
  // "nothing registered", so an implementation must not hand one out.
  virtual int AddRescheduleOnClick(std::function<void()> handler) = 0;
  virtual void RemoveRescheduleOnClick(int id) = 0;
};

// Expected order: give it a keyword, show it, and hide it before it is reused for another place.
// The model may be replaced while the row is shown, since the handlers read it when they run.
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
  // Stores the word without redrawing, so the view keeps its old text until Render runs;
  // PresentKeyword does both steps.
  void SetModel(WordModel word) { model = std::move(word); }
  void PresentKeyword(WordModel word);
  // Rereads every column from the model, which is how a change made to the model from outside
  // reaches the screen.
  void Render();
  // Forwards to the callback given at construction and does nothing if that is empty. With add
  // true the words are to be scheduled, with false taken off; the model itself is not changed
  // here.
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
  // Empty means not subscribed. The click id may also be -1, meaning the row was shown without a
  // view.
  std::optional<int> addSubscription, removeSubscription, clickSubscription;
};

// Every widget reference may be left unset: reads then give an empty string or false, and writes
// are dropped.
class ReadingPortfolioItemView : public BaseView, public IReadingPortfolioItemView {
  DASHBOARD_PRESENTER_TYPE(ReadingPortfolioItemPresenter)
 public:
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Text> testedText;
  Engine::Ref<Engine::Text> successText;
  Engine::Ref<Engine::Text> seenText;
  Engine::Ref<Engine::Text> heardText;
  Engine::Ref<Engine::Button> rescheduleButton;
  // Its active flag is the only place the view keeps the scheduled state; Scheduled() reads it
  // back from here.
  Engine::Ref<Engine::GameObject> rescheduleCheckmark;
  // The button's caption, with its two texts: not yet scheduled, and scheduled.
  Engine::Ref<Engine::Text> rescheduleText;
  std::string addCaption, addedCaption;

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
  // Null-tolerant helpers shared by the column getters and setters, so none of them needs its own
  // check.
  static std::string Read(const Engine::Text* text);
  static void Write(Engine::Text* text, const std::string& value);
  // Stands between the button and the handlers: Awake attaches one relay to the button, and
  // presenters add or remove their handlers here without touching the button.
  ViewEvent rescheduleClicked;
};

}  // namespace VazDashboard
