/*
 * Fills and runs the weekly report popup. SetModel writes the level, subtitle and hide flag at
 * once and the report messages later, when the profile with the child's name has arrived. Show
 * connects the toggle, the close event and the level value, and reports the model as displayed, so
 * the model has to be set first for that to happen. Closing stores the hide flag and then hides
 * the popup, which removes the handlers. The view also slides the messages sideways and keeps the
 * page dots and slide buttons in step.
 */
#include "dashboard/home/WeeklyReport.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/StringUtil.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/ViewNames.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/WeeklyReportMessages.h"
#include "dashboard/widgets/Pagination.h"
#include "dashboard/widgets/SnapScroller.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {
namespace {

using Model::WeeklyReport::WeeklyReportModel;

std::string LT(const char* key) { return Localization::Localization::LT(key); }

// A pattern that cannot be used yields an empty string, so the subtitle loses its dates but the
// popup still opens.
std::string FormatDate(const Engine::DateTime& date, const std::string& pattern) {
  try {
    return date.ToString(pattern);
  } catch (const std::exception&) {
    return {};  // an ill-formed date pattern
  }
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

WeeklyReportPresenter::WeeklyReportPresenter(
    IWeeklyReportView* view, std::shared_ptr<Services::IWeeklyReportNotificationService> notifications,
    std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles,
    Repository::Profile::LiveValue<int> currentLevel)
    : BasePresenter(view),
      weeklyReportNotificationService(std::move(notifications)),
      profileInformationRepository(std::move(profiles)),
      currentLevel(std::move(currentLevel)) {
  if (auto* v = TypedView()) v->SetName(ViewNames::WeeklyReport);
}

WeeklyReportPresenter::~WeeklyReportPresenter() {
  // The live value is shared and can outlast this presenter, so the bound member function must not
  // stay registered.
  if (subscribed && currentLevel)
    currentLevel->RemoveValueChanged({this, &WeeklyReportPresenter::OnLevelChanged});
}

std::vector<std::string> WeeklyReportPresenter::CreateReportTextList(const WeeklyReportModel& report,
                                                                     const std::string& profileName) {
  return WeeklyReportMessages::Create(report, profileName);
}

void WeeklyReportPresenter::ShuffleReportTextList(std::vector<std::string>& list) {
  WeeklyReportMessages::Shuffle(list);
}

// Names the seven days before the report's date: one generated on the 15th covers the 8th to the
// 14th.
std::string WeeklyReportPresenter::CreateSubtitleText(const Engine::DateTime& date) {
  // The smallest date is kept as it is, because seven days earlier would fall outside the range of
  // dates.
  const Engine::DateTime start = date == Engine::DateTime::MinValue() ? date : date.AddDays(-7);
  const Engine::DateTime end = start.AddDays(6).Date();
  const std::string pattern = LT(SubtitleDateFormatID);
  return FormatDate(start, pattern) + " ~ " + FormatDate(end, pattern);
}

std::string WeeklyReportPresenter::CreateReportText(const WeeklyReportModel& report,
                                                    const std::string& profileName) {
  std::string text;
  bool first = true;
  // Adds one localized part, with an empty line before every part but the first; a part that is
  // not wanted or has a blank format adds nothing.
  auto append = [&](const char* key, bool wanted, auto&&... values) {
    const std::string format = LT(key);
    if (wanted && !StringUtil::IsNullOrWhitespace(&format)) {
      if (!first) text += "\n\n";
      text += StringExtensions::FormatOrEmpty(format, values...);
    }
    first = false;
  };
  append("WEEKLY_FORMAT_PART_1", true, profileName, report.ActivityCountExposed, report.WordCountExposed);
  // The values must match the order the localized format expects: this part takes the count before
  // the name, part 4 the name before the count. With a count of 0 the whole part is left out.
  append("WEEKLY_FORMAT_PART_2", report.ActivityCountUserScheduled != 0, report.ActivityCountUserScheduled,
         profileName, report.WordCountUserScheduled);
  append("WEEKLY_FORMAT_PART_3", true, profileName, report.WordCountTested, report.WordCountSuccessful);
  append("WEEKLY_FORMAT_PART_4", report.ActivityCountAlgorithmScheduled != 0, profileName,
         report.ActivityCountAlgorithmScheduled, report.WordCountAlgorithmScheduled);
  append("WEEKLY_FORMAT_PART_5", true, profileName, report.WordCountProjectionTest,
         report.WordCountProjectionReview);
  append("WEEKLY_FORMAT_PART_6", true, profileName);
  return text;
}

void WeeklyReportPresenter::SetLevelLine() {
  auto* view = TypedView();
  if (!view) return;
  // The level comes from the report; without one the format is filled with an empty string.
  view->SetLevelText(
      StringExtensions::FormatOrEmpty(LT("CURRENT_PROGRESS_FORMAT"), model ? model->Level : std::string()));
}

void WeeklyReportPresenter::SetModel(const Repository::WeeklyReport::Report& report) {
  // The flag lets the very first call through even when the report is null, so that the level line
  // is written at least once.
  if (modelSet && report == model) return;
  modelSet = true;
  model = report;
  SetLevelLine();
  auto* view = TypedView();
  if (!model) return;
  if (view) {
    view->SetSubtitle(CreateSubtitleText(model->GeneratedDate));
    view->SetHideUntilNextWeek(model->HideUntilNextWeek);
  }
  // The messages contain the child's name, so without a profile source the report text is left
  // untouched.
  if (!profileInformationRepository) return;
  std::weak_ptr<int> alive = lifetime;
  auto shown = model;
  try {
    ExecuteAsync(profileInformationRepository->GetAsync(shown->ID()),
                 [this, alive, shown](const std::shared_ptr<Model::ProfileInformationModel>& profile) {
                   // The token is tested first because comparing with the model already reads a
                   // member. The second test drops the answer when another report was set while
                   // the profile was loading.
                   if (alive.expired() || shown != model) return;
                   // A missing profile and an empty name both fall back to this word, so the
                   // sentences always have a subject.
                   const std::string name = profile && !profile->Name().empty() ? profile->Name() : "Learner";
                   if (auto* v = TypedView()) v->SetReportText(CreateReportTextList(*shown, name));
                 });
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Weekly report: the profile could not be loaded: {0}", e.what());
  }
}

void WeeklyReportPresenter::OnLevelChanged(const int&) { SetLevelLine(); }

void WeeklyReportPresenter::OnClose() {
  if (model && weeklyReportNotificationService) {
    try {
      // The toggle handler changes the flag on the model only; this is where it reaches the
      // service. A failure is logged and the popup closes all the same.
      weeklyReportNotificationService->HideUntilNextWeek(model->ID(), model->HideUntilNextWeek);
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("Weekly report: the hide flag could not be stored: {0}", e.what());
    }
  }
  Hide();
}

void WeeklyReportPresenter::Show() {
  BasePresenter::Show();
  if (!subscribed) {
    subscribed = true;
    if (auto* view = TypedView()) {
      // Writes into the report object itself, so the choice survives hiding and showing the popup
      // with the same model.
      toggleID = view->AddOnToggleHideUntilNextWeek([this](bool hide) {
        if (model) model->HideUntilNextWeek = hide;
      });
      closeID = view->AddOnClose([this] { OnClose(); });
    }
    if (currentLevel) currentLevel->AddValueChanged({this, &WeeklyReportPresenter::OnLevelChanged});
  }
  // Runs on every Show, not just on the first, and is skipped while no report is set.
  if (model && weeklyReportNotificationService) {
    try {
      weeklyReportNotificationService->SetDisplayedWeeklyReport(model->ID());
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("Weekly report: the read date could not be stored: {0}", e.what());
    }
  }
}

// Undoes what Show registered; the flag makes it harmless to call after Hide and again when the
// view is destroyed.
void WeeklyReportPresenter::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) {
    view->RemoveOnClose(closeID);
    view->RemoveOnToggleHideUntilNextWeek(toggleID);
  }
  if (currentLevel) currentLevel->RemoveValueChanged({this, &WeeklyReportPresenter::OnLevelChanged});
}

void WeeklyReportPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void WeeklyReportPresenter::OnViewDestroyed() { Unsubscribe(); }

void WeeklyReportView::SetLevelText(const std::string& text) {
  if (levelText) levelText->SetText(text);
}

void WeeklyReportView::SetSubtitle(const std::string& text) {
  if (subtitleText) subtitleText->SetText(text);
}

void WeeklyReportView::SetReportText(const std::vector<std::string>& messages) {
  // Surplus messages are dropped, and surplus labels keep the text they had.
  const std::size_t n = std::min(messages.size(), reportTexts.size());
  for (std::size_t i = 0; i < n; ++i)
    if (reportTexts[i]) reportTexts[i]->SetText(messages[i]);
}

void WeeklyReportView::SetHideUntilNextWeek(bool hide) {
  // Set without notification, so that filling in the stored flag is not taken for a tap by the
  // user.
  if (hideUntilNextWeekToggle) hideUntilNextWeekToggle->SetIsOnWithoutNotify(hide);
}

void WeeklyReportView::ShowSlideButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

// Moves the text box by one message width and derives the message index from where the box stood
// before the move. With a width of 100 the first message lies at x 200; at x 100 the index is 1,
// so left moves to 200 and index 0, and right moves to 0 and index 2.
void WeeklyReportView::LeftofRightButtonClicked(bool isLeft) {
  if (!textBox) return;
  const float first = 2 * reportTextWidth;
  auto position = textBox->localPosition();
  const float x = position.x;
  targetItemIndex = static_cast<int>(std::floor(std::fabs(x - first) / reportTextWidth));
  const int labels = static_cast<int>(reportTexts.size());
  if (isLeft) {
    // The box stops at twice the width on either side of the centre, which gives five resting
    // positions: 200, 100, 0, -100 and -200 for a width of 100.
    if (x < first) textBox->SetLocalPosition({x + reportTextWidth, 0, 0});
    if (targetItemIndex > 0) {
      --targetItemIndex;
      if (pagination) pagination->Select(targetItemIndex);
      // Having moved left, there is a message to the right again, so that button returns; the
      // first message then hides the left one.
      ShowSlideButton(rightTextSlideButton, true);
    }
    if (targetItemIndex == 0) ShowSlideButton(leftTextSlideButton, false);
  } else {
    if (x > -first) textBox->SetLocalPosition({x - reportTextWidth, 0, 0});
    if (targetItemIndex < labels - 1) {
      ++targetItemIndex;
      if (pagination) pagination->Select(targetItemIndex);
      ShowSlideButton(leftTextSlideButton, true);
    }
    // With five labels, a step from index 3 to 4 reaches the last message and hides the right
    // button.
    if (targetItemIndex + 1 == labels) ShowSlideButton(rightTextSlideButton, false);
  }
}

