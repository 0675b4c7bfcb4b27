#pragma once
// The analysis module: the reading, schedule, vocabulary size and phoneme pages.
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/LazySlot.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/RootSlots.h"
#include "dashboard/widgets/WordModels.h"

namespace VazDashboard::Ioc {

// The reading analysis, schedule, vocabulary size and phoneme analysis pages with their popups
// and rows.
struct AnalysisModule : RootModule {
  using RootModule::RootModule;
  // Gives every slot its factory.
  void Bind();

  std::shared_ptr<ReadingAnalysisPresenter> ReadingAnalysisPage();
  std::shared_ptr<KeywordListPresenter> SchedulePage();
  std::shared_ptr<VocabularySizePresenter> VocabularySizePage();
  std::shared_ptr<PhonemeAnalysisPresenter> PhonemeAnalysisPage();
  std::shared_ptr<GraphPresenter> VocabularySizeGraph();
  std::shared_ptr<Presentation::PhonemeAnalysis::PhonemeInformationPresenter> PhonemeInformationPopup();
  std::shared_ptr<KeywordSchedulerPresenter> KeywordSchedulerAddPresenter();
  std::shared_ptr<KeywordSchedulerPresenter> KeywordSchedulerRemovePresenter();
  // A program's button over a view of the contract, with its own unread dot; no page uses one.
  std::shared_ptr<ProgramButtonPresenter> CreateProgramButton(
      std::shared_ptr<Configuration::ProgramConfig> program, const std::string& contract);
  // Empty list rows: one anew, or a new pool of them; no page borrows them.
  std::shared_ptr<ItemSpacerPresenter> CreateKeywordItemSpacer();
  std::shared_ptr<DefaultPool<ItemSpacerPresenter>> CreateKeywordItemSpacerPool();
  // Made anew on every call.
  std::shared_ptr<ProficiencyFilterPresenter> MakeProficiencyFilter();
  // A toggle per program of the registry, after the all-programs toggle when asked for.
  std::shared_ptr<ProgramToggleGroupPresenter> MakeProgramSelector(bool includeAllProgramsToggle);

  void NavigateToReadingAnalysisPage();
  void NavigateToSchedulePage();
  void NavigateToVocabularySizePage();
  void NavigateToPhonemeAnalysisPage();
  void NavigateToPhonemeInformation();
  void NavigateToDeliverablesInfo();
  void VocabularySizeInfoPopup();
  void KeywordReschedulerPopup(const WordModels& words, bool reschedule);

  LazySlot<ReadingAnalysisPresenter> readingAnalysisPage;
  LazySlot<KeywordListPresenter> schedulePage;
  LazySlot<VocabularySizePresenter> vocabularySizePage;
  LazySlot<PhonemeAnalysisPresenter> phonemeAnalysisPage;
  LazySlot<Presentation::PhonemeAnalysis::PhonemeInformationPresenter> phonemeInformationPopup;
  LazySlot<KeywordSchedulerPresenter> keywordSchedulerAdd;
  LazySlot<KeywordSchedulerPresenter> keywordSchedulerRemove;
  LazySlot<GraphPresenter> vocabularySizeGraph;
  LazySlot<Repository::PhonemeStatistics::IPhonemeStatisticsDataSource> phonemeStatisticsDataSource;
  LazySlot<Repository::PhonemeStatistics::IPhonemeStatisticsRepository> phonemeStatisticsRepository;
  LazySlot<Services::IPhonemeSchedulerService> phonemeSchedulerService;
  LazySlot<DefaultPool<KeywordGroupListItemPresenter>> keywordGroupListItemPool;
  LazySlot<DefaultPool<ReadingPortfolioItemPresenter>> keywordItemsPool;
  LazySlot<DefaultPool<PhonemeItemPresenter>> phonemeItemPool;

 private:
  std::shared_ptr<ReadingAnalysisPresenter> MakeReadingAnalysisPage();
  std::shared_ptr<KeywordListPresenter> MakeSchedulePage();
  std::shared_ptr<VocabularySizePresenter> MakeVocabularySizePage();
  std::shared_ptr<PhonemeAnalysisPresenter> MakePhonemeAnalysisPage();
  std::shared_ptr<GraphPresenter> MakeVocabularySizeGraph();
};

}  // namespace VazDashboard::Ioc
