/*
 * Pairs a presenter, which holds the last model and the registry that supplies icons, with a view
 * that owns the row's widget references. The presenter reaches the view through its interface
 * alone, by two setters, and the row raises no events of its own.
 */
#pragma once
// One program in the weekly report: its icon, greyed when not started, and a started or completed
// mark.
#include <memory>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressModel.h"
#include "dashboard/data/weeklyreport/WeeklyProgramProgressStatus.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/data/weeklyreport/WeeklyReportNotificationService.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
// Forward names suffice, since these types appear here just inside Ref and shared_ptr.
class GameObject;
class Image;
class Sprite;
}  // namespace Engine

namespace VazDashboard {

class IWeeklyReportProgramView : public virtual IView {
 public:
  // Takes two sprites so that the active and inactive images can differ, though the presenter
  // passes the same one twice.
  virtual void SetProgramIcon(std::shared_ptr<Engine::Sprite> icon,
                              std::shared_ptr<Engine::Sprite> inactiveIcon) = 0;
  virtual void SetProgramStatus(Model::WeeklyReport::WeeklyProgramProgressStatus status) = 0;
};

class WeeklyReportProgramPresenter : public BasePresenter<IWeeklyReportProgramView> {
 public:
  // The registry may be null, in which case SetModel sends a null icon. In the initializer the
  // inner programRegistry is the parameter, not the member.
  WeeklyReportProgramPresenter(IWeeklyReportProgramView* view,
                               std::shared_ptr<Configuration::IProgramConfigRegistry> programRegistry)
      : BasePresenter(view), programRegistry(std::move(programRegistry)) {}
  void SetModel(const Model::WeeklyReport::WeeklyProgramProgressModel& value);

 private:
  std::shared_ptr<Configuration::IProgramConfigRegistry> programRegistry;
  Model::WeeklyReport::WeeklyProgramProgressModel model;
  // Tells a model that was set from the default-built one, which could compare equal to a real
  // value.
  bool modelSet = false;
};

class WeeklyReportProgramView : public BaseView, public IWeeklyReportProgramView {
  DASHBOARD_PRESENTER_TYPE(WeeklyReportProgramPresenter)
 public:
  Engine::Ref<Engine::Image> iconImage, inactiveIconImage;
  // activeObject is on for Started as well as Completed; startedObject and completedObject are
  // each on for their own status alone.
  Engine::Ref<Engine::GameObject> activeObject, inactiveObject, startedObject, completedObject;

  void SetProgramIcon(std::shared_ptr<Engine::Sprite> icon,
                      std::shared_ptr<Engine::Sprite> inactiveIcon) override;
  void SetProgramStatus(Model::WeeklyReport::WeeklyProgramProgressStatus status) override;

 protected:
};

}  // namespace VazDashboard
