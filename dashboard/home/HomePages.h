/*
 * Declares the presenters for the home page, its programs and skills widgets and the pages around
 * it, with an empty view interface for each. Dependencies come in through the constructors and are
 * mostly shared; the exceptions are the skills widget's navigator, a plain pointer, and the home
 * page's navigation bar, a weak one. The home page alone drives other presenters: its Show and
 * Hide are passed on to the widgets it was given. The views are produced by the macro lines at the
 * end, which pair each presenter with its view and interface.
 */
#pragma once
// The home page with its widgets, and the pages reached from the navigation bar beside it:
// overall progress, achievements, schedule, vocabulary size and photo capture. Each keeps what it
// is given; its view shows the presenter's name.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/data/DailyReportService.h"
#include "dashboard/data/KeywordProficiency.h"
#include "dashboard/data/MediaServices.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/ProgramProgress.h"
#include "dashboard/data/WeeklyReport.h"
#include "dashboard/data/WordStatistics.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/Toggles.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"

namespace VazDashboard {

using Presentation::Enums::PageId;
using ProgramAction = std::function<void(std::shared_ptr<Configuration::ProgramConfig>)>;
// Declared only by name, because the header that defines it includes this one; including it here
// would make the two depend on each other in a circle.
class KeywordGroupListItemPresenter;

// The pages that the skills widget opens.
class ISkillPageNavigator {
 public:
  // Virtual so that a navigator can be destroyed through this interface.
  virtual ~ISkillPageNavigator() = default;
  virtual void NavigateToReadingAnalysisPage() = 0;
  virtual void NavigateToPhonemeAnalysisPage() = 0;
  virtual void NavigateToPrewritingAnalysisPage() = 0;
  virtual void NavigateToSpeechAnalysisPage() = 0;
};

// These interfaces are empty but distinct, so each presenter is tied by type to its own kind of
// view. IView is a virtual base so that a class reaching it by several virtual paths still holds a
// single copy.
class IProgramsProgressWidgetView : public virtual IView {};
class ISkillsProgressWidgetView : public virtual IView {};
class IHomeView : public virtual IView {};
class IOverallProgressView : public virtual IView {};
class IAchievementsView : public virtual IView {};
class IVocabularySizeView : public virtual IView {};
class IPhotoCaptureView : public virtual IView {};

// Shares the program registry and the progress repository with their other holders, and takes the
// step to the achievements page as a callback, so it needs no knowledge of that page's presenter.
class ProgramsProgressWidgetPresenter : public BasePresenter<IProgramsProgressWidgetView> {
 public:
  ProgramsProgressWidgetPresenter(IProgramsProgressWidgetView* view, ProfileIDValue profileID,
                                  std::shared_ptr<Configuration::ProgramConfigRegistry> programs,
                                  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> progress,
                                  ProgramAction navigateToAchievements)
      : BasePresenter(view),
        profileID(std::move(profileID)),
        programs(std::move(programs)),
        progress(std::move(progress)),
        navigateToAchievements(std::move(navigateToAchievements)) {}

 private:
  ProfileIDValue profileID;
  std::shared_ptr<Configuration::ProgramConfigRegistry> programs;
  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> progress;
  // Takes the program whose achievements are wanted. It can be empty, so test it before calling:
  // an empty std::function throws.
  ProgramAction navigateToAchievements;
};

// Reaches the analysis pages only through the navigator interface, which keeps it independent of
// the presenters behind them.
class SkillsProgressWidgetPresenter : public BasePresenter<ISkillsProgressWidgetView> {
 public:
  SkillsProgressWidgetPresenter(ISkillsProgressWidgetView* view, ProfileIDValue profileID,
                                std::shared_ptr<Services::ISkillsProgressSummarizer> summarizer,
                                ISkillPageNavigator* navigator)
      : BasePresenter(view),
        profileID(std::move(profileID)),
        summarizer(std::move(summarizer)),
        navigator(navigator) {}

 private:
  ProfileIDValue profileID;
  std::shared_ptr<Services::ISkillsProgressSummarizer> summarizer;
  // Not owned and never deleted here, unlike the summarizer. Whoever passes it in must keep it
  // alive for as long as this presenter may use it, and it may be null.
  ISkillPageNavigator* navigator;
};

// The navigation bar stays where the dashboard placed it; the widgets sit on the page. The bar is
// held weakly: it holds the active page, which may be this one.
class HomePresenter : public PlaceholderPage<IHomeView, PageId::Home> {
 public:
  // Also places the three widgets under the view, so they must already exist when the page is
  // built. Any of them may be null in Show and Hide.
  HomePresenter(IHomeView* view, std::shared_ptr<NavigationBarPresenter> navigationBar,
                std::shared_ptr<InboxWidgetPresenter> inbox,
                std::shared_ptr<ProgramsProgressWidgetPresenter> programsProgress,
                std::shared_ptr<SkillsProgressWidgetPresenter> skillsProgress);
  // Refers to the member itself, so the reference is good only while this presenter lives; copy
  // the pointer to keep the widget longer.
  const std::shared_ptr<InboxWidgetPresenter>& Inbox() const { return inbox; }
  // Overridden, with Hide, to carry the widgets along; a further widget has to be added to both
  // and to the constructor.
  void Show() override;
  void Hide() override;

