/*
 * Fills the inbox for the selected profile and passes its taps on to the report services. Showing
 * the presenter subscribes it to profile changes and runs the same refresh that a change would. A
 * refresh starts a weekly and a daily query side by side; each answer is checked against the
 * current profile, turned into localized text and handed to the view. The daily card is also kept,
 * because tapping the daily part opens that very card, whereas the weekly tap passes only the
 * profile's id.
 */
#include "dashboard/home/WeeklyReportMessages.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/StringUtil.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/DailyReportPreview.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/ReportPaging.h"
#include "engine/debug/Debug.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

// Shortens the localization lookup; the result may be blank, which the callers below test for
// where it matters.
std::string LT(const char* key) { return Localization::Localization::LT(key); }

// Runs a step; a failure is logged and changes nothing shown.
template <class F>
void Guarded(const char* what, F&& step) {
  // Covers only what runs inside the call. Work continued later on the main thread needs a Guarded
  // of its own, and anything not derived from std::exception passes through.
  try {
    step();
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Inbox: {0} failed: {1}", what, e.what());
  }
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

std::vector<std::string> WeeklyReportMessages::Create(const Model::WeeklyReport::WeeklyReportModel& report,
                                                      const std::string& profileName) {
  // The level message is kept apart from the others so that it can stay in front after the
  // shuffle.
  const std::string first = LT("WEEKLY_REPORT_CARD_TXT_01");
  std::string level = StringUtil::IsNullOrWhitespace(&first)
                          ? std::string()
                          : StringExtensions::FormatOrEmpty(first, profileName, report.Level);
  std::vector<std::string> rest;
  auto add = [&](const char* key, auto a, auto b, auto c) {
    const std::string text = LT(key);
    // A text that is blank in the current language is left out rather than shown as an empty page.
    // With one of the four blank, the result has four entries instead of five.
    if (!StringUtil::IsNullOrWhitespace(&text))
      rest.push_back(StringExtensions::FormatOrEmpty(text, a, b, c));
  };
  // Here the activity count comes before the name, while the three texts below take the name
  // first. The order has to match the placeholders in the localized texts.
  add("WEEKLY_REPORT_CARD_TXT_02", report.ActivityCountUserScheduled, profileName,
      report.WordCountUserScheduled);
  add("WEEKLY_REPORT_CARD_TXT_03", profileName, report.WordCountTested, report.WordCountSuccessful);
  add("WEEKLY_REPORT_CARD_TXT_04", profileName, report.ActivityCountAlgorithmScheduled,
      report.WordCountAlgorithmScheduled);
  add("WEEKLY_REPORT_CARD_TXT_05", profileName, report.WordCountProjectionTest,
      report.WordCountProjectionReview);
  Shuffle(rest);
  // Added after the shuffle, so index 0 is always the level message. It is added even when its
  // text is blank, as an empty string.
  rest.insert(rest.begin(), std::move(level));
  return rest;
}

void WeeklyReportMessages::Shuffle(std::vector<std::string>& list) {
  // Works from the back: the last open position gets a random entry from those still open, then
  // the range shrinks by one. With four entries, index 3 is swapped first, then 2, then 1. Lists
  // of none or one skip the loop.
  for (int n = static_cast<int>(list.size()); n >= 2; --n) {
    // Needs k from 0 to n - 1; a k of n would reach past the open part, and on the first round
    // past the list. Drawing n - 1 leaves the entry in place.
    const int k = Engine::Random::Range(0, n);
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
  }
}

// The live profile id is read from profileInformation before that pointer is moved. Members are
// initialized in the order they are declared, so the header has to keep liveProfileID ahead of
// profileInformationRepository. The daily report starts as a blank card, which is what a tap
// before the first answer passes on.
InboxWidgetPresenter::InboxWidgetPresenter(
    IInboxWidgetView* view,
    std::shared_ptr<Repository::Profile::IProfileInformationRepository> profileInformation,
    std::shared_ptr<Services::IWeeklyReportService> weeklyReportService,
    std::shared_ptr<Services::IDailyReportService> dailyReportService)
    : BasePresenter(view),
      liveProfileID(profileInformation ? profileInformation->ProfileID() : nullptr),
      profileInformationRepository(std::move(profileInformation)),
      weeklyReportService(std::move(weeklyReportService)),
      dailyReportService(std::move(dailyReportService)),
      currentDailyReport("", 0, 0, Engine::TimeSpan::Zero(), {}, 0, 0, 0, 0, 0) {}

std::string InboxWidgetPresenter::ProfileID() const {
  return liveProfileID ? liveProfileID->Value() : std::string();
}

std::string InboxWidgetPresenter::ProfileName() const {
  // The repository, its live value and the profile inside can each be null; all of these end in
  // the default name.
  auto live = profileInformationRepository ? profileInformationRepository->Profile() : nullptr;
  ProfilePtr profile = live ? live->Value() : nullptr;
  return profile && !profile->Name().empty() ? profile->Name() : std::string("Learner");
}

DailyReportPreview InboxWidgetPresenter::CreateDailyReportPreview(const Model::DailyReportCardModel& card) {
  // Kept for OnDailyReportClicked, so the popup opens the card that the preview was made from.
  currentDailyReport = card;
  const std::string level = StringExtensions::FormatOrEmpty(LT("LEVEL_X"), card.Level());
  const std::string lesson = StringExtensions::FormatOrEmpty(LT("LESSON_X"), card.Lesson());
  // A card without a study time reads as none.
  const Engine::TimeSpan duration = std::max(card.StudyDuration(), Engine::TimeSpan::Zero());
  // Hours of the whole span, not of the last day: 25 hours 30 minutes gives 25 here and 30 from
  // Minutes(). The fraction is cut off, as the minutes carry it.
  const auto hours = static_cast<std::int64_t>(duration.TotalHours());
  // Both numbers are padded to two digits, so five minutes of study ends in ": 00h 05m" after the
  // localized caption.
  const std::string study =
      LT(StudyTimeTextID) + Engine::Format(": {0:00}h {1:00}m", hours, duration.Minutes());
  return DailyReportPreview(level, lesson, study, card.StatsOrderedByMostRecent());
}

void InboxWidgetPresenter::Show() {
  BasePresenter::Show();
  // Keeps a repeated Show from adding the handlers twice; the refresh below still runs each time.
  if (!subscribed) {
    subscribed = true;
    if (auto live = profileInformationRepository ? profileInformationRepository->Profile() : nullptr)
      live->AddValueChanged({this, &InboxWidgetPresenter::Profile_ValueChanged});
    if (auto* view = TypedView()) {
      weeklyClickedID = view->AddWeeklyReportButtonClicked([this] { OnWeeklyReportClicked(); });
      dailyClickedID = view->AddDailyReportButtonClicked([this] { OnDailyReportClicked(); });
    }
  }
  auto live = profileInformationRepository ? profileInformationRepository->Profile() : nullptr;
  // A subscription reports only later changes, so the current profile is handled by a direct call.
  Profile_ValueChanged(live ? live->Value() : nullptr);
}

void InboxWidgetPresenter::Hide() {
  BasePresenter::Hide();
  if (!subscribed) return;
  subscribed = false;
  // Asks the repository for the live value again and removes the same object and method pair that
  // Show added.
  if (auto live = profileInformationRepository ? profileInformationRepository->Profile() : nullptr)
    live->RemoveValueChanged({this, &InboxWidgetPresenter::Profile_ValueChanged});
  if (auto* view = TypedView()) {
    view->RemoveWeeklyReportButtonClicked(weeklyClickedID);
    view->RemoveDailyReportButtonClicked(dailyClickedID);
  }
}

// The answers are turned into texts on the main thread, and only while their profile is still the
// selected one: a late answer for the previous child is dropped.
void InboxWidgetPresenter::Profile_ValueChanged(const ProfilePtr&) {
  // The argument is ignored: the id comes from the live profile id, the same source the answers
  // are later compared with.
  const std::string profileID = ProfileID();
  // Lets a late answer notice that the presenter has been destroyed, without keeping it alive.
  std::weak_ptr<int> alive = lifetime;
  // Each query has its own guard, so a weekly one that throws does not stop the daily one from
  // starting.
  if (weeklyReportService)
    Guarded("the weekly report query", [&] {
      ExecuteAsync(ThenOnMainThread(weeklyReportService->GetWeeklyReportAsync(profileID),
                                    [this, alive, profileID](const Repository::WeeklyReport::Report& report) {
                                      // The lifetime test has to stay first, since ProfileID()
                                      // reads a member. A null report is dropped too, leaving the
                                      // labels as they are.
                                      if (alive.expired() || !report || profileID != ProfileID()) return;
                                      // The guard around the query has already returned by now, so
                                      // an exception in making the texts must be caught here.
                                      Guarded("the weekly messages", [&] {
                                        auto messages = CreateWeeklyReportTextList(*report, ProfileName());
                                        if (auto* view = TypedView()) view->SetWeeklyReportPreview(messages);
                                      });
                                    }));
    });
  if (dailyReportService)
    Guarded("the daily report query", [&] {
      ExecuteAsync(ThenOnMainThread(dailyReportService->GetDailyReportPreviewAsync(profileID),
                                    [this, alive, profileID](const Model::DailyReportCardModel& card) {
                                      // Same tests as for the weekly answer, except for null: the
                                      // card arrives by reference.
                                      if (alive.expired() || profileID != ProfileID()) return;
                                      Guarded("the daily preview", [&] {
                                        // Called even when there is no view, because it also
                                        // stores the card for a later tap.
                                        auto preview = CreateDailyReportPreview(card);
                                        if (auto* view = TypedView()) view->SetDailyReportPreview(preview);
                                      });
                                    }));
    });
}

void InboxWidgetPresenter::OnWeeklyReportClicked() {
  // Hands over the id read at the time of the tap, not the report that the messages were made
  // from.
  if (weeklyReportService) weeklyReportService->Display(ProfileID());
}

void InboxWidgetPresenter::OnDailyReportClicked() {
  if (dailyReportService) dailyReportService->DisplayReport(currentDailyReport);
}

void InboxWidgetView::SetWeeklyReportPreview(const std::vector<std::string>& messages) {
  // Bounds the loop by the shorter list. Five messages on three labels show the level message and
  // the first two of the shuffled ones.
  const std::size_t n = std::min(messages.size(), messageLabels.size());
  for (std::size_t i = 0; i < n; ++i)
    if (messageLabels[i]) messageLabels[i]->SetText(messages[i]);
}

void InboxWidgetView::InvokeWeeklyReportButtonClicked() {
  // Nothing is raised while no handler is registered, for instance after the presenter's Hide has
  // removed its own.
  if (weeklyClicked.GetListenerCount() > 0) weeklyClicked.Invoke();
}

void InboxWidgetView::InvokeDailyReportButtonClicked() {
  if (dailyClicked.GetListenerCount() > 0) dailyClicked.Invoke();
}

void InboxWidgetView::Start() {
  if (weeklyReportButton)
    weeklyReportButton->onClick.AddListener([this] { InvokeWeeklyReportButtonClicked(); });
  if (dailyReportButton) dailyReportButton->onClick.AddListener([this] { InvokeDailyReportButtonClicked(); });
  ReportPaging::Bind(snapScroller.Get(), previousButton.Get(), nextButton.Get());

  // Read once, when the view starts; the spacing below is chosen from this value.
  currentLanguage = Localization::LanguageLoader::CurrentLanguage();
  struct Layout {
    const char* language;
    float spacing, lineSpacing;
  };
  // Korean, for example, gets a spacing of 30 and a line spacing of 2. A language not listed keeps
  // the values the controls already have.
  static constexpr Layout layouts[] = {{"en", 30, 1.7f}, {"ko", 30, 2}, {"vi", 24, 1.6f}};
  for (const auto& layout : layouts) {
    // Compares the text, since currentLanguage is a std::string; two plain char pointers would
    // compare addresses.
    if (currentLanguage != layout.language) continue;
    if (messagesVerticalLayoutGroup) messagesVerticalLayoutGroup->spacing = layout.spacing;
    for (auto& label : messageLabels)
      if (label) label->lineSpacing = layout.lineSpacing;
  }
}

}  // namespace VazDashboard
