// The speech module: the speech analysis page, its graphs, date range and player.
#include "dashboard/root/SpeechModule.h"

#include "core/storage/IStorage.h"
#include "dashboard/analysis/common/TabPageSetup.h"
#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/handwriting/HandwritingActivityItemPresenter.h"
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"
#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolio.h"
#include "dashboard/analysis/handwriting/HandwritingPortfolioItem.h"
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
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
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
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/media/EngineCellularNetworkDetector.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/KeywordsProficiencySummarizer.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/speech/VeskSpeechSpeechScoreDataSource.h"
#include "dashboard/data/speechdailymetrics/ISpeechScoreDailyMetricsDataSource.h"
#include "dashboard/data/speechdailymetrics/LocalSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/speechdailymetrics/RandomSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechScoreDailyMetricsReportRepository.h"
#include "dashboard/data/storage/DefaultStorageProvider.h"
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
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/widgets/DeliverablesInfo.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ITogglePresenter.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/SnapScroller.h"
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"
#include "dashboard/widgets/UnreadIndicator.h"
#include "dashboard/widgets/ViewPlacement.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/ScrollRect.h"
#include "records/database/DataRecords.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;
using Presentation::Enums::PageId;

// The slot gets its factory in Bind, so Bind must have run before this or another getter here is
// called. Making the graph also pulls in the daily metrics repository and the home module's label
// pool.
std::shared_ptr<SpeechCountGraphPresenter> SpeechModule::SpeechCountGraph() { return speechCountGraph.Get(); }

std::shared_ptr<AccuracyGraphPresenter> SpeechModule::AccuracyGraph() { return accuracyGraph.Get(); }

// Two widgets in a fixed order, this week's and then the total. The vector is const, so a caller
// can read it but not add, drop or reorder widgets.
std::shared_ptr<const SpeechModule::SpeechStatistics> SpeechModule::SpeechCountAndAccuracyStatistics() {
  return speechCountAndAccuracyStatistics.Get();
}

// Making the range also reaches the picker slot, because the selector is built over that picker.
std::shared_ptr<DateRangeSelectorPresenter> SpeechModule::SpeechAnalysisDateRange() {
  return speechAnalysisDateRange.Get();
}

// A slot of its own because two parts need it: the range selector is built over it, and the
// progress presenter receives it beside the range.
std::shared_ptr<ItemPickerPresenter> SpeechModule::SpeechAnalysisDateRangePicker() {
  return speechAnalysisDateRangePicker.Get();
}

std::shared_ptr<SpeechAnalysisPresenter> SpeechModule::SpeechAnalysisPage() {
  return speechAnalysisPage.Get();
}

// The factory makes the player without a record; NavigateToSpeechPlayer supplies one before
// showing it.
std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechModule::SpeechPlayer() { return speechPlayer.Get(); }

// Asking for the page makes the whole chain beneath it: the tab bar, the progress part with its
// graphs, widgets and date range, and the portfolio. It needs a view resolver, as the page and
// both parts are made over resolved views. The parts are arguments of one call, so the order in
// which they are made is unspecified and none may count on another having come first.
std::shared_ptr<SpeechAnalysisPresenter> SpeechModule::MakeSpeechAnalysisPage() {
  return std::make_shared<SpeechAnalysisPresenter>(
      ctx.refs.viewResolver->Resolve<SpeechAnalysisPresenter, ISpeechAnalysisView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), ctx.MakeTabBar(SpeechAnalysisPresenter::Setup()),
      std::make_shared<SpeechProgressPresenter>(
          ctx.refs.viewResolver->Resolve<SpeechProgressPresenter, ISpeechProgressView>(),
          speechScoreDailyMetricsReportRepository.Get(),
          ctx.slots.ProfileInformationRepository()->ProfileID(), SpeechCountGraph(), AccuracyGraph(),
          SpeechCountAndAccuracyStatistics(), SpeechAnalysisDateRange(), SpeechAnalysisDateRangePicker()),
      MakeSpeechPortfolio());
}

