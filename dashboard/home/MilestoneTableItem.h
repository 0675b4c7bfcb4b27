/*
 * Declares one table row as a presenter holding a shared, read-only milestone and a view that
 * takes plain display values. The view interface receives finished strings and a sprite, so it
 * needs no knowledge of the model. The table sets the model first and then shows the row, and a
 * pooled row gets a new model at each use.
 */
#pragma once
// One row of the milestone table: the milestone's title and date, and its medal (a pale star
// until it has one).
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/milestones/MilestoneModel.h"
#include "dashboard/data/milestones/MilestonesSummaryRepository.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programscore/ProgramScoreRepository.h"
#include "platform/scene/Object.h"

namespace Engine {
// Forward declarations are enough here, since the header names these types only in pointers and
// references.
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

class IMilestoneTableItemView : public virtual IView {
 public:
  // Passes the whole state of the row in one call, so a reused row needn't keep anything from its
  // last milestone.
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
  // Shared with the summary it came from and const, so a row can't alter the milestone.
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

}  // namespace VazDashboard
