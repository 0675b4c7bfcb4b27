// The composition root's speech module: the factories of its slots.
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"

#include "dashboard/analysis/details/KeywordsProgress.h"
#include "dashboard/analysis/phonemes/PhonemeInformation.h"
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/core/UserError.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/speech/VeskSpeechSpeechScoreDataSource.h"
#include "dashboard/data/speechdailymetrics/ISpeechScoreDailyMetricsDataSource.h"
#include "dashboard/data/speechdailymetrics/LocalSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/speechdailymetrics/RandomSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechScoreDailyMetricsReportRepository.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "dashboard/widgets/WeeklyGraphMember.h"
#include "records/database/DataRecords.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Ioc {

using namespace Repository;
namespace Svc = ::VazDashboard::Services;

// Registers how each slot is made; the objects themselves are made when they are asked for. The
// factories therefore may refer to slots bound further down, as the daily metrics source does with
// speechAnalysisService, but none may be run before Bind has finished. They capture this, so the
// module must stay in place for as long as its slots can be used.
void SpeechModule::Bind() {
  speechAnalysisPage.Bind([this] { return MakeSpeechAnalysisPage(); });
  speechPlayer.Bind([this] { return MakeSpeechPlayer(); });
  speechScoreDataSource.Bind([this] {
    return std::make_shared<SpeechScoreRepository::VeskSpeechSpeechScoreDataSource>(ctx.refs.veskSpeech);
  });
  // Asks the context's slots for the source and does not construct one, so the repository works on
  // the same source that the root hands out.
  speechScoreRepository.Bind([this] {
    return std::make_shared<ProgramProgress::SpeechScoreRepository>(ctx.slots.SpeechScoreDataSource());
  });
  // The return type is spelled out because the two branches return pointers to different classes,
  // from which a lambda cannot deduce a common type.
  speechScoreDailyMetricsDataSource.Bind(
      [this]() -> std::shared_ptr<SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsDataSource> {
        // With sample data this returns early, so speechAnalysisService and the stores behind it
        // are not made on behalf of this slot.
        if (ctx.refs.useMockData)
          return std::make_shared<SpeechScoreDailyMetrics::RandomSpeechScoreDailyMetricsReportDataSource>(
              ctx.settings.WeekStartDay);
        // The real source gets the same week start day as the sample one, so the weeks are cut at
        // the same day whichever is chosen.
        return std::make_shared<SpeechScoreDailyMetrics::LocalSpeechScoreDailyMetricsReportDataSource>(
            ctx.refs.veskData, ctx.settings.WeekStartDay, speechAnalysisService.Get());
      });
  speechScoreDailyMetricsReportRepository.Bind([this] {
    return std::make_shared<SpeechScoreDailyMetrics::SpeechScoreDailyMetricsReportRepository>(
        ctx.slots.SpeechScoreDailyMetricsDataSource());
  });
  speechCountGraph.Bind([this] {
    // This graph, the accuracy graph and the statistics below all read from this one repository,
    // so they show figures from the same reports.
    auto repository = speechScoreDailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph(repository->WeeklyReport(), repository->PreviousWeekReport(),
                               SpeechCountGraphMember(), ctx.settings.SpeechCountCurrentWeekColor, nullptr,
                               nullptr, ctx.home->keywordGuidelineLabelPool.Get(), false);
  });
  // Built like the speech count graph, from the same two reports and with the same label pool.
  // Only the member that picks the value and the colour of the current week differ.
  accuracyGraph.Bind([this] {
    auto repository = speechScoreDailyMetricsReportRepository.Get();
    return ctx.MakeWeeklyGraph(repository->WeeklyReport(), repository->PreviousWeekReport(),
                               AccuracyGraphMember(), ctx.settings.AccuracyCurrentWeekColor, nullptr, nullptr,
                               ctx.home->keywordGuidelineLabelPool.Get(), false);
  });
  speechCountAndAccuracyStatistics.Bind([this] {
    auto repository = speechScoreDailyMetricsReportRepository.Get();
    // The parameters are auto so that one lambda can take the count and accuracy values without
    // naming their types. Each call asks the resolver for a view, so the two widgets do not pass
    // one view between them.
    auto make = [this](const char* title, auto count, auto accuracy) {
      return std::make_shared<SpeechCountAndAccuracyWidgetPresenter>(
          ctx.refs.viewResolver
              ->Resolve<SpeechCountAndAccuracyWidgetPresenter, ISpeechCountAndAccuracyReportWidgetView>(),
          title, count, accuracy);
    };
    // Both widgets are made together in one constant object: asking for the statistics once builds
    // the weekly pair and the total pair, and callers cannot swap either afterwards.
    return std::make_shared<const SpeechStatistics>(
        SpeechStatistics{make("THIS_WEEK", repository->WeeklySpeechCount(), repository->WeeklyAccuracy()),
                         make("TOTAL", repository->TotalSpeechCount(), repository->TotalAccuracy())});
  });
  // The range is built around the picker from the next slot, so asking for the range also brings
  // the picker into being.
  speechAnalysisDateRange.Bind([this] { return ctx.MakeDateRange(SpeechAnalysisDateRangePicker()); });
  speechAnalysisDateRangePicker.Bind([this] { return ctx.MakeDatePicker(); });
  speechAnalysisItemPool.Bind([this] {
    return ctx.MakePool<SpeechPortfolioItemPresenter, ISpeechPortfolioItemView>(
        {}, [this](ISpeechPortfolioItemView* view) {
          // Each row gets a callback and not the player itself. The player is thus looked up on a
          // click and need not exist when the row is made. The callback holds a plain pointer to
          // the module, so a row must not be clicked after the module is gone.
          return std::make_shared<SpeechPortfolioItemPresenter>(
              view, [this](const Model::SpeechAnalysis::SpeechScoreModel& record) {
                NavigateToSpeechPlayer(record);
              });
        });
  });
  // Joins the program detail repository of the reports module with this module's own score
  // repository. ctx.reports must be set by the time this runs, though not yet when it is bound.
  speechAnalysisService.Bind([this] {
    return std::make_shared<Svc::SpeechAnalysisService>(ctx.reports->programProgressDetailRepository.Get(),
                                                        speechScoreRepository.Get(), ctx.refs.veskSpeech);
  });
}

}  // namespace VazDashboard::Ioc