 private:
  // Empty once the bar has been destroyed, so test the result before use. While the returned
  // pointer is held, it keeps the bar alive.
  std::shared_ptr<NavigationBarPresenter> NavigationBar() const { return navigationBar.lock(); }
  // A shared pointer here could close a ring from bar to active page and back to the bar, and
  // neither would then be freed.
  std::weak_ptr<NavigationBarPresenter> navigationBar;
  std::shared_ptr<InboxWidgetPresenter> inbox;
  std::shared_ptr<ProgramsProgressWidgetPresenter> programsProgress;
  std::shared_ptr<SkillsProgressWidgetPresenter> skillsProgress;
};

// Identified to the page machinery by the PageId in its base class; beyond that it holds just the
// profile it was created for.
class OverallProgressPresenter : public PlaceholderPage<IOverallProgressView, PageId::OverallProgress> {
 public:
  OverallProgressPresenter(IOverallProgressView* view, ProfileIDValue profileID)
      : PlaceholderPage(view), profileID(std::move(profileID)) {}

 private:
  ProfileIDValue profileID;
};

// Pushed over the page that opened it: it leaves the active page as it is.
class AchievementsPresenter : public PlaceholderPage<IAchievementsView, PageId::Achievement>, public ISubPage {
 public:
  // The program is not a constructor argument: it is set separately through the public member
  // below.
  AchievementsPresenter(IAchievementsView* view, ProfileIDValue profileID)
      : PlaceholderPage(view), profileID(std::move(profileID)) {}
  // Null until assigned from outside, so code that reads it has to allow for that. The member
  // shares its name with the type, which is why the type is written with its namespace.
  std::shared_ptr<Configuration::ProgramConfig> ProgramConfig;

 private:
  ProfileIDValue profileID;
};


// Combines the repository of vocabulary sizes with a graph presenter made elsewhere and handed in.
class VocabularySizePresenter : public PlaceholderPage<IVocabularySizeView, PageId::VocabularySize> {
 public:
  VocabularySizePresenter(IVocabularySizeView* view, ProfileIDValue profileID,
                          std::shared_ptr<Repository::VocabularySize::IVocabularySizeRepository> vocabulary,
                          std::shared_ptr<GraphPresenter> graph, std::function<void()> infoPopup)
      : PlaceholderPage(view),
        profileID(std::move(profileID)),
        vocabulary(std::move(vocabulary)),
        graph(std::move(graph)),
        infoPopup(std::move(infoPopup)) {}
  // Lets other code reach the graph without giving up this page's share in it.
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

 private:
  ProfileIDValue profileID;
  std::shared_ptr<Repository::VocabularySize::IVocabularySizeRepository> vocabulary;
  std::shared_ptr<GraphPresenter> graph;
  // Can be empty; test it before calling, since an empty std::function throws
  // std::bad_function_call.
  std::function<void()> infoPopup;
};

// Presented as a popup.
class PhotoCapturePresenter : public BasePresenter<IPhotoCaptureView> {
 public:
  // Derives from BasePresenter and not from PlaceholderPage, so unlike the pages above it has no
  // PageId.
  PhotoCapturePresenter(IPhotoCaptureView* view, std::shared_ptr<Services::IMediaCaptureService> capture)
      : BasePresenter(view), capture(std::move(capture)) {}

 private:
  std::shared_ptr<Services::IMediaCaptureService> capture;
};

// Arguments are the presenter, the view's name and the interface, in that order. The lines stand
// last because they name presenters that have to be declared first.
DASHBOARD_PLACEHOLDER_VIEW(ProgramsProgressWidgetPresenter, ProgramsProgressWidgetView, IProgramsProgressWidgetView)
DASHBOARD_PLACEHOLDER_VIEW(SkillsProgressWidgetPresenter, SkillsProgressWidgetView, ISkillsProgressWidgetView)
DASHBOARD_PLACEHOLDER_VIEW(HomePresenter, HomeView, IHomeView)
DASHBOARD_PLACEHOLDER_VIEW(OverallProgressPresenter, OverallProgressView, IOverallProgressView)
DASHBOARD_PLACEHOLDER_VIEW(AchievementsPresenter, AchievementsView, IAchievementsView)
DASHBOARD_PLACEHOLDER_VIEW(VocabularySizePresenter, VocabularySizeView, IVocabularySizeView)
DASHBOARD_PLACEHOLDER_VIEW(PhotoCapturePresenter, PhotoCaptureView, IPhotoCaptureView)

}  // namespace VazDashboard
