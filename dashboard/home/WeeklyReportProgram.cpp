/*
 * Turns one program's progress into what its row shows. The presenter drops a model equal to the
 * one it holds, and otherwise stores it and pushes first the status and then the icon found in the
 * registry. The view maps the status to four objects and skips references that are not set.
 */
#include "dashboard/home/WeeklyReportProgram.h"

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/widgets/Pagination.h"
#include "dashboard/widgets/SnapScroller.h"
#include "engine/debug/Debug.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {
namespace {

using Model::WeeklyReport::WeeklyProgramProgressStatus;

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void WeeklyReportProgramPresenter::SetModel(const Model::WeeklyReport::WeeklyProgramProgressModel& value) {
  // The modelSet test matters on the first call: a value that happens to equal the default-built
  // model would otherwise return here and never reach the view.
  if (modelSet && value.ID == model.ID && value.Status == model.Status) return;
  modelSet = true;
  model = value;
  auto* view = TypedView();
  if (!view) return;
  view->SetProgramStatus(model.Status);
  // A missing registry and a null lookup end the same way: the view gets a null sprite, not the
  // icon of the program shown before.
  auto config = programRegistry ? programRegistry->Get(model.ID) : nullptr;
  // The registry owns its sprites; the images only borrow them.
  std::shared_ptr<Engine::Sprite> sprite(std::shared_ptr<void>{}, config ? config->Sprite() : nullptr);
  // The pointer has no owner behind it, so its copies keep nothing alive and the registry's sprite
  // must outlive its use. Both images get the same sprite.
  view->SetProgramIcon(sprite, sprite);
}

void WeeklyReportProgramView::SetProgramIcon(std::shared_ptr<Engine::Sprite> icon,
                                             std::shared_ptr<Engine::Sprite> inactiveIcon) {
  if (iconImage) iconImage->SetSprite(std::move(icon));
  if (inactiveIconImage) inactiveIconImage->SetSprite(std::move(inactiveIcon));
}

// Sets all four objects on each call, so nothing is left from an earlier status. Started gives
// active and started on, inactive and completed off; NotStarted leaves just inactive on.
void WeeklyReportProgramView::SetProgramStatus(WeeklyProgramProgressStatus status) {
  auto show = [](const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  };
  show(activeObject, status != WeeklyProgramProgressStatus::NotStarted);
  show(inactiveObject, status == WeeklyProgramProgressStatus::NotStarted);
  show(startedObject, status == WeeklyProgramProgressStatus::Started);
  show(completedObject, status == WeeklyProgramProgressStatus::Completed);
}

}  // namespace VazDashboard
