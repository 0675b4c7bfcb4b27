/*
 * Declares two presenter and view pairs built on one pattern: the presenter connects to the
 * profile ID and the view's clicks in Show, disconnects in Hide, and reaches its view through an
 * interface. Program data crosses that interface as one vector matched by index, while skill data
 * crosses it one skill at a time, picked by an enum. Clicks come back through handlers whose ids
 * the presenter keeps so that it can remove them.
 */
#pragma once
// The home page's progress widgets: one chart per program of the registry (the share of its
// activities completed) in a carousel whose items open the program's achievements, and the four
// skills with a chart and a percentage each, whose taps open the skill's analysis page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/ProfileProgressRepository.h"
#include "dashboard/data/ProgramConfig.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/SkillsProgressSummarizer.h"
#include "dashboard/home/SkillPageNavigator.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/SnapScroller.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
// Declared only, since this header just holds references to them; code that calls into a button or
// text includes the full header.
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

class PieChart;
using ProgramAction = std::function<void(std::shared_ptr<Configuration::ProgramConfig>)>;

// What the presenter needs of its view. The id from AddProgramClicked is the one
// RemoveProgramClicked takes, and the handler receives the program's index in the registry.
class IProgramsProgressWidgetView : public virtual IView {
 public:
  virtual int AddProgramClicked(std::function<void(int)> handler) = 0;
  virtual void RemoveProgramClicked(int id) = 0;
  // One share per registry entry, in registry order, such as 0.5 for half of the activities.
  virtual void SetProgress(const std::vector<float>& values) = 0;
};

// Loads the selected profile's progress on each Show and on each profile change while shown, and
// sends the view one share per program.
class ProgramsProgressWidgetPresenter : public BasePresenter<IProgramsProgressWidgetView> {
 public:
  ProgramsProgressWidgetPresenter(
      IProgramsProgressWidgetView* view, ProfileIDValue liveProfileID,
      std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
      std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> repository,
      ProgramAction milestonesPageNavigator);
  ~ProgramsProgressWidgetPresenter() override;
  void Show() override;
  void Hide() override;
  // Opens the achievements of the registry's entry at `index`; out of range is an error.
  void View_ProgramClicked(int index);

 private:
  // Remembers the profile ID it asked for and drops the answer if another profile is selected by
  // then, so a slow load cannot overwrite a newer one.
  void RefreshProgressAsync();
  void OnProfileChanged(const std::string& id);
  void Unsubscribe();

  // Holds a handler bound to this presenter while subscribed, which is why the destructor also
  // removes it.
  ProfileIDValue liveProfileID;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository;
  ProgramAction milestonesPageNavigator;
  // Its number is never read; loads in flight hold weak pointers to it and learn from them that
  // the presenter is gone.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
  // Valid only while subscribed is true; Show sets it.
  int clickID = -1;
  // Pairs each connect with one disconnect, however often Show or Hide is called.
  bool subscribed = false;
};

// One chart with its button. Either reference may be unset, and the method that uses it then does
// nothing.
struct ProgramsProgressWidgetItem {
  Engine::Ref<PieChart> progressBar;
  Engine::Ref<Engine::Button> button;
  void SetProgress(float value);
  void AddListener(std::function<void()> action);
};

// The carousel of program charts, one item per registry entry in registry order.
class ProgramsProgressSnapScroller : public SnapScroller {
 public:
  // Must be filled before Awake, which ties each button to its position here.
  std::vector<ProgramsProgressWidgetItem> items;
  // Carries the position in items of the tapped chart.
  Engine::UIEvent<int> ItemClicked;
  void SetProgress(const std::vector<float>& values);

 protected:
  void Awake() override;
};

// Passes shares down to the carousel and item taps up to the presenter, and handles paging itself
// without the presenter.
class ProgramsProgressWidgetView : public BaseView, public IProgramsProgressWidgetView {
  DASHBOARD_PRESENTER_TYPE(ProgramsProgressWidgetPresenter)
 public:
  Engine::Ref<Engine::Button> viewDetailsButton, nextButton, previousButton;
  Engine::Ref<ProgramsProgressSnapScroller> snapScroller;

