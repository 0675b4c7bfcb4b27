// The composition root's handwriting module: the factories of its slots.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/media/EngineThumbnailCreator.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/media/MediaCaptureService.h"
#include "dashboard/data/media/WebRequestSpriteCreator.h"
#include "dashboard/data/prewriting/LocalPrewritingAnalysisDataSource.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingAnalysisRepository.h"
#include "dashboard/data/prewriting/RandomPrewritingAnalysisDataSource.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/storage/PersistentCache.h"
#include "dashboard/data/writing/CachedVeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/writing/VeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/writing/WritingCategoryID.h"
#include "dashboard/data/writing/WritingPortfolioDataSource.h"
#include "dashboard/data/writing/WritingPortfolioPhotoService.h"
#include "dashboard/data/writing/WritingPortfolioRepository.h"
#include "dashboard/data/writing/WritingScoreModel.h"
#include "dashboard/data/writing/WritingScoreRepository.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/Toggle.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

void HandwritingModule::Bind() {
  photoPresenter.Bind([this] {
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
  prewritingAnalysisDataSource.Bind(
      [this]() -> std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource> {
        if (ctx.refs.useMockData)
          return std::make_shared<PrewritingAnalysis::RandomPrewritingAnalysisDataSource>();
        return std::make_shared<PrewritingAnalysis::LocalPrewritingAnalysisDataSource>(
            ctx.refs.veskData, ctx.settings.WeekStartDay);
      });
  prewritingAnalysisRepository.Bind([this] {
    return std::make_shared<PrewritingAnalysis::PrewritingAnalysisRepository>(
        ctx.slots.PrewritingAnalysisDataSource());
  });
  writingPortfolioDataSource.Bind([this] {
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
    return ctx.MakePlainPool<HandwritingPortfolioItemPresenter, IHandwritingPortfolioItemView>();
  });
  handwritingGalleryItemPool.Bind([this] {
    return ctx.MakePool<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>(
        {}, [this](IHandwritingGalleryItemView* view) {
          return std::make_shared<HandwritingGalleryItemPresenter>(
              view, writingPortfolioPhotoService.Get(), spriteCreator.Get(),
              [this](std::shared_ptr<Engine::Sprite> picture) {
                NavigateToPhotoPresenter(std::move(picture));
              });
        });
  });
  mediaCaptureService.Bind([] { return std::make_shared<Svc::MediaCaptureService>(); });
  writingPortfolioPhotoService.Bind([this] {
    return std::make_shared<Svc::WritingPortfolio::WritingPortfolioPhotoService>(
        writingPortfolioRepository.Get(), writingScoreRepository.Get());
  });
  spriteCreator.Bind([] { return std::make_shared<Svc::WebRequestSpriteCreator>(); });
}

}  // namespace VazDashboard::Ioc
