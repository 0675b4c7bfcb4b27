#pragma once
// The dashboard's composition root: the dashboard settings, the given references, and the feature
// modules (reports, speech, handwriting, home, analysis) whose lazy slots hold every long-lived
// object, made on first use. Each module owns its pages and their navigation and is built from
// the root's context (RootContext.h); the root keeps what the dashboard's entry uses.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/core/UserError.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/data/base/DataFwd.h"
#include "dashboard/root/CompositionRootFwd.h"
#include "dashboard/root/RootReferences.h"
#include "dashboard/root/RootSettings.h"
#include "dashboard/root/RootSlots.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "dashboard/widgets/WordModels.h"

namespace VazDashboard::Ioc {

struct RootContext;

class CompositionRoot : public RootSettings, public RootSlots {
 public:
  using References = RootReferences;

  explicit CompositionRoot(References references);
  virtual ~CompositionRoot();
  CompositionRoot(const CompositionRoot&) = delete;
  CompositionRoot& operator=(const CompositionRoot&) = delete;

  // Set at once (not posted); the storage files live there.
  void SetPersistantStoragePath(const std::string& path);

  // Where the weekly and daily report cards are shown: a new report popup each time.
  std::function<void(const Repository::WeeklyReport::Report&)> WeeklyReportPopup;
  std::function<void(const Model::DailyReportCardModel&)> DailyReportPopup;

  // The busy indicator made during construction; none without a view resolver.
  const std::shared_ptr<ActivityIndicatorPresenter>& GetActivityIndicator() const {
    return activityIndicator;
  }
  // The navigation bar made during construction; none without a view resolver.
  const std::shared_ptr<NavigationBarPresenter>& GetNavigationBar() const;
  void NavigateToHomePage();

  // The feature modules, with their pages, popups and navigation.
  ReportsModule& Reports() { return *reports; }
  SpeechModule& Speech() { return *speech; }
  HandwritingModule& Handwriting() { return *handwriting; }
  HomeModule& Home() { return *home; }
  AnalysisModule& Analysis() { return *analysis; }
  // What the modules are built from.
  RootContext& Context() { return *context; }

  // Dispose(true).
  virtual void Dispose();

 protected:
  // The first call disposes the storage provider (making it when it was never used); later calls
  // do nothing. The UI-task defaults stay set, and their error display does nothing from then on.
  virtual void Dispose(bool disposing);

 private:
  void SilenceErrorDisplay();

  References refs;
  bool disposedValue = false;
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
  std::unique_ptr<RootContext> context;
  std::shared_ptr<ActivityIndicatorPresenter> activityIndicator;
};

}  // namespace VazDashboard::Ioc
