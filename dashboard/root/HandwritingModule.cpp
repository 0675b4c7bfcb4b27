// The handwriting module: the writing analysis and portfolio pages, the photo capture, the gallery and its
// photo popup.
#include "dashboard/root/HandwritingModule.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioFilter.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
#include "dashboard/analysis/handwriting/HandwritingToggle.h"
#include "dashboard/analysis/handwriting/IHandwritingActivityItemView.h"
#include "dashboard/analysis/handwriting/Photo.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeAnalysis.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/phonemes/PhonemeItem.h"
#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/analysis/reading/ItemSpacerPresenter.h"
#include "dashboard/analysis/reading/ItemSpacerView.h"
#include "dashboard/analysis/reading/KeywordList.h"
#include "dashboard/analysis/reading/ProgramButtonPresenter.h"
#include "dashboard/analysis/reading/ReadingAnalysis.h"
#include "dashboard/analysis/reading/ReadingPortfolio.h"
#include "dashboard/analysis/reading/ReadingProgress.h"
#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/Dialog.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "dashboard/data/handwriting/CachedVeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/VeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingCategoryID.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"
#include "dashboard/data/handwriting/WritingPortfolioRepository.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/handwriting/WritingScoreRepository.h"
#include "dashboard/data/media/EngineCellularNetworkDetector.h"
#include "dashboard/data/media/EngineThumbnailCreator.h"
#include "dashboard/data/media/ISpriteCreator.h"
#include "dashboard/data/media/MediaCaptureService.h"
#include "dashboard/data/media/WebRequestSpriteCreator.h"
#include "dashboard/data/prewriting/LocalPrewritingAnalysisDataSource.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingAnalysisRepository.h"
#include "dashboard/data/prewriting/RandomPrewritingAnalysisDataSource.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
#include "dashboard/data/storage/PersistentCache.h"
#include "dashboard/data/storage/StorageInstanceProxy.h"
#include "dashboard/data/unread/DefaultUnreadContentService.h"
#include "dashboard/data/weeklyreport/IWeeklyReportService.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/DailyReport.h"
#include "dashboard/home/Home.h"
#include "dashboard/home/HoplarkSync.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "dashboard/home/MilestoneTableItem.h"
#include "dashboard/home/OverallProgress.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/home/VocabularySizeInfo.h"
#include "dashboard/home/WeeklyReport.h"
#include "dashboard/home/WeeklyReportProgram.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DateRangeSelector.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBarData.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProficiencyFilter.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/ProgramToggleGroup.h"
#include "dashboard/widgets/SnapScroller.h"
#include "dashboard/widgets/Spline.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollRect.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

// Creates the handwriting pages with their data sources and services, and opens those pages. Bind
// gives each slot a factory; the accessors and the factories then ask slots for what they need, so
// a request for one page reaches through the photo service and the repositories down to the data
// sources. Bind therefore has to run before any accessor is used. Choices made on a page come back
// as callbacks into the NavigateTo methods, which hand the target page to `ctx`.
std::shared_ptr<HandwritingAnalysisPresenter> HandwritingModule::PrewritingAnalysisPage() {
  return prewritingAnalysisPage.Get();
}

std::shared_ptr<PhotoCapturePresenter> HandwritingModule::PhotoCapturePage() {
  return photoCapturePage.Get();
}

std::shared_ptr<HandwritingPortfolioPresenter> HandwritingModule::WritingPortfolioPage() {
  return writingPortfolioPage.Get();
}

std::shared_ptr<WritingAnalysisPresenter> HandwritingModule::WritingAnalysisPage() {
  return writingAnalysisPage.Get();
}

std::shared_ptr<HandwritingGalleryPresenter> HandwritingModule::HandwritingGalleryPage() {
  return handwritingGalleryPage.Get();
}

std::shared_ptr<PhotoPresenter> HandwritingModule::PhotoPopup() { return photoPresenter.Get(); }

// Makes a new row at each call, while the portfolio items for it come from the pool in
// `ctx.slots`, so all rows draw on the same stock.
std::shared_ptr<HandwritingActivityItemPresenter> HandwritingModule::CreateHandwritingActivityItem() {
  return std::make_shared<HandwritingActivityItemPresenter>(
      ctx.Views()->Resolve<HandwritingActivityItemPresenter, IHandwritingActivityItemView>(),
      ctx.slots.HandwritingPortfolioItemPool());
}

