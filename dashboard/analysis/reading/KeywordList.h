#pragma once
// The schedule page: for the program picked on the program toggles, the child's keywords grouped
// by proficiency, each group with its count, its keywords as labels marked when scheduled and a
// group-wide schedule toggle. Labels and groups share the model objects with the scheduler popups.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/data/IKeywordProficiencyGrouper.h"
#include "dashboard/data/Proficiency.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgressDetailRepository.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

class DynamicBgColorLabel;
class ScrollRectWithEvents;

// A proficiency group over shared model objects.
struct KeywordGroup {
  Model::Proficiency proficiency = Model::Proficiency::All;
  std::string title;
  Engine::Color color{0, 0, 0, 0};
  WordModels keywords;
};

// The grouper's groups of the models, each keyword the very object of `words`.
std::vector<KeywordGroup> GroupModels(Services::IKeywordProficiencyGrouper& grouper, const WordModels& words);

class IKeywordGroupListItemView : public virtual IView {
 public:
  virtual int AddScheduleButtonOnClick(std::function<void()> handler) = 0;
  virtual void RemoveScheduleButtonOnClick(int id) = 0;
  virtual void SetTitle(const std::string& title, const std::string& wordCount, Engine::Color color) = 0;
  virtual void AddKeyword(IView* label) = 0;
  virtual void SetScheduleToggle(bool on) = 0;
};

class KeywordGroupListItemPresenter : public BasePresenter<IKeywordGroupListItemView> {
 public:
  static constexpr const char* WordCountFormatID = "KEYWORD_GROUP_WORD_COUNT";

  KeywordGroupListItemPresenter(IKeywordGroupListItemView* view,
                                std::shared_ptr<IPool<LabelPresenter>> labelPool,
                                std::shared_ptr<KeywordSchedulerPresenter> addScheduler,
                                std::shared_ptr<KeywordSchedulerPresenter> removeScheduler,
                                KeywordReschedulerAction reschedule,
                                std::map<WordModel, std::shared_ptr<LabelPresenter>> keywordToLabelMap = {});
  ~KeywordGroupListItemPresenter() override;
  const std::shared_ptr<IPool<LabelPresenter>>& LabelPool() const { return labelPool; }
  const std::shared_ptr<KeywordSchedulerPresenter>& AddScheduler() const { return addScheduler; }
  const std::shared_ptr<KeywordSchedulerPresenter>& RemoveScheduler() const { return removeScheduler; }
  const KeywordGroup& Model() const { return model; }
  const std::map<WordModel, std::shared_ptr<LabelPresenter>>& KeywordToLabelMap() const {
    return keywordToLabelMap;
  }
  const std::vector<std::shared_ptr<LabelPresenter>>& Labels() const { return labels; }

  void SetModel(KeywordGroup group);
  void Reschedule(const WordModels& words, bool add) { ModifySchedule(words, add); }
  // Remove when every keyword is scheduled, else add all of them.
  void ScheduleButtonClicked();

  void Show() override;
  void Hide() override;

 private:
  void ModifySchedule(const WordModels& words, bool add);
  bool AllScheduled() const;
  void ScheduleChanged(const WordModels& changed);
  void Unsubscribe();

  std::shared_ptr<IPool<LabelPresenter>> labelPool;
  std::shared_ptr<KeywordSchedulerPresenter> addScheduler, removeScheduler;
  KeywordReschedulerAction reschedule;
  KeywordGroup model;
  std::map<WordModel, std::shared_ptr<LabelPresenter>> keywordToLabelMap;
  std::vector<std::shared_ptr<LabelPresenter>> labels;
  std::optional<int> buttonSubscription, addSubscription, removeSubscription;
};

class IKeywordListView : public virtual IView {
 public:
  virtual void AddKeywordGroup(IKeywordGroupListItemView* group) = 0;
  virtual void PlaceProgramSelector(IToggleGroupView* selector) = 0;
};

class KeywordListPresenter : public BasePresenter<IKeywordListView>, public IPagePresenter {
 public:
  KeywordListPresenter(
      IKeywordListView* view, ProfileIDValue profileID,
      std::shared_ptr<Configuration::IProgramConfigRegistry> programs,
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> details,
      std::shared_ptr<Services::IKeywordProficiencyGrouper> grouper,
      std::shared_ptr<IPool<KeywordGroupListItemPresenter>> groupPool,
      std::shared_ptr<ToggleGroupPresenter> programSelector);
  ~KeywordListPresenter() override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::Schedule; }
  const std::shared_ptr<IPool<KeywordGroupListItemPresenter>>& GroupPool() const { return groupPool; }
  const std::shared_ptr<ToggleGroupPresenter>& ProgramSelector() const { return programSelector; }
  const std::vector<std::shared_ptr<KeywordGroupListItemPresenter>>& ItemPresenters() const { return items; }
  std::optional<std::string> ProgramID() const;

  void Show() override;
  void Hide() override;
  Engine::Task<> Display();

 private:
  void ProgramSelector_ItemSelected(const std::string& id);
  void CreateGroups(const WordModels& words);

  ProfileIDValue profileID;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programs;
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> details;
  std::shared_ptr<Services::IKeywordProficiencyGrouper> grouper;
  std::shared_ptr<IPool<KeywordGroupListItemPresenter>> groupPool;
  std::shared_ptr<ToggleGroupPresenter> programSelector;
  std::vector<std::shared_ptr<KeywordGroupListItemPresenter>> items;
  std::shared_ptr<Configuration::ProgramConfig> program;
  std::optional<int> selectorSubscription;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

class KeywordListView : public BaseView, public IKeywordListView {
  DASHBOARD_PRESENTER_TYPE(KeywordListPresenter)
 public:
  Engine::Ref<Engine::Transform> programSelectorContainer;
  Engine::Ref<Engine::Transform> groupContainer;
  Engine::Ref<ScrollRectWithEvents> scrollRect;

  void AddKeywordGroup(IKeywordGroupListItemView* group) override;
  void PlaceProgramSelector(IToggleGroupView* selector) override;

 protected:
};

class KeywordGroupListItemView : public BaseView, public IKeywordGroupListItemView {
  DASHBOARD_PRESENTER_TYPE(KeywordGroupListItemPresenter)
 public:
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Toggle> scheduleToggle;
  Engine::Ref<Engine::Button> scheduleButton;
  Engine::Ref<Engine::Transform> keywordContainer;
  Engine::Ref<DynamicBgColorLabel> wordCountLabel;
  Engine::Ref<Engine::Image> verticalLineImage;
  Engine::Color defalutColor{0, 0, 0, 1};

  int AddScheduleButtonOnClick(std::function<void()> handler) override {
    return clicked.Add(std::move(handler));
  }
  void RemoveScheduleButtonOnClick(int id) override { clicked.Remove(id); }
  void SetTitle(const std::string& title, const std::string& wordCount, Engine::Color color) override;
  void AddKeyword(IView* label) override;
  void SetScheduleToggle(bool on) override;

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
  Engine::Color setScheduledColor{1, 1, 1, 1};
};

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
