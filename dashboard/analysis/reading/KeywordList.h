#pragma once
// The schedule page: for the program picked on the program toggles, the child's keywords grouped
// by proficiency, each group with its count, its keywords as labels marked when scheduled and a
// group-wide schedule toggle. Labels and groups share the model objects with the scheduler popups.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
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
#include "platform/runtime/Task.h"

namespace VazDashboard {

class ScrollRectWithEvents;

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

}  // namespace VazDashboard
