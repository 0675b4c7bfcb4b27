#pragma once
// One proficiency group of the schedule page: its title, word count, keyword labels and a toggle
// that puts the whole group on the re-teach schedule or takes it off.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/reading/KeywordGroup.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programdetail/IKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

class DynamicBgColorLabel;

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

}  // namespace VazDashboard