std::shared_ptr<DefaultPool<HandwritingActivityItemPresenter>>
HandwritingModule::CreateHandwritingActivityItemPool() {
  // Each call gives a separate pool, so the caller has to keep the one it got for rows to be
  // reused. The factory holds `this`, so the module has to outlive the pool.
  return std::make_shared<DefaultPool<HandwritingActivityItemPresenter>>(
      [this] { return CreateHandwritingActivityItem(); });
}

// The page and the local data source in Bind both take `ctx.settings.WeekStartDay`. They have to
// agree, or the days would be grouped under a different week than the page shows.
std::shared_ptr<HandwritingAnalysisPresenter> HandwritingModule::MakePrewritingAnalysisPage() {
  return std::make_shared<HandwritingAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingAnalysisPresenter, IHandwritingAnalysisView>(),
      MakeHandwritingDataSelector(), prewritingAnalysisRepository.Get(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), MakeHandwritingGraph(), ctx.DayLabels(),
      ctx.settings.WeekStartDay);
}

std::shared_ptr<PhotoCapturePresenter> HandwritingModule::MakePhotoCapturePage() {
  return std::make_shared<PhotoCapturePresenter>(
      ctx.refs.viewResolver->Resolve<PhotoCapturePresenter, IPhotoCaptureView>(), mediaCaptureService.Get());
}

// The configuration registry goes to the page and also to its filter, so the filter offers choices
// from the same configuration as the listed items.
std::shared_ptr<HandwritingPortfolioPresenter> HandwritingModule::MakeWritingPortfolioPage() {
  return std::make_shared<HandwritingPortfolioPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingPortfolioPresenter, IHandwritingPortfolioView>(),
      writingPortfolioPhotoService.Get(), ctx.slots.HandwritingPortfolioItemPool(),
      ctx.refs.handwritingConfigRegistry,
      [this](const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
        // A chosen item leads to its gallery. The callback holds `this`, so the page may not call
        // it after the module is gone.
        NavigateToHandwritingGalleryPage(activityID, std::move(item));
      },
      MakeHandwritingFilter(), ctx.slots.ProfileInformationRepository()->ProfileID());
}

// Takes the two inner pages from the same slots the accessors use, so the tabs and a direct call
// to PrewritingAnalysisPage or WritingPortfolioPage draw on one binding each. Asking for this page
// thus also asks for everything those two need.
std::shared_ptr<WritingAnalysisPresenter> HandwritingModule::MakeWritingAnalysisPage() {
  return std::make_shared<WritingAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<WritingAnalysisPresenter, IWritingAnalysisView>(),
      ctx.MakeTabBar(WritingAnalysisPresenter::Setup()), prewritingAnalysisPage.Get(),
      writingPortfolioPage.Get());
}

// The gallery's first cell uses the same presenter class as the thumbnails but a view of its own,
// resolved under "photo". It is made apart from the item pool, so it never goes back there with
// the batches.
std::shared_ptr<HandwritingGalleryItemPresenter> HandwritingModule::MakeTakePhotoItem() {
  return std::make_shared<HandwritingGalleryItemPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>("photo"),
      writingPortfolioPhotoService.Get(), spriteCreator.Get(),
      [this](std::shared_ptr<Engine::Sprite> picture) { NavigateToPhotoPresenter(std::move(picture)); });
}

// The network detector and the dialog serve the question asked before a batch is downloaded over
// mobile data. The dialog belongs to the home module, so `ctx.home` has to be set before this page
// is made.
std::shared_ptr<HandwritingGalleryPresenter> HandwritingModule::MakeHandwritingGalleryPage() {
  return std::make_shared<HandwritingGalleryPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingGalleryPresenter, IHandwritingGalleryView>(),
      mediaCaptureService.Get(), writingPortfolioPhotoService.Get(), MakeTakePhotoItem(),
      ctx.slots.HandwritingGalleryItemPool(), ctx.slots.ProfileInformationRepository()->ProfileID(),
      std::make_shared<Services::EngineCellularNetworkDetector>(), ctx.home->Dialog());
}

