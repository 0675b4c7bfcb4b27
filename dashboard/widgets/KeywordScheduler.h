#pragma once
// The popups that put keywords on the child's re-teach schedule ("add") or take them off it
// ("remove"). They act on the very model objects of the rows that opened them, so a flag they flip
// shows in every row and label holding the same object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/keywords/IKeywordScheduler.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "dashboard/widgets/InformationPopup.h"
#include "dashboard/widgets/WordModels.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// Opens the "add" (flag set) or "remove" scheduler for the words.
using KeywordReschedulerAction = std::function<void(const WordModels&, bool)>;

// The models of a loaded list, each its own object to share between rows and popups.
WordModels ToSharedModels(const std::vector<Model::WordStatisticsModel>& words);
// Whether the list holds this very object.
bool ContainsModel(const WordModels& models, const WordModel& model);

class IKeywordSchedulerView : public virtual IView {
 public:
  virtual int AddAddOnClick(std::function<void()> handler) = 0;
  virtual void RemoveAddOnClick(int id) = 0;
  virtual int AddRemoveOnClick(std::function<void()> handler) = 0;
  virtual void RemoveRemoveOnClick(int id) = 0;
  virtual int AddCloseOnClick(std::function<void()> handler) = 0;
  virtual void RemoveCloseOnClick(int id) = 0;
};

class IKeywordSchedulerPresenter : public virtual IPresenter {
 public:
  virtual int AddOnKeywordScheduleChanged(std::function<void(const WordModels&)> handler) = 0;
  virtual void RemoveOnKeywordScheduleChanged(int id) = 0;
  virtual void SetModel(WordModels keywords) = 0;
};

class KeywordSchedulerPresenter : public InformationPopupPresenter<IKeywordSchedulerView>,
                                  public IKeywordSchedulerPresenter {
 public:
  KeywordSchedulerPresenter(IKeywordSchedulerView* view,
                            std::shared_ptr<Services::IKeywordScheduler> scheduler);

  int AddOnKeywordScheduleChanged(std::function<void(const WordModels&)> handler) override {
    return scheduleChanged.AddListener(std::move(handler));
  }
  void RemoveOnKeywordScheduleChanged(int id) override { scheduleChanged.RemoveListener(id); }
  void SetModel(WordModels keywords) override { model = std::move(keywords); }
  const WordModels& Words() const { return model; }

  // Writes the schedule, then flags the models and tells the listeners; a scheduler that fails
  // leaves flags and listeners alone and the popup open.
  void View_AddToSchedule() { Write(true); }
  void View_RemoveFromSchedule() { Write(false); }

 private:
  void Write(bool add);

  std::shared_ptr<Services::IKeywordScheduler> scheduler;
  WordModels model;
  Engine::UIEvent<WordModels> scheduleChanged;
};

// Editor-set: the close button and the action buttons the popup offers (either may be absent).
class KeywordSchedulerView : public BaseView, public IKeywordSchedulerView {
  DASHBOARD_PRESENTER_TYPE(KeywordSchedulerPresenter)
 public:
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> addScheduleButton;
  Engine::Ref<Engine::Button> removeScheduleButton;

  int AddAddOnClick(std::function<void()> handler) override { return addClicked.Add(std::move(handler)); }
  void RemoveAddOnClick(int id) override { addClicked.Remove(id); }
  int AddRemoveOnClick(std::function<void()> handler) override {
    return removeClicked.Add(std::move(handler));
  }
  void RemoveRemoveOnClick(int id) override { removeClicked.Remove(id); }
  int AddCloseOnClick(std::function<void()> handler) override { return closeClicked.Add(std::move(handler)); }
  void RemoveCloseOnClick(int id) override { closeClicked.Remove(id); }

 protected:
  void Awake() override;

 private:
  ViewEvent addClicked, removeClicked, closeClicked;
};

}  // namespace VazDashboard