  int AddProgramClicked(std::function<void(int)> handler) override {
    return programClicked.AddListener(std::move(handler));
  }
  void RemoveProgramClicked(int id) override { programClicked.RemoveListener(id); }
  void SetProgress(const std::vector<float>& values) override;

 protected:
  void Start() override;

 private:
  // Shows the previous button above index 0 and the next button below the last index.
  void OnIndexChanged(int index);
  // Stands between the carousel and the presenter, so handlers come and go by id while Start wires
  // the carousel to it.
  Engine::UIEvent<int> programClicked;
};

class ISkillsProgressWidgetView : public virtual IView {
 public:
  // The values 0 to 3 index the view's clicked array, so a new skill needs a larger array and its
  // own case in Item.
  enum class Skill { Listening, Reading, Speaking, Writing };
  virtual int AddClicked(Skill skill, std::function<void()> handler) = 0;
  virtual void RemoveClicked(Skill skill, int id) = 0;
  virtual void SetProgress(Skill skill, float value, const std::string& text) = 0;
  // The four named setters are not virtual: they forward to SetProgress, so a view implements just
  // that one.
  void SetListeningProgress(float value, const std::string& text) {
    SetProgress(Skill::Listening, value, text);
  }
  void SetReadingProgress(float value, const std::string& text) { SetProgress(Skill::Reading, value, text); }
  void SetSpeakingProgress(float value, const std::string& text) {
    SetProgress(Skill::Speaking, value, text);
  }
  void SetWritingProgress(float value, const std::string& text) { SetProgress(Skill::Writing, value, text); }
};

// Reads the four scores from the summarizer for one profile key and opens a page for a tapped
// skill.
class SkillsProgressWidgetPresenter : public BasePresenter<ISkillsProgressWidgetView> {
 public:
  using Skill = ISkillsProgressWidgetView::Skill;
  SkillsProgressWidgetPresenter(ISkillsProgressWidgetView* view, ProfileIDValue liveProfileID,
                                std::shared_ptr<Services::ISkillsProgressSummarizer> skillsProgressSummarizer,
                                ISkillPageNavigator* skillPageNavigator);
  ~SkillsProgressWidgetPresenter() override;
  void Show() override;
  void Hide() override;
  // Does nothing without a view or a summarizer; otherwise it reads and sends all four skills.
  void RefreshStats();
  const Model::ProfileProgramID& ProfileProgramID() const { return profileProgramID; }
  // "N0" of value x 100 in the current culture.
  static std::string PercentageText(float value);

 private:
  void LiveProfileID_ValueChanged(const std::string& id);
  void Unsubscribe();

  ProfileIDValue liveProfileID;
  std::shared_ptr<Services::ISkillsProgressSummarizer> skillsProgressSummarizer;
  // Not owned, so it must outlive the tap handlers; null makes a tap do nothing.
  ISkillPageNavigator* skillPageNavigator;
  // Rebuilt from the profile ID when Show subscribes and on each change after that; RefreshStats
  // reads the scores with it.
  Model::ProfileProgramID profileProgramID;
  // Each id is kept with its skill, because an id counts only within that skill's own event.
  std::vector<std::pair<Skill, int>> tapIDs;
  bool subscribed = false;
};

// One skill's tile; the chart, the label and the button may each be unset.
struct SkillsProgressWidgetitem {
  Engine::Ref<PieChart> progressBar;
  Engine::Ref<Engine::Text> percentageLabel;
  Engine::Ref<Engine::Button> button;
};

class SkillsProgressWidgetView : public BaseView, public ISkillsProgressWidgetView {
  DASHBOARD_PRESENTER_TYPE(SkillsProgressWidgetPresenter)
 public:
  SkillsProgressWidgetitem listeningItem, readingItem, speakingItem, writingItem;

  int AddClicked(Skill skill, std::function<void()> handler) override;
  void RemoveClicked(Skill skill, int id) override;
  void SetProgress(Skill skill, float value, const std::string& text) override;
  // A value outside the enum yields the writing tile.
  SkillsProgressWidgetitem& Item(Skill skill);

 protected:
  void Start() override;

 private:
  // One event per skill, indexed by the enum value.
  Engine::UIEvent<> clicked[4];
};

}  // namespace VazDashboard