// The program filter is made anew for this portfolio, while the analysis service and the item pool
// come from slots. The pool is fetched through ctx.slots although this module binds it.
std::shared_ptr<SpeechPortfolioPresenter> SpeechModule::MakeSpeechPortfolio() {
  return std::make_shared<SpeechPortfolioPresenter>(
      ctx.Views()->Resolve<SpeechPortfolioPresenter, ISpeechPortfolioView>(),
      ctx.slots.ProfileInformationRepository()->ProfileID(), speechAnalysisService.Get(),
      ctx.slots.SpeechAnalysisItemPool(), ctx.MakeProgramFilter());
}

// Builds the player with two waveforms, each over a view resolved for it. It is given the profile
// itself, where the page and its parts get the profile ID.
std::shared_ptr<SpeechPlayerNavigatorPresenter> SpeechModule::MakeSpeechPlayer() {
  // Called twice below and not kept, so capturing this raises no question of lifetime.
  auto waveform = [this] {
    return std::make_shared<SpeechAnalysisItemWaveformPresenter>(
        ctx.refs.viewResolver
            ->Resolve<SpeechAnalysisItemWaveformPresenter, ISpeechAnalysisItemWaveformView>());
  };
  // Separate statements fix the order: the player's view, the model waveform, then the child
  // waveform. As arguments of the call below they could be resolved in any order, and the two
  // waveforms ask for the same presenter and view types, so they could change places.
  auto* view = ctx.refs.viewResolver->Resolve<SpeechPlayerNavigatorPresenter, ISpeechPlayerNavigatorView>();
  auto model = waveform();
  auto child = waveform();
  return std::make_shared<SpeechPlayerNavigatorPresenter>(
      view, speechAnalysisService.Get(), ctx.slots.ProfileInformationRepository()->Profile(),
      ctx.slots.CallBackActionsWithLauncherService(), model, child);
}

// The portfolio items call this with their record. Present acts only while the root is live and
// has a navigation service, but the player is fetched and given the record in either case.
void SpeechModule::NavigateToSpeechPlayer(const Model::SpeechAnalysis::SpeechScoreModel& record) {
  auto player = SpeechPlayer();
  // Set before presenting, so that the popup already has this record when it opens.
  player->SetSpeechRecordData(record);
  ctx.Present(player);
}

// The page is an argument, so it is fetched, and made if need be, before ResetTo checks whether it
// can navigate.
void SpeechModule::NavigateToSpeechAnalysisPage() { ctx.ResetTo(SpeechAnalysisPage()); }