void HandwritingModule::NavigateToHandwritingGalleryPage(
    const std::string& activityID, std::shared_ptr<Configuration::HandwritingItemConfig> item) {
  // Without a live context or a navigation service the call does nothing. This check comes first,
  // so a null item is silently ignored here and throws only when navigation is possible.
  if (!ctx.Live() || !ctx.refs.navigationService) return;
  if (!item) throw Engine::ArgumentNullException("item");
  auto page = HandwritingGalleryPage();
  // The order counts: the description's format depends on activity and item, so these are set
  // before the text is presented. "keywords" with 20005, for example, selects the number words
  // format. Both precede the push, so the page appears with its data already chosen.
  page->SetActivityData(activityID, item->ID());
  // The item's label is a localisation key and is translated here, as when LABEL_20005 becomes
  // "five"; the page gets the finished word.
  page->PresentItemDescription(Localization::Localization::LT(item->Label()));
  ctx.Push(page);
}

// Only registers factories, so the order of the bindings is free: the gallery's factory uses
// `spriteCreator`, which is bound last. No slot may be asked for its object until this method has
// finished. Most factories hold `this` and read `ctx` when they run, so the module has to stay in
// place for as long as they can be called.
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
  // The return type is written out because the two branches make pointers to different classes,
  // and a lambda cannot deduce a common base from them.
  prewritingAnalysisDataSource.Bind(
      [this]() -> std::shared_ptr<PrewritingAnalysis::IPrewritingAnalysisDataSource> {
        // Read when the source is made, not when it is bound; changing the flag later does not
        // affect a source that already exists.
        if (ctx.refs.useMockData)
          return std::make_shared<PrewritingAnalysis::RandomPrewritingAnalysisDataSource>();
        return std::make_shared<PrewritingAnalysis::LocalPrewritingAnalysisDataSource>(
            ctx.refs.veskData, ctx.settings.WeekStartDay);
      });
  // Gets its source through `ctx.slots`, as do the two other repositories here, so the repository
  // reads from whatever that slot returns and not directly from the member bound above.
  prewritingAnalysisRepository.Bind([this] {
    return std::make_shared<PrewritingAnalysis::PrewritingAnalysisRepository>(
        ctx.slots.PrewritingAnalysisDataSource());
  });
  // Combines the handwriting service client with the means for local copies: a path factory for
  // the photo files and a creator for their thumbnails.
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
    // The service's source is wrapped by a cached one. The selector works from the online status,
    // and the persistent cache keeps the scores in the storage file named in the settings. One
    // entry is the whole list of scores of one WritingCategoryID, so a category is stored and read
    // back as a unit.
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
  // Only the presenter and view types are given, since these items need nothing else from this
  // module; the gallery tiles below take services and a callback and so need a factory.
  handwritingPortfolioItemPool.Bind([this] {
    return ctx.MakePlainPool<HandwritingPortfolioItemPresenter, IHandwritingPortfolioItemView>();
  });
  handwritingGalleryItemPool.Bind([this] {
    // The inner factory runs for each new tile and asks for the photo service and sprite creator
    // then. Tiles get the same collaborators as the take-photo item, so a change to the
    // presenter's constructor has to be made in both places.
    return ctx.MakePool<HandwritingGalleryItemPresenter, IHandwritingGalleryItemView>(
        {}, [this](IHandwritingGalleryItemView* view) {
          return std::make_shared<HandwritingGalleryItemPresenter>(
              view, writingPortfolioPhotoService.Get(), spriteCreator.Get(),
              [this](std::shared_ptr<Engine::Sprite> picture) {
                // A tapped tile passes its full picture on to the popup; moving it avoids keeping
                // an extra reference here.
                NavigateToPhotoPresenter(std::move(picture));
              });
        });
  });
  // Captures nothing, so the capture service depends on neither the context nor the settings.
  mediaCaptureService.Bind([] { return std::make_shared<Svc::MediaCaptureService>(); });
  // Joins photos and scores: it works on both repositories. The portfolio page, the gallery page
  // and the tiles all ask this slot, so they reach the two repositories by the same way.
  writingPortfolioPhotoService.Bind([this] {
    return std::make_shared<Svc::WritingPortfolio::WritingPortfolioPhotoService>(
        writingPortfolioRepository.Get(), writingScoreRepository.Get());
  });
  // Used for the pooled tiles and the take-photo item alike.
  spriteCreator.Bind([] { return std::make_shared<Svc::WebRequestSpriteCreator>(); });
}

