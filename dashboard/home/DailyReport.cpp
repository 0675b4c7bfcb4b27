/*
 * Turns a report card into the popup's texts. SetModel fills the level line and subtitle at once,
 * then asks for the child's profile and writes the messages when it arrives, since they contain
 * the name. Show registers for the close event and for level changes, and Hide and OnViewDestroyed
 * take both off, with one flag preventing a double registration. A close button raises the view's
 * event, which leads back to Hide.
 */
#include "dashboard/home/DailyReport.h"

#include <algorithm>
#include <exception>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/ViewNames.h"
#include "dashboard/home/DailyReportCategory.h"
#include "dashboard/home/ReportPaging.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

std::string LT(const char* key) { return Localization::Localization::LT(key); }

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Each row ties a caption id to a message id and a getter of the card: the learned-song
// caption gives message DAILY_REPORT_CARD_TXT_11 with card.LearnedSongCount(). A new category
// needs a row here to get a message.
const std::vector<DailyReportCategory>& DailyReportPresenter::Categories() {
  using Card = Model::DailyReportCardModel;
  using Stat = Model::CategorizedStatistic;
  static const std::vector<DailyReportCategory> categories = {
      {Stat::CompletedActivityCountTextID, "DAILY_REPORT_CARD_TXT_08", &Card::CompletedActivityCount},
      {Stat::LearnedKeywordCountTextID, "DAILY_REPORT_CARD_TXT_09", &Card::LearnedKeywordCount},
      {Stat::SpokenSentenceCountTextID, "DAILY_REPORT_CARD_TXT_10", &Card::SpokenSentenceCount},
      {Stat::LearnedSongCountTextID, "DAILY_REPORT_CARD_TXT_11", &Card::LearnedSongCount},
      {Stat::ReadBookCountTextID, "DAILY_REPORT_CARD_TXT_12", &Card::ReadBookCount},
  };
  return categories;
}

DailyReportPresenter::DailyReportPresenter(
    IDailyReportView* view, std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles,
    Repository::Profile::LiveValue<int> currentLevel)
    : BasePresenter(view),
      profileInformationRepository(std::move(profiles)),
      currentLevel(std::move(currentLevel)) {
  if (auto* v = TypedView()) v->SetName(ViewNames::DailyReport);
}

DailyReportPresenter::~DailyReportPresenter() {
  // The registration holds this presenter's address, so it must be gone before the object is.
  if (subscribed && currentLevel)
    currentLevel->RemoveValueChanged({this, &DailyReportPresenter::OnLevelChanged});
}

std::vector<std::string> DailyReportPresenter::CreateReportTextList(const Model::DailyReportCardModel& card,
                                                                    const std::string& profileName) {
  // The first entry is the level and lesson line, so the list is never empty.
  std::vector<std::string> messages{StringExtensions::FormatOrEmpty(
      LT("DAILY_REPORT_CARD_TXT_07"), profileName, card.Level(), card.Lesson())};
  for (const auto& statistic : card.StatsOrderedByMostRecent()) {
    const auto& categories = Categories();
    auto category = std::find_if(categories.begin(), categories.end(), [&](const DailyReportCategory& c) {
      return statistic.CategoryTextID() == c.categoryTextID;
    });
    // A statistic without a row in the table is left out and the order of the rest is kept: three
    // statistics, one of them unknown, give 1 + 2 = 3 messages. The number shown comes from the
    // card's getter, not from the statistic.
    if (category != categories.end())
      messages.push_back(StringExtensions::FormatOrEmpty(LT(category->messageTextID), profileName,
                                                         (card.*(category->count))()));
  }
  return messages;
}

void DailyReportPresenter::SetLevelLine() {
  auto* view = TypedView();
  // Before the first SetModel there is no card to read, so a level change arriving then writes
  // nothing.
  if (!view || !model) return;
  view->SetLevelText(StringExtensions::FormatOrEmpty(LT("CURRENT_PROGRESS_FORMAT"), model->Level()));
}

void DailyReportPresenter::SetModel(const Model::DailyReportCardModel& card) {
  // Stored first because SetLevelLine reads the card from here.
  model = card;
  SetLevelLine();
  if (auto* view = TypedView()) {
    std::string subtitle;
    try {
      subtitle = card.GeneratedDate().ToLocalTime().ToString(LT(SubtitleDateFormatID));
    } catch (const std::exception&) {
      subtitle.clear();  // an ill-formed date pattern
    }
    // Also called with an empty text after a failed format, so the date of an earlier card does
    // not remain.
    view->SetSubtitle(subtitle);
  }
  if (!profileInformationRepository) return;
  // The profile may arrive after this presenter is destroyed. The weak pointer expires with the
  // lifetime member, so the callback has to test it before touching anything of this object.
  std::weak_ptr<int> alive = lifetime;
  try {
    ExecuteAsync(profileInformationRepository->GetAsync(card.ID()),
                 [this, alive, card](const std::shared_ptr<Model::ProfileInformationModel>& profile) {
                   if (alive.expired()) return;
                   const std::string name = profile && !profile->Name().empty() ? profile->Name() : "Learner";
                   if (auto* view = TypedView()) view->SetReportText(CreateReportTextList(card, name));
                 });
  } catch (const std::exception& e) {
    // An exception thrown by the request costs only the messages; the level line and subtitle are
    // already set by now.
    Debug::LogErrorFormat("Daily report: the profile could not be loaded: {0}", e.what());
  }
}

void DailyReportPresenter::OnLevelChanged(const int&) { SetLevelLine(); }

void DailyReportPresenter::Show() {
  BasePresenter::Show();
  // The base Show runs on each call, but the handlers are added once until Unsubscribe clears the
  // flag.
  if (subscribed) return;
  subscribed = true;
  if (auto* view = TypedView()) closeID = view->AddOnClose([this] { Hide(); });
  if (currentLevel) currentLevel->AddValueChanged({this, &DailyReportPresenter::OnLevelChanged});
}

void DailyReportPresenter::Unsubscribe() {
  if (!subscribed) return;
  // Cleared first, so a second call, such as a destroyed view after a Hide, returns early. The
  // level handler is removed with the same {this, method} pair that added it.
  subscribed = false;
  if (auto* view = TypedView()) view->RemoveOnClose(closeID);
  if (currentLevel) currentLevel->RemoveValueChanged({this, &DailyReportPresenter::OnLevelChanged});
}

void DailyReportPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void DailyReportPresenter::OnViewDestroyed() { Unsubscribe(); }

void DailyReportView::SetLevelText(const std::string& text) {
  if (levelText) levelText->SetText(text);
}

void DailyReportView::SetSubtitle(const std::string& text) {
  if (subtitleText) subtitleText->SetText(text);
}

void DailyReportView::SetReportText(const std::vector<std::string>& messages) {
  // The shorter list sets the limit: 6 messages for 5 labels fill 5 and drop the last. An unset
  // label still uses up its index, so the messages after it keep their places.
  const std::size_t n = std::min(messages.size(), reportTexts.size());
  for (std::size_t i = 0; i < n; ++i)
    if (reportTexts[i]) reportTexts[i]->SetText(messages[i]);
}

// The three close buttons raise the same event, so the presenter needs only one registration
// whichever of them is pressed.
void DailyReportView::Start() {
  for (auto& button : {closeButton1, closeButton2, closeButton3})
    if (button)
      button->onClick.AddListener([this] {
        if (onClose.GetListenerCount() > 0) onClose.Invoke();
      });
  ReportPaging::Bind(snapScroller.Get(), previousButton.Get(), nextButton.Get());
}

}  // namespace VazDashboard