// Only stores factories; they run when a slot is read. A factory may therefore read a slot bound
// further down, and may use ctx.home and ctx.reports, which stay null until those modules are
// made. The lambdas hold this module's address, so it must not move or go before its slots. No
// factory may lead back to its own slot: one chain runs from graph to metrics repository, metrics
// source, analysis service, score repository and score source.
void SpeechModule::Bind() {
  speechAnalysisPage.Bind([this] { return MakeSpeechAnalysisPage(); });
  speechPlayer.Bind([this] { return MakeSpeechPlayer(); });
  speechScoreDataSource.Bind([this] {
    return std::make_shared<SpeechScoreRepository::VeskSpeechSpeechScoreDataSource>(ctx.refs.veskSpeech);
  });
  // The source comes through ctx.slots, not straight from the slot bound above. The class lives in
  // ProgramProgress, while the SpeechScoreRepository named in the factory above is a namespace, so
  // the qualifier has to stay.
  speechScoreRepository.Bind([this] {
    return std::make_shared<ProgramProgress::SpeechScoreRepository>(ctx.slots.SpeechScoreDataSource());
  });
  // The return type is spelled out because the two branches make different classes, from which the
  // lambda's type could not be deduced.
  speechScoreDailyMetricsDataSource.Bind(
      [this]() -> std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource> {
        // Decided when the factory runs, so a later change of useMockData does not affect a source
        // already made. This branch touches neither the records nor the analysis service.
        if (ctx.refs.useMockData)
          return std::make_shared<SpeechScoreDailyMetrics::RandomSpeechScoreDailyMetricsReportDataSource>(
              ctx.settings.WeekStartDay);
        // Reading the analysis service here makes it, and the score repository under it, if they
        // are not there yet. Both sources get the same first day of the week, Monday in the
        // settings.
        return std::make_shared<SpeechScoreDailyMetrics::LocalSpeechScoreDailyMetricsReportDataSource>(
            ctx.refs.veskData, ctx.settings.WeekStartDay, speechAnalysisService.Get());
      });
  // The two graphs, the statistics widgets and the progress presenter all read this slot, so their
  // figures come from the same repository.
  speechScoreDailyMetricsReportRepository.Bind([this] {
    return std::make_shared<SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(
        ctx.slots.SpeechScoreDailyMetricsDataSource());
  });
  speechCountGraph.Bind([this] {
    auto repository = speechScoreDailyMetricsReportRepository.Get();
    // The week type is taken from the presenter's own WeekType. The two nullptrs are makeLimit and
    // makePoint, so this graph has no factory for limits or points, and the final false is
    // byLevel.
    return ctx.MakeWeeklyGraph<SpeechCountGraphPresenter>(
        repository->WeeklyReport(), repository->PreviousWeekReport(),
        ctx.settings.SpeechCountCurrentWeekColor, nullptr, nullptr, ctx.home->keywordGuidelineLabelPool.Get(),
        false);
  });
  // Differs from the speech count graph in presenter and colour alone; the repository slot, the
  // label pool and the other arguments are the same.
  accuracyGraph.Bind([this] {
    auto repository = speechScoreDailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph<AccuracyGraphPresenter>(
        repository->WeeklyReport(), repository->PreviousWeekReport(), ctx.settings.AccuracyCurrentWeekColor,
        nullptr, nullptr, ctx.home->keywordGuidelineLabelPool.Get(), false);
  });
  speechCountAndAccuracyStatistics.Bind([this] {
    auto repository = speechScoreDailyMetricsReportRepository.Get();
    // The count and accuracy parameters are auto, so the lambda need not name the types the
    // repository returns. Each call resolves a view for its own widget.
    auto make = [this](const char* title, auto count, auto accuracy) {
      return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
          ctx.refs.viewResolver
              ->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
          title, count, accuracy);
    };
    // A braced list is evaluated from left to right, so the view for THIS_WEEK is resolved before
    // the one for TOTAL; plain function arguments would not promise that.
    return std::make_shared<const SpeechStatistics>(
        SpeechStatistics{make("THIS_WEEK", repository->WeeklySpeechCount(), repository->WeeklyAccuracy()),
                         make("TOTAL", repository->TotalSpeechCount(), repository->TotalAccuracy())});
  });
  // The picker is bound on the next line, which works because this lambda reads it only when the
  // range is asked for.
  speechAnalysisDateRange.Bind([this] { return ctx.MakeDateRange(SpeechAnalysisDateRangePicker()); });
  speechAnalysisDateRangePicker.Bind([this] { return ctx.MakeDatePicker(); });
  // MakePool resolves a view for each new item and passes it to the inner lambda, which adds what
  // a plain pool could not: the way to the player.
  speechAnalysisItemPool.Bind([this] {
    return ctx.MakePool<SpeechPortfolioItemPresenter, ISpeechPortfolioItemView>(
        {}, [this](ISpeechPortfolioItemView* view) {
          // The item's callback holds this module's address, so the module has to outlive the
          // items that may still call it.
          return std::make_shared<SpeechPortfolioItemPresenter>(
              view, [this](const Model::SpeechAnalysis::SpeechScoreModel& record) {
                NavigateToSpeechPlayer(record);
              });
        });
  });
  // The portfolio, the player and the local metrics source share this slot. It joins the reports
  // module's progress details with the speech scores, so ctx.reports must be set before the first
  // read.
  speechAnalysisService.Bind([this] {
    return std::make_shared<Svc::SpeechAnalysisService>(ctx.reports->programProgressDetailRepository.Get(),
                                                        speechScoreRepository.Get(), ctx.refs.veskSpeech);
  });
}

}  // namespace VazDashboard::Ioc