// Opens the tabbed writing analysis page, which contains the prewriting page, and not the
// prewriting page by itself.
void HandwritingModule::NavigateToPrewritingAnalysisPage() { ctx.ResetTo(WritingAnalysisPage()); }

// Shows the portfolio page on its own, without the tab bar, although it comes from the same slot
// as the page inside the writing analysis.
void HandwritingModule::NavigateToWritingPortfolio() { ctx.ResetTo(WritingPortfolioPage()); }

void HandwritingModule::NavigateToPhotoCapture() {
  // Presented as a modal rather than pushed like the gallery, so another modal such as the error
  // popup takes its place. Without a live context or a navigation service nothing happens, and the
  // page is not even asked for.
  if (ctx.Live() && ctx.refs.navigationService) ctx.Present(PhotoCapturePage());
}

void HandwritingModule::NavigateToPhotoPresenter(std::shared_ptr<Engine::Sprite> picture) {
  auto popup = PhotoPopup();
  // The picture is set before the popup is presented, so it does not come up empty or with the
  // photo shown before. The reference is moved into the popup, and this method keeps none.
  popup->PresentPhoto(std::move(picture));
  ctx.Present(popup);
}

std::shared_ptr<GraphPresenter> HandwritingModule::MakeHandwritingGraph() {
  std::vector<std::shared_ptr<IGraphDataPresenter>> lines;
  // Each name selects the view of one line, so both need a spline view registered under exactly
  // that name. Accuracy comes first in the list handed to the graph. The dots of both lines come
  // from the home module's pool.
  for (const char* contract : {"handwriting.accuracy", "handwriting.speed"})
    lines.push_back(std::make_shared<SplinePresenter>(
        ctx.refs.viewResolver->Resolve<SplinePresenter, ISplineView>(contract), ctx.home->dotsPool.Get()));
  // A single upright guide, resolved by the plain IView under "vertical". The horizontal guide
  // lines come from a pool instead, as their number can vary.
  auto guide = std::make_shared<GuideLinePresenter>(
      ctx.refs.viewResolver->Resolve<GuideLinePresenter, IView>("vertical"));
  // Guide lines with their values up the side, so that a point reads against a scale.
  return std::make_shared<GraphPresenter>(
      ctx.refs.viewResolver->Resolve<GraphPresenter, IGraphView>("handwriting"), std::move(lines),
      ctx.home->horizontalGuideLinePool.Get(), ctx.slots.HorizontalGraphLabelPool(),
      ctx.home->shareGuidelineLabelPool.Get(), guide, nullptr, 1, 1.1f, nullptr, 0);
}

// The filter borrows the home module's picker and gets the navigation service as well, so
// `ctx.home` has to be set before the portfolio page is made.
std::shared_ptr<HandwritingPortfolioFilterPresenter> HandwritingModule::MakeHandwritingFilter() {
  return std::make_shared<HandwritingPortfolioFilterPresenter>(
      ctx.refs.viewResolver->Resolve<HandwritingPortfolioFilterPresenter, IHandwritingPortfolioFilterView>(),
      ctx.refs.handwritingConfigRegistry, ctx.refs.navigationService, ctx.home->FilterPicker());
}

std::shared_ptr<ToggleGroupPresenter> HandwritingModule::MakeHandwritingDataSelector() {
  std::vector<std::shared_ptr<ITogglePresenter>> toggles;
  // The id serves twice: it selects the toggle's view and is handed to the presenter as its own
  // value. A new category therefore needs a view registered under the same word. The list also
  // fixes the order in which the group receives its toggles, with "all" first.
  for (const char* id : {"all", "lines", "letters", "shapes", "numbers", "keywords"})
    toggles.push_back(std::make_shared<HandwritingTogglePresenter>(
        ctx.refs.viewResolver->Resolve<HandwritingTogglePresenter, IHandwritingToggleView>(id), id));
  // The group takes over the list of toggles; nothing here keeps a reference to them.
  return std::make_shared<ToggleGroupPresenter>(
      ctx.refs.viewResolver->Resolve<ToggleGroupPresenter, IToggleGroupView>(), std::move(toggles));
}

}  // namespace VazDashboard::Ioc
