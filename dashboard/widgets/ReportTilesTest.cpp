// The weekly pages' report tiles: time spent as hours and minutes, words, speech counts and
// accuracy.
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"

namespace VazDashboard {
namespace {

using Localization::Localization;

// Builds a time and words tile by hand, with every label and group object the tests read hung
// under the view's own transform.
class TilesTest : public WidgetTest {
 protected:
  TimeAndWordsReportWidgetView* MakeTile() {
    // The tile stays asleep until all its references are assigned and is woken last, as are the
    // number labels inside it, so none of them wakes half built.
    auto* view = MakeAsleep<TimeAndWordsReportWidgetView>("Tile", {300, 200});
    auto number = [&](const char* name) {
      auto* label = Wake(MakeAsleep<NumberLabelView>(name, {80, 40}, {0, 0}, view->transform()));
      label->label = MakeLabel("Text", label->transform());
      return label;
    };
    view->hoursSpentLabel = number("Hours");
    view->minutesSpentLabel = number("Minutes");
    view->wordCountLabel = number("Words");
    // A text that no count produces, so a test can tell a label nobody has written to from one
    // that shows 0.
    view->wordCountLabel->label->SetText("template");
    view->wordsTextLabel = Wake(MakeAsleep<LabelView>("WordsText", {80, 40}, {0, 0}, view->transform()));
    view->wordsTextLabel->label = MakeLabel("Text", view->wordsTextLabel->transform());
    view->hoursSpentUnit = Rect("H", view->transform(), {0, 0}, {10, 10})->gameObject();
    view->minutesSpentUnit = Rect("M", view->transform(), {0, 0}, {10, 10})->gameObject();
    view->timeLayoutSpacer = Rect("Gap", view->transform(), {0, 0}, {10, 10})->gameObject();
    view->timeSpentContent = Rect("Time", view->transform(), {0, 0}, {10, 10})->gameObject();
    view->wordCountContent = Rect("Count", view->transform(), {0, 0}, {10, 10})->gameObject();
    return Wake(view);
  }
};

TEST_F(TilesTest, TimeShowsAsHoursAndMinutes) {
  struct Case {
    double minutes;
    std::optional<int> hours, shownMinutes;
  };
  // The two parts are optional on their own: 0 minutes gives no hours but a minutes value of 0, 90
  // gives 1 and 30, and 6000 gives 100 hours with no minutes value at all.
  for (auto [m, h, mm] : {Case{0, {}, 0}, Case{90, 1, 30}, Case{119.6, 1, 0}, Case{6000, 100, {}}}) {
    auto [hours, minutes] =
        TimeAndWordsReportWidgetPresenter::HoursAndMinutes(Engine::TimeSpan::FromMinutes(m));
    EXPECT_EQ(hours, h) << m;
    EXPECT_EQ(minutes, mm) << m;
  }
  auto* view = MakeTile();
  auto time =
      std::make_shared<Model::Data::MutableLiveData<Engine::TimeSpan>>(Engine::TimeSpan::FromMinutes(90));
  // The count has to start at 0 for the check on the template text below.
  auto words = std::make_shared<Model::Data::MutableLiveData<int>>(0);
  TimeAndWordsReportWidgetPresenter tile(view, "THIS_WEEK", time, words);
  EXPECT_TRUE(view->hoursSpentUnit->activeSelf());
  EXPECT_TRUE(view->timeLayoutSpacer->activeSelf());
  EXPECT_EQ(view->wordCountLabel->label->text(), "template");  // 0 at first: the write is skipped
  // Without hours the hours label and the spacer go away, but the minutes unit stays, so an empty
  // week still reads as 0 minutes.
  time->SetValue(Engine::TimeSpan::FromMinutes(0));
  EXPECT_FALSE(view->hoursSpentLabel->gameObject()->activeSelf());
  EXPECT_FALSE(view->timeLayoutSpacer->activeSelf());
  EXPECT_TRUE(view->minutesSpentUnit->activeSelf());
  // Only 1 takes the singular key. 0 comes after 2, so this time it arrives as a change from
  // another count.
  for (auto [count, key] : {std::pair{1, "WORD"}, std::pair{2, "WORDS"}, std::pair{0, "WORDS"}}) {
    words->SetValue(count);
    EXPECT_EQ(view->wordsTextLabel->label->text(), Localization::LT(key)) << count;
  }
  // The switches are used through the interface, and both the presenter's flag and the object's
  // active state are checked, as the two must agree.
  ITimeAndWordsReportWidgetPresenter& shown = tile;
  shown.SetTimeSpentVisible(false);
  EXPECT_FALSE(shown.TimeSpentVisible());
  EXPECT_FALSE(view->timeSpentContent->activeSelf());
  shown.SetWordCountVisible(false);
  EXPECT_FALSE(shown.WordCountVisible());
  EXPECT_FALSE(view->wordCountContent->activeSelf());
  shown.SetWordCountVisible(true);
  EXPECT_TRUE(view->wordCountContent->activeSelf());
}

TEST_F(TilesTest, SpeechTilesCountSentencesAndShowAccuracyInPercent) {
  // titleLabel and speechCountContent are left unset, so this test also runs the tile with those
  // two references empty.
  auto* view = MakeAsleep<SpeechCountAndAccuracyReportWidgetView>("Speech", {300, 200});
  view->speechCountLabel = Wake(MakeAsleep<NumberLabelView>("Count", {80, 40}, {0, 0}, view->transform()));
  view->speechCountLabel->label = MakeLabel("Text", view->speechCountLabel->transform());
  view->accuracyLabel = Wake(MakeAsleep<NumberLabelView>("Accuracy", {80, 40}, {0, 0}, view->transform()));
  view->accuracyLabel->label = MakeLabel("Text", view->accuracyLabel->transform());
  view->accuracyPercentageLabel = Wake(MakeAsleep<LabelView>("Percent", {40, 40}, {0, 0}, view->transform()));
  view->accuracyPercentageLabel->label = MakeLabel("Text", view->accuracyPercentageLabel->transform());
  view->speechCountUnit = Rect("Unit", view->transform(), {0, 0}, {10, 10})->gameObject();
  view->accuracyContent = Rect("AccuracyGroup", view->transform(), {0, 0}, {10, 10})->gameObject();
  Wake(view);
  // The count is there before the presenter is built, while the accuracy changes afterwards, so
  // both the first value and a later update are covered.
  auto count = std::make_shared<Model::Data::MutableLiveData<int>>(12);
  auto accuracy = std::make_shared<Model::Data::MutableLiveData<float>>(0);
  SpeechCountAndAccuracyWidgetPresenter tile(view, "TOTAL", count, accuracy);
  EXPECT_TRUE(view->speechCountUnit->activeSelf());
  accuracy->SetValue(86.6f);
  // The number labels count towards their value over time; read at once, the texts could still
  // show a number on the way.
  StepSeconds(1.2f);
  EXPECT_EQ(view->speechCountLabel->label->text(), "12");
  // The accuracy is already in percent, not a fraction, and is rounded: 86.6 gives 87, where
  // cutting off the decimals would give 86.
  EXPECT_EQ(view->accuracyLabel->label->text(), "87");  // counted to and shown whole
  EXPECT_EQ(view->accuracyPercentageLabel->label->text(), "%");
  ISpeechCountAndAccuracyReportWidgetPresenter& shown = tile;
  shown.SetAccuracyVisible(false);
  EXPECT_FALSE(shown.AccuracyVisible());
  EXPECT_FALSE(view->accuracyContent->activeSelf());
}

}  // namespace
}  // namespace VazDashboard
