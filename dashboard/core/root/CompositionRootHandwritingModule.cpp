// The composition root's handwriting module: the factories of its slots.
#include "dashboard/core/root/CompositionRootModules.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/DialogPresenter.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/Caches.h"
#include "dashboard/data/DailyMetrics.h"
#include "dashboard/data/DailyMetricsRepository.h"
#include "dashboard/data/DailyReportService.h"
#include "dashboard/data/DefaultStorageProvider.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/MediaServices.h"
#include "dashboard/data/MilestonesSummary.h"
#include "dashboard/data/PhonemeStatistics.h"
#include "dashboard/data/PrewritingAnalysis.h"
#include "dashboard/data/ProfileInformation.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgress.h"
#include "dashboard/data/RandomDailyMetrics.h"
#include "dashboard/data/RandomSpeechScoreDailyMetrics.h"
#include "dashboard/data/SpeechAnalysis.h"
#include "dashboard/data/SpeechScoreDailyMetrics.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/data/WordStatistics.h"
#include "dashboard/data/WritingPortfolio.h"
#include "dashboard/data/WritingScores.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

// Fills the slots with the factories that build the handwriting pages, their data chains, item
// pools and services. Two chains run from data source to repository for the portfolio and the
// scores, and meet in the photo service, which the gallery items use; the prewriting analysis has
// a chain of its own. Nothing is built in the body itself: each lambda reads the context and other
// slots when it runs, so the order of the bindings here doesn't matter.
void HandwritingModule::Bind() {
  photoPresenter.Bind([this] {
    // The view is asked for by presenter type and view interface, with no contract name. Hiding it
    // inside the factory means that whoever asks for the popup first already gets it hidden.
    auto made =
        std::make_shared<PhotoPresenter>(ctx.refs.viewResolver->Resolve<PhotoPresenter, IPhotoView>());
    // Full screen: hidden until a photo is presented, or it would take the pages' taps.
    if (auto* view = made->View()) view->Hide();
    return made;
  });
  prewritingAnalysisPage.Bind([this] { return MakePrewritingAnalysisPage(); });
  photoCapturePage.Bind([this] { return MakePhotoCapturePage(); });
  writingPortfolioPage.Bind([this] { return MakeWritingPortfolioPage(); });
  writingAnalysisPage.Bind([this] { return MakeWritingAnalysisPage(); });
  handwritingGalleryPage.Bind([this] { return MakeHandwritingGalleryPage(); });
  // The return type is spelled out because the two branches make different classes; without it the
  // lambda's return type couldn't be deduced.
  prewritingAnalysisDataSource.Bind(
      [this]() -> std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource> {
        // Read when the factory runs, so the flag has to be set before the data source is first
        // made.
        if (ctx.refs.useMockData)
          return std::make_shared<PrewritingAnalysis::RandomPrewritingAnalysisDataSource>();
        // Only the local source needs the week's first day; the random one is made with no
        // arguments.
        return std::make_shared<PrewritingAnalysis::LocalPrewritingAnalysisDataSource>(
            ctx.refs.veskData, ctx.settings.WeekStartDay);
      });
  prewritingAnalysisRepository.Bind([this] {
    return std::make_shared<PrewritingAnalysis::PrewritingAnalysisRepository>(
        ctx.slots.PrewritingAnalysisDataSource());
  });
  writingPortfolioDataSource.Bind([this] {
    // The path factory turns a photo's file key into a path under the storage path and photo
    // folder. The thumbnail creator has no slot: it is made here for this data source.
    return std::make_shared<WritingPortfolio::WritingPortfolioDataSource>(
        ctx.refs.veskHandwriting, ctx.PhotoPathFactory(), std::make_shared<Svc::EngineThumbnailCreator>());
  });
  writingPortfolioRepository.Bind([this] {
    return std::make_shared<WritingPortfolio::WritingPortfolioRepository>(
        ctx.slots.WritingPortfolioDataSource());
  });
  writingScoreDataSource.Bind([this] {
    using Model::WritingPortfolio::WritingCategoryID;
    using Model::WritingPortfolio::WritingScoreModel;
    // Three parts are layered here: the source that reads the scores from the handwriting engine,
    // a selector driven by the global connectivity state, and a persistent cache of score lists
    // keyed by writing category. The repository sees just the outer source, through the common
    // interface. The cache is kept in shared storage under the file named in the settings, so its
    // key and value types belong with that file's content.
    return std::make_shared<WritingScoreRepository::CachedVeskHandwritingWritingScoreDataSource>(
        std::make_shared<WritingScoreRepository::VeskHandwritingWritingScoreDataSource>(
            ctx.refs.veskHandwriting),
        std::make_shared<VeskWeb::OnlineStatusExecutionSelector>(VeskWeb::GlobalConnectivity::Instance()),
        std::make_shared<Svc::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>>>(
            ctx.SharedStorage(ctx.settings.WritingScoreStorageFile)));
  });
  writingScoreRepository.Bind([this] {
    return std::make_shared<WritingScoreRepository::WritingScoreRepository>(
        ctx.slots.WritingScoreDataSource());
  });
  handwritingPortfolioItemPool.Bind([this] {
    // These items need nothing but their view, so the plain pool is enough: it resolves a new view
    // per item and passes it to the presenter's constructor.
    return ctx.MakePlainPool<HandwritingPortfolioItemPresenter, IHandwritingPortfolioItemView>();
  });
  handwritingGalleryItemPool.Bind([this] {
    // The empty first argument is the view contract. The lambda runs once per item made, each time
    // with a newly resolved view, while the photo service and sprite creator come from their
    // slots.
    return ctx.MakePool<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>(
        {}, [this](IHandwritingGalleryItemView* view) {
          return std::make_shared<HandwritingGalleryItemPresenter>(
              view, writingPortfolioPhotoService.Get(), spriteCreator.Get(),
              [this](std::shared_ptr<Engine::Sprite> picture) {
                // The picture arrives by value, so its shared ownership is moved on to the popup
                // without another reference count change.
                NavigateToPhotoPresenter(std::move(picture));
              });
        });
  });
  mediaCaptureService.Bind([] { return std::make_shared<Svc::MediaCaptureService>(); });
  writingPortfolioPhotoService.Bind([this] {
    // Both repositories come from this module's own slots, so asking for the photo service also
    // asks for the portfolio and score chains beneath them.
    return std::make_shared<Svc::WritingPortfolio::WritingPortfolioPhotoService>(
        writingPortfolioRepository.Get(), writingScoreRepository.Get());
  });
  spriteCreator.Bind([] { return std::make_shared<Svc::WebRequestSpriteCreator>(); });
}

}  // namespace VazDashboard::Ioc
