#pragma once
// The reports module: the data sources, repositories and services the pages read.
#include "dashboard/core/PageId.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/LazySlot.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/RootSlots.h"

namespace VazDashboard::Ioc {

struct ReportsModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();
  // The dashboard's per-profile settings in the preference store.
  std::shared_ptr<Repository::Profile::IProfileSettingsRepository> ProfileSettingsRepository();

  LazySlot<Repository::ProgramProgress::ProfileProgressSource> profileProgressDataSource;
  LazySlot<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  LazySlot<Repository::ProgramProgressDetail::IProgramProgressDetailDataSource>
      programProgressDetailDataSource;
  LazySlot<Repository::ProgramProgressDetail::IProgramProgressDetailRepository>
      programProgressDetailRepository;
  LazySlot<Repository::DailyMetrics::IDailyMetricsDataSource> dailyMetricsReportDataSource;
  LazySlot<Repository::DailyMetrics::IDailyMetricsReportRepository> dailyMetricsReportRepository;
  LazySlot<Repository::IDataSource<Model::ProfileInformationModel, std::string>> profileInformationDataSource;
  LazySlot<Repository::Profile::IProfileInformationRepository> profileInformationRepository;
  LazySlot<Repository::WeeklyReport::IWeeklyReportDataSource> weeklyReportDataSource;
  LazySlot<Repository::WeeklyReport::IWeeklyReportRepository> weeklyReportRepository;
  LazySlot<Repository::VocabularySize::VocabularySource> vocabularySizeDataSource;
  LazySlot<Repository::VocabularySize::IVocabularySizeRepository> vocabularySizeRepository;
  LazySlot<Repository::MilestonesSummary::IMilestonesSummaryDataSource> milestonesSummaryDataSource;
  LazySlot<Repository::MilestonesSummary::IMilestonesSummaryRepository> milestonesSummaryRepository;
  LazySlot<Services::IKeywordProficiencyGrouper> keywordProficiencyGrouper;
  LazySlot<Services::IKeywordScheduler> keywordScheduler;
  LazySlot<Services::IWeeklyReportNotificationService> weeklyReportNotificationService;
  LazySlot<Services::IWeeklyReportService> weeklyReportService;
  LazySlot<Services::Storage::DefaultStorageProvider> storageProviderService;
  LazySlot<VazDashboard::CallBackActionsWithLauncherService> callBackActionsWithLauncherService;
  LazySlot<Repository::Profile::IProfileSettingsRepository> profileSettingsRepository;
};

}  // namespace VazDashboard::Ioc
