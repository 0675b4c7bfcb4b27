/*
 * The presenter pulls scores from the summarizer for one profile key and pushes each, with its
 * text, through the view interface. Taps return through handlers registered per skill and end in a
 * call on the page navigator. The Skill enum ties the two sides together, since it picks both the
 * tile and the click event. Handlers are connected between Show and Hide only.
 */
#pragma once
// The home page's skills widget: the child's listening, reading, speaking and writing progress as
// a chart and a percentage each; a tap opens that skill's analysis page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/home/SkillPageNavigator.h"
#include "dashboard/home/SkillsProgressWidgetitem.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/SnapScroller.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

class ISkillsProgressWidgetView : public virtual IView {
 public:
  // Used as array index 0 to 3 into clicked, so its order and size must stay in step with that
  // array.
  enum class Skill { Listening, Reading, Speaking, Writing };
  virtual int AddClicked(Skill skill, std::function<void()> handler) = 0;
  virtual void RemoveClicked(Skill skill, int id) = 0;
  // The single setter a view implements; the named ones below forward to it.
  virtual void SetProgress(Skill skill, float value, const std::string& text) = 0;
  void SetListeningProgress(float value, const std::string& text) {
    SetProgress(Skill::Listening, value, text);
  }
  void SetReadingProgress(float value, const std::string& text) { SetProgress(Skill::Reading, value, text); }
  void SetSpeakingProgress(float value, const std::string& text) {
    SetProgress(Skill::Speaking, value, text);
  }
  void SetWritingProgress(float value, const std::string& text) { SetProgress(Skill::Writing, value, text); }
};

// Keeps the profile key and the tap ids between calls, and refreshes on Show and on a profile
// change while visible.
class SkillsProgressWidgetPresenter : public BasePresenter<ISkillsProgressWidgetView> {
 public:
  using Skill = ISkillsProgressWidgetView::Skill;
  SkillsProgressWidgetPresenter(ISkillsProgressWidgetView* view, ProfileIDValue liveProfileID,
                                std::shared_ptr<Services::ISkillsProgressSummarizer> skillsProgressSummarizer,
                                ISkillPageNavigator* skillPageNavigator);
  ~SkillsProgressWidgetPresenter() override;
  void Show() override;
  void Hide() override;
  // Can be called again at will: it reads with the stored key and adds no handlers.
  void RefreshStats();
  const Model::ProfileProgramID& ProfileProgramID() const { return profileProgramID; }
  // "N0" of value x 100 in the current culture.
  static std::string PercentageText(float value);

 private:
  void LiveProfileID_ValueChanged(const std::string& id);
  void Unsubscribe();

  ProfileIDValue liveProfileID;
  std::shared_ptr<Services::ISkillsProgressSummarizer> skillsProgressSummarizer;
  // Borrowed, not owned; it must live as long as taps can arrive, and may be null.
  ISkillPageNavigator* skillPageNavigator;
  // Follows the profile ID only while subscribed, and is rebuilt at the next subscribing Show.
  Model::ProfileProgramID profileProgramID;
  // Filled by Show and emptied by Unsubscribe, one pair of skill and listener id per tile.
  std::vector<std::pair<Skill, int>> tapIDs;
  // Keeps a second Show from doubling the handlers and tells the destructor whether one is left to
  // remove.
  bool subscribed = false;
};

class SkillsProgressWidgetView : public BaseView, public ISkillsProgressWidgetView {
  DASHBOARD_PRESENTER_TYPE(SkillsProgressWidgetPresenter)
 public:
  SkillsProgressWidgetitem listeningItem, readingItem, speakingItem, writingItem;

  int AddClicked(Skill skill, std::function<void()> handler) override;
  void RemoveClicked(Skill skill, int id) override;
  void SetProgress(Skill skill, float value, const std::string& text) override;
  // Returns a reference to the view's own tile, so changes through it are kept.
  SkillsProgressWidgetitem& Item(Skill skill);

 protected:
  // Wires the tile buttons to the events below; the presenter's handlers attach to those events,
  // not to the buttons.
  void Start() override;

 private:
  Engine::UIEvent<> clicked[4];
};

}  // namespace VazDashboard
