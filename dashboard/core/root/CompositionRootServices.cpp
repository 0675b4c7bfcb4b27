// The composition root's services and the profile settings repository.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/data/DefaultStorageProvider.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/MediaServices.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/data/WritingPortfolio.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

// Hands each slot a factory lambda instead of a finished object. The lambdas that need the root
// capture this, so refs, persistentStoragePath and the other slots are read when a factory runs,
// not when it is bound. A factory may therefore use a slot that is bound further down, but the
// root must still be there whenever one runs.
void CompositionRoot::BindServiceSlots() {
  reports->keywordProficiencyGrouper.Bind(
      [] { return std::make_shared<Svc::DefaultKeywordProficiencyGrouper>(); });
  // The return type is spelled out because the two branches make different classes. With
  // useMockData set, the lambda returns before veskData or the profile repository is touched.
  reports->keywordScheduler.Bind([this]() -> std::shared_ptr<Svc::IKeywordScheduler> {
    if (refs.useMockData) return std::make_shared<Svc::MockKeywordScheduler>();
    return std::make_shared<Svc::VeskDataKeywordScheduler>(refs.veskData, ProfileInformationRepository());
  });
  reports->weeklyReportNotificationService.Bind([this] {
    return std::make_shared<Svc::WeeklyReportNotificationService>(SharedStorage(WeeklyReportStorageFile),
                                                                  WeeklyReportGenerateDay);
  });
  reports->weeklyReportService.Bind([this] {
    return std::make_shared<Svc::DefaultWeeklyReportService>(
        WeeklyReportNotificationService(), WeeklyReportRepository(),
        [this, alive = alive](const WeeklyReport::Report& report) {
          // The callback holds its own copy of alive beside this. The flag has to be tested first:
          // once it reads false, the condition stops before WeeklyReportPopup is read through
          // this. When no popup handler is set, the report is simply not shown.
          if (*alive && WeeklyReportPopup) WeeklyReportPopup(report);
        });
  });
  // Draws on slots of two modules, reports and speech, so both modules must exist by the time this
  // factory runs.
  speech->speechAnalysisService.Bind([this] {
    return std::make_shared<Svc::SpeechAnalysisService>(reports->programProgressDetailRepository.Get(),
                                                        speech->speechScoreRepository.Get(), refs.veskSpeech);
  });
  analysis->phonemeSchedulerService.Bind([this] {
    return std::make_shared<Svc::PhonemeSchedulerService>(SharedStorage(PhonemeSchedulerStorageFile));
  });
  handwriting->mediaCaptureService.Bind([] { return std::make_shared<Svc::MediaCaptureService>(); });
  handwriting->writingPortfolioPhotoService.Bind([this] {
    return std::make_shared<Svc::WritingPortfolio::WritingPortfolioPhotoService>(
        handwriting->writingPortfolioRepository.Get(), handwriting->writingScoreRepository.Get());
  });
  reports->storageProviderService.Bind(
      [this] { return std::make_shared<Svc::Storage::DefaultStorageProvider>(persistentStoragePath); });
  handwriting->spriteCreator.Bind([] { return std::make_shared<Svc::WebRequestSpriteCreator>(); });
  reports->callBackActionsWithLauncherService.Bind(
      [] { return std::make_shared<VazDashboard::CallBackActionsWithLauncherService>(); });
  // The data source is made in place and handed straight to the repository; the root keeps no
  // handle to it.
  reports->profileSettingsRepository.Bind([] {
    return std::make_shared<Repository::Profile::ProfileSettingsRepository>(
        std::make_shared<Repository::Profile::PrefsProfileSettingsDataSource>());
  });
}

}  // namespace VazDashboard::Ioc
