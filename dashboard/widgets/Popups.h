#pragma once
// The dashboard's popups: the information popups of the graphs and pages, the photo, the phoneme
// information and the keyword schedulers. Each keeps what it is given and what it is set to; its
// view shows the presenter's name.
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
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard {

class IDeliverablesInfoView : public virtual IView {};
class IPhotoView : public virtual IView {};
class IPhonemeInformationView : public virtual IView {};
class IKeywordSchedulerView : public virtual IView {};

class DeliverablesInfoPresenter : public BasePresenter<IDeliverablesInfoView> {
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

class KeywordSchedulerPresenter : public BasePresenter<IKeywordSchedulerView> {
 public:
  KeywordSchedulerPresenter(IKeywordSchedulerView* view, std::shared_ptr<Services::IKeywordScheduler> scheduler)
      : BasePresenter(view), scheduler(std::move(scheduler)) {}
  void SetModel(std::vector<Model::WordStatisticsModel> words) { model = std::move(words); }
  const std::vector<Model::WordStatisticsModel>& Words() const { return model; }

 private:
  std::shared_ptr<Services::IKeywordScheduler> scheduler;
  std::vector<Model::WordStatisticsModel> model;
};

DASHBOARD_PLACEHOLDER_VIEW(DeliverablesInfoPresenter, DeliverablesInfoView, IDeliverablesInfoView)
DASHBOARD_PLACEHOLDER_VIEW(PhotoPresenter, PhotoView, IPhotoView)
DASHBOARD_PLACEHOLDER_VIEW(PhonemeInformationPresenter, PhonemeInformationView, IPhonemeInformationView)
DASHBOARD_PLACEHOLDER_VIEW(KeywordSchedulerPresenter, KeywordSchedulerView, IKeywordSchedulerView)

}  // namespace VazDashboard