void WeeklyReportView::Start() {
  for (auto& button : {closeButton1, closeButton2, closeButton3})
    if (button)
      button->onClick.AddListener([this] {
        if (onClose.GetListenerCount() > 0) onClose.Invoke();
      });
  if (hideUntilNextWeekToggle)
    hideUntilNextWeekToggle->onValueChanged.AddListener(
        [this](bool hide) { onToggleHideUntilNextWeek.Invoke(hide); });
  if (leftTextSlideButton)
    leftTextSlideButton->onClick.AddListener([this] { LeftofRightButtonClicked(true); });
  if (rightTextSlideButton)
    rightTextSlideButton->onClick.AddListener([this] { LeftofRightButtonClicked(false); });
  if (snapScroller)
    snapScroller->IndexChanged.AddListener([this](int index) {
      ShowSlideButton(leftTextSlideButton, index > 0);
      ShowSlideButton(rightTextSlideButton, snapScroller && index < snapScroller->ItemCount() - 1);
    });
  // The page dots take turns; a copied template keeps no group, so each copy joins its own.
  if (pagination)
    if (auto* group = pagination->GetComponent<Engine::ToggleGroup>())
      for (Engine::Toggle* dot : pagination->toggles)
        if (dot) dot->SetGroup(group);
  // The popup starts on the first message, which has nothing to its left.
  ShowSlideButton(leftTextSlideButton, false);
}

}  // namespace VazDashboard
