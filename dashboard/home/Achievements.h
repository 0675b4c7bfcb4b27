#pragma once
// The achievements page: one program's icon and name over a table of its milestones (medal,
// title, date and a mark once achieved) for the selected child.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/MilestoneModel.h"
#include "dashboard/data/MilestonesSummaryRepository.h"
#include "dashboard/data/ProfileInformationModel.h"
#include "dashboard/data/ProfileInformationRepository.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramScoreRepository.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Object.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace VazDashboard {

class IMilestoneTableItemView : public virtual IView {
 public:
  virtual void Display(bool achieved, const std::string& title, const std::string& date,
                       Engine::Sprite* medal) = 0;
};

class MilestoneTableItemPresenter : public BasePresenter<IMilestoneTableItemView> {
 public:
  static constexpr const char* DateFormatTextID = "DATE_FORMAT";
  explicit MilestoneTableItemPresenter(IMilestoneTableItemView* view);
  const std::shared_ptr<const Model::MilestoneModel>& Model() const { return model; }
  void SetModel(std::shared_ptr<const Model::MilestoneModel> value);

 private:
  std::shared_ptr<const Model::MilestoneModel> model;
};

class MilestoneTableItemView : public BaseView, public IMilestoneTableItemView {
  DASHBOARD_PRESENTER_TYPE(MilestoneTableItemPresenter)
 public:
  Engine::Ref<Engine::Image> medalImage;
  Engine::Ref<Engine::Text> titleLabel, dateLabel;
  Engine::Ref<Engine::GameObject> achievedObject;
  void Display(bool achieved, const std::string& title, const std::string& date,
               Engine::Sprite* medal) override;

 protected:
};

class IMilestoneTableView : public virtual IView {
 public:
  virtual void PlaceItem(IView* item) = 0;
};

class IMilestoneTablePresenter : public virtual IPresenter {
 public:
  virtual const std::vector<std::shared_ptr<MilestoneTableItemPresenter>>& Items() const = 0;
  virtual Engine::Task<> DisplayContent(const Model::ProfileProgramID& id) = 0;
};

class MilestoneTablePresenter : public BasePresenter<IMilestoneTableView>, public IMilestoneTablePresenter {
 public:
  MilestoneTablePresenter(
      IMilestoneTableView* view,
      std::shared_ptr<Repository::MilestonesSummary::IMilestonesSummaryRepository> repository,
      std::shared_ptr<IPool<MilestoneTableItemPresenter>> itemPool);
  const std::vector<std::shared_ptr<MilestoneTableItemPresenter>>& Items() const override { return items; }
  // Only the refresh started last fills the table: an earlier one's summary is dropped.
  Engine::Task<> DisplayContent(const Model::ProfileProgramID& id) override;

 private:
  std::shared_ptr<Repository::MilestonesSummary::IMilestonesSummaryRepository> milestonesSummaryRepository;
  std::shared_ptr<IPool<MilestoneTableItemPresenter>> itemPool;
  std::vector<std::shared_ptr<MilestoneTableItemPresenter>> items;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  int generation = 0;
};

class MilestoneTableView : public BaseView, public IMilestoneTableView {
  DASHBOARD_PRESENTER_TYPE(MilestoneTablePresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  void PlaceItem(IView* item) override;

 protected:
};

class IAchievementsView : public virtual IView {
 public:
  virtual void SetProgramSprite(Engine::Sprite* sprite) = 0;
  virtual void SetProgramText(const std::string& text, Engine::Color color) = 0;
  virtual void PlaceTable(IView* table) = 0;
};

// Pushed over the page that opened it, as a page of its own: the navigation bar follows it.
class AchievementsPresenter : public BasePresenter<IAchievementsView>, public IPagePresenter {
 public:
  AchievementsPresenter(IAchievementsView* view,
                        Repository::Profile::LiveValue<std::string> profileIdLiveData,
                        std::shared_ptr<IMilestoneTablePresenter> milestoneTable);
  ~AchievementsPresenter() override;
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::Achievement; }
  void Show() override;
  void Hide() override;
  Model::ProfileProgramID ProgressID() const;
  const std::shared_ptr<IMilestoneTablePresenter>& MilestoneTable() const { return milestoneTable; }

  std::shared_ptr<Configuration::ProgramConfig> ProgramConfig;

 private:
  void ProfileID_ValueChanged(const std::string& profileID);

  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  std::shared_ptr<IMilestoneTablePresenter> milestoneTable;
  bool subscribed = false;
};

class AchievementsView : public BaseView, public IAchievementsView {
  DASHBOARD_PRESENTER_TYPE(AchievementsPresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Text> programNameLabel;
  Engine::Ref<Engine::Image> programImage;
  void SetProgramSprite(Engine::Sprite* sprite) override;
  void SetProgramText(const std::string& text, Engine::Color color) override;
  void PlaceTable(IView* table) override;

 protected:
};

class IProgramScoresView : public virtual IView {
 public:
  virtual void DisplayAllProgramsView() = 0;
};

// Shows and hides its view; reads nothing yet.
class ProgramScoresPresenter : public BasePresenter<IProgramScoresView> {
 public:
  ProgramScoresPresenter(
      IProgramScoresView* view,
      std::shared_ptr<Repository::ProgramScore::IProgramScoreRepository> programScoreRepository)
      : BasePresenter(view), programScoreRepository(std::move(programScoreRepository)) {}

 private:
  std::shared_ptr<Repository::ProgramScore::IProgramScoreRepository> programScoreRepository;
};

}  // namespace VazDashboard
