/*
 * Shows four skill scores for the selected profile and opens a page when a skill is tapped. Show
 * registers one tap handler per skill, builds the profile key and subscribes to profile changes;
 * RefreshStats then reads the scores with that key and pushes each as a value and a text. In the
 * view, the Skill value picks both the tile to update and the event that a button raises. Hide
 * removes the handlers, so the next Show starts by connecting again.
 */
#include "dashboard/home/SkillsProgressWidget.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/SkillsProgressWidgetitem.h"
#include "dashboard/widgets/PieChart.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

SkillsProgressWidgetPresenter::SkillsProgressWidgetPresenter(
    ISkillsProgressWidgetView* view, ProfileIDValue liveProfileID,
    std::shared_ptr<Services::ISkillsProgressSummarizer> skillsProgressSummarizer,
    ISkillPageNavigator* skillPageNavigator)
    : BasePresenter(view),
      liveProfileID(std::move(liveProfileID)),
      skillsProgressSummarizer(std::move(skillsProgressSummarizer)),
      skillPageNavigator(skillPageNavigator) {}

// Needed when the presenter is destroyed without a Hide; the profile ID would otherwise call a
// handler on a dead object.
SkillsProgressWidgetPresenter::~SkillsProgressWidgetPresenter() {
  if (subscribed && liveProfileID)
    liveProfileID->RemoveValueChanged({this, &SkillsProgressWidgetPresenter::LiveProfileID_ValueChanged});
}

// Gives the number without a percent sign: 0.25 becomes "25". It rounds to a whole number, so
// 0.756 becomes "76".
std::string SkillsProgressWidgetPresenter::PercentageText(float value) {
  return Engine::Format("{0:N0}", static_cast<double>(value) * 100.0);
}

void SkillsProgressWidgetPresenter::RefreshStats() {
  auto* view = TypedView();
  if (!view || !skillsProgressSummarizer) return;
  // All four scores are read before the view is touched, so an exception from the summarizer
  // leaves the tiles as they were instead of mixing two profiles.
  const float listening = skillsProgressSummarizer->GetListeningScore(profileProgramID);
  const float reading = skillsProgressSummarizer->GetReadingScore(profileProgramID);
  const float speaking = skillsProgressSummarizer->GetSpeakingScore(profileProgramID);
  const float writing = skillsProgressSummarizer->GetWritingScore(profileProgramID);
  view->SetListeningProgress(listening, PercentageText(listening));
  view->SetReadingProgress(reading, PercentageText(reading));
  view->SetSpeakingProgress(speaking, PercentageText(speaking));
  view->SetWritingProgress(writing, PercentageText(writing));
}

// Another child: the tiles show that child's scores at once.
void SkillsProgressWidgetPresenter::LiveProfileID_ValueChanged(const std::string& id) {
  // The key is stored even when the widget is not visible, so a later refresh uses the new
  // profile.
  profileProgramID = Model::ProfileProgramID::GetForProfile(id);
  if (IsVisible()) RefreshStats();
}

void SkillsProgressWidgetPresenter::Show() {
  BasePresenter::Show();
  if (!subscribed) {
    subscribed = true;
    if (auto* view = TypedView()) {
      // Turns a navigator method into a tap handler. The navigator is tested at the tap, not here,
      // so null only makes the tap do nothing.
      auto open = [this](void (ISkillPageNavigator::*page)()) {
        return [this, page] {
          if (skillPageNavigator) (skillPageNavigator->*page)();
        };
      };
      // The skill and page names differ: listening opens the phoneme page and writing the
      // prewriting page. Each id is stored with its skill because RemoveClicked needs both.
      tapIDs = {
          {Skill::Listening,
           view->AddClicked(Skill::Listening, open(&ISkillPageNavigator::NavigateToPhonemeAnalysisPage))},
          {Skill::Reading,
           view->AddClicked(Skill::Reading, open(&ISkillPageNavigator::NavigateToReadingAnalysisPage))},
          {Skill::Speaking,
           view->AddClicked(Skill::Speaking, open(&ISkillPageNavigator::NavigateToSpeechAnalysisPage))},
          {Skill::Writing,
           view->AddClicked(Skill::Writing, open(&ISkillPageNavigator::NavigateToPrewritingAnalysisPage))}};
    }
    if (liveProfileID) {
      // Profile changes are not heard while hidden, so the key is taken from the current value
      // each time Show subscribes; the handler reports only later changes.
      profileProgramID = Model::ProfileProgramID::GetForProfile(liveProfileID->Value());
      liveProfileID->AddValueChanged({this, &SkillsProgressWidgetPresenter::LiveProfileID_ValueChanged});
    }
  }
  // Outside the guard, so a repeated Show also reads fresh scores.
  RefreshStats();
}

// Does nothing unless subscribed. The ids are cleared once removed, so none is handed to the view
// twice.
void SkillsProgressWidgetPresenter::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView())
    for (const auto& [skill, id] : tapIDs) view->RemoveClicked(skill, id);
  tapIDs.clear();
  if (liveProfileID)
    liveProfileID->RemoveValueChanged({this, &SkillsProgressWidgetPresenter::LiveProfileID_ValueChanged});
}

void SkillsProgressWidgetPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

SkillsProgressWidgetitem& SkillsProgressWidgetView::Item(Skill skill) {
  switch (skill) {
    case Skill::Listening:
      return listeningItem;
    case Skill::Reading:
      return readingItem;
    case Skill::Speaking:
      return speakingItem;
    // Writing leaves the switch for the final return, which gives every path a tile to return,
    // even for a value outside the enum.
    case Skill::Writing:
      break;
  }
  return writingItem;
}

int SkillsProgressWidgetView::AddClicked(Skill skill, std::function<void()> handler) {
  return clicked[static_cast<int>(skill)].AddListener(std::move(handler));
}

// The id must come from AddClicked for the same skill, since each skill has its own event and its
// own ids.
void SkillsProgressWidgetView::RemoveClicked(Skill skill, int id) {
  clicked[static_cast<int>(skill)].RemoveListener(id);
}

// The chart takes the share and the label the finished text; a tile missing one of them still
// updates the other.
void SkillsProgressWidgetView::SetProgress(Skill skill, float value, const std::string& text) {
  auto& item = Item(skill);
  if (item.progressBar) item.progressBar->SetNormalizedValue(value);
  if (item.percentageLabel) item.percentageLabel->SetText(text);
}

void SkillsProgressWidgetView::Start() {
  for (Skill skill : {Skill::Listening, Skill::Reading, Skill::Speaking, Skill::Writing})
    if (auto& button = Item(skill).button)
      button->onClick.AddListener([this, skill] {
        auto& event = clicked[static_cast<int>(skill)];
        if (event.GetListenerCount() > 0) event.Invoke();
      });
}

}  // namespace VazDashboard
