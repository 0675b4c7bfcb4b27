#pragma once
// The composition root's context, from which each feature module (RootModule and the five that
// derive from it) is built: the references and settings, the storage path, the alive flag, the
// other modules and the helpers that make views and pools. Each module owns the lazy slots of one
// part of the dashboard, its pages and their navigation.
#include <atomic>
#include <functional>
#include <optional>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/RootSlots.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard {
class IPagePresenter;
class IPresenter;
}  // namespace VazDashboard

namespace VazDashboard::Ioc {

// What every module is built from. The modules reach one another through it once all are made.
struct RootContext {
  using HomeStatistics = std::vector<std::shared_ptr<TimeAndWordsReportWidgetPresenter>>;
  using SpeechStatistics = std::vector<std::shared_ptr<SpeechCountAndAccuracyWidgetPresenter>>;
  using StoragePath = Model::Data::MutableLiveData<std::optional<std::string>>;

  const RootReferences& refs;
  const RootSettings& settings;
  // The slots by name.
  RootSlots& slots;
  std::shared_ptr<StoragePath> persistentStoragePath;
  // Read by the jobs the modules hand out; false once the root is disposed or gone.
  std::shared_ptr<std::atomic<bool>> alive;
  // Where the weekly and daily report cards go (the root's replaceable popups).
  std::function<void(const Repository::WeeklyReport::Report&)> showWeeklyReport;
  std::function<void(const Model::DailyReportCardModel&)> showDailyReport;

  ReportsModule* reports = nullptr;
  SpeechModule* speech = nullptr;
  HandwritingModule* handwriting = nullptr;
  HomeModule* home = nullptr;
  AnalysisModule* analysis = nullptr;

  ViewResolver* Views() const { return refs.viewResolver; }
  bool Live() const { return *alive; }
  const std::shared_ptr<Configuration::IProgramConfigRegistry>& Programs() const {
    return refs.programConfigRegistry;
  }

  // Navigation while live and given a navigation service: reset to a page, push one, or present
  // a popup as a modal.
  void ResetTo(const std::shared_ptr<IPagePresenter>& page) const;
  void Push(const std::shared_ptr<IPagePresenter>& page) const;
  void Present(const std::shared_ptr<IPresenter>& popup) const;

  std::shared_ptr<Utils::IO::IStorage> SharedStorage(const std::string& file) const;
  // The photo's path of a file key: the storage path, the photo folder and the key.
  Repository::WritingPortfolio::ImagePathFactory PhotoPathFactory() const;
  // The level the host last gave (the profile repository's level, 0 when none), for the reports
  // of a child whose records name no level yet.
  std::function<int()> StartLevel() const;
  // A pool whose items are made over a new view of (P, contract) each.
  template <class P, class V>
  std::shared_ptr<DefaultPool<P>> MakePool(std::string contract,
                                           std::function<std::shared_ptr<P>(V*)> make) const {
    auto* views = refs.viewResolver;
    return std::make_shared<DefaultPool<P>>([views, contract = std::move(contract), make = std::move(make)] {
      return make(views->template Resolve<P, V>(contract));
    });
  }
  template <class P, class V>
  std::shared_ptr<DefaultPool<P>> MakePlainPool(std::string contract = {}) const {
    return MakePool<P, V>(std::move(contract), [](V* view) { return std::make_shared<P>(view); });
  }
  // One of the four weekly graphs, over its own view.
  template <class P, class Week = typename P::WeekType>
  std::shared_ptr<P> MakeWeeklyGraph(std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> current,
                                     std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>> previous,
                                     Engine::Color color,
                                     std::function<std::shared_ptr<GraphLimitPresenter>()> makeLimit,
                                     std::function<std::shared_ptr<GraphPointPresenter>()> makePoint,
                                     std::shared_ptr<IPool<LabelPresenter>> verticalLabels,
                                     bool byLevel) const;
  std::shared_ptr<DateRangeSelectorPresenter> MakeDateRange(
      std::shared_ptr<ItemPickerPresenter> picker) const;
  std::shared_ptr<ItemPickerPresenter> MakeDatePicker() const;
  std::shared_ptr<ItemPickerPresenter> MakeFilterPicker() const;
  // The bar of a tabbed page: its contract, one toggle per tab id over the toggle contracts.
  std::shared_ptr<ToggleGroupPresenter> MakeTabBar(const TabPageSetup& setup) const;
  // Made anew on every call, over the one filter picker.
  std::shared_ptr<ProgramFilterPresenter> MakeProgramFilter() const;
  std::vector<std::string> LevelLabels() const;
  std::vector<std::string> DayLabels() const;
};

}  // namespace VazDashboard::Ioc
