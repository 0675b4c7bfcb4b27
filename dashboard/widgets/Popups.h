#pragma once
// The dashboard's popups: the report cards (a new one per call), the information popups of the
// graphs and pages, the photo, the phoneme information and the keyword schedulers. Each keeps
// what it is given and what it is set to; its view shows the presenter's name.
#include <memory>
#include <optional>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgressModels.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/InformationPopup.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard {

class IWeeklyReportView : public virtual IView {};
class IVocabularySizeInfoView : public virtual IView {};
class IPhotoView : public virtual IView {};
class IPhonemeInformationView : public virtual IView {};

class WeeklyReportPresenter : public BasePresenter<IWeeklyReportView> {
 public:
  WeeklyReportPresenter(IWeeklyReportView* view, std::shared_ptr<Services::IWeeklyReportNotificationService> notifications,
                        std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles,
                        Repository::Profile::LiveValue<int> level)
      : BasePresenter(view), notifications(std::move(notifications)), profiles(std::move(profiles)),
        level(std::move(level)) {}
  void SetModel(Repository::WeeklyReport::Report report) { model = std::move(report); }
  const Repository::WeeklyReport::Report& Model() const { return model; }

 private:
  std::shared_ptr<Services::IWeeklyReportNotificationService> notifications;
  std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles;
  Repository::Profile::LiveValue<int> level;
  Repository::WeeklyReport::Report model;
};

class VocabularySizeInfoPresenter : public BasePresenter<IVocabularySizeInfoView> {
 public:
  using BasePresenter::BasePresenter;
};

class PhotoPresenter : public BasePresenter<IPhotoView> {
 public:
  using BasePresenter::BasePresenter;
  void PresentPhoto(std::shared_ptr<Engine::Sprite> picture) { photo = std::move(picture); }
  const std::shared_ptr<Engine::Sprite>& Photo() const { return photo; }

 private:
  std::shared_ptr<Engine::Sprite> photo;
};

class PhonemeInformationPresenter : public BasePresenter<IPhonemeInformationView> {
 public:
  PhonemeInformationPresenter(IPhonemeInformationView* view,
                              std::shared_ptr<Services::IPhonemeSchedulerService> scheduler, ProfileIDValue profileID)
      : BasePresenter(view), scheduler(std::move(scheduler)), profileID(std::move(profileID)) {}

 private:
  std::shared_ptr<Services::IPhonemeSchedulerService> scheduler;
  ProfileIDValue profileID;
};

DASHBOARD_PLACEHOLDER_VIEW(WeeklyReportPresenter, WeeklyReportView, IWeeklyReportView)
DASHBOARD_PLACEHOLDER_VIEW(VocabularySizeInfoPresenter, VocabularySizeInfoView, IVocabularySizeInfoView)
DASHBOARD_PLACEHOLDER_VIEW(PhotoPresenter, PhotoView, IPhotoView)
DASHBOARD_PLACEHOLDER_VIEW(PhonemeInformationPresenter, PhonemeInformationView, IPhonemeInformationView)

}  // namespace VazDashboard
