/*
 * Checks the label, counter, image, score and unread widgets by building views, driving them
 * through presenters or direct calls, and reading back texts, colours and alphas. Views are made
 * asleep so that the widgets their Awake reads can be filled in before they are woken. Counts and
 * fades advance only in Update, so those tests step time forward, by a little over one second
 * where a change at the default speed has to finish.
 */
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/NumberLabelView.h"
#include "dashboard/widgets/Score.h"
#include "dashboard/widgets/TimeLabelView.h"
#include "dashboard/widgets/UnreadIndicator.h"

#include <gtest/gtest.h>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/data/unread/DefaultUnreadContentService.h"
#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

using Localization::Localization;

class LabelsTest : public WidgetTest {};

TEST_F(LabelsTest, ALabelShowsItsTextAndSelectionAndRunsItsTap) {
  auto* view = MakeAsleep<LabelView>("Label", {200, 40});
  view->label = MakeLabel("Text", view->transform());
  view->label->SetText("template");
  view->background = MakeImage("Background", {0, 0}, {200, 40}, view->transform());
  view->selectedBar = Rect("Bar", view->transform(), {0, -18}, {200, 4})->gameObject();
  // The button has to exist before Wake, because the view attaches its tap handler in Awake and
  // does not look for a button later.
  view->button = view->gameObject()->AddComponent<Engine::Button>();
  Wake(view);
  LabelPresenter presenter(view);

  presenter.SetText("");  // the stored text starts empty: the template's text stays
  EXPECT_EQ(view->label->text(), "template");
  presenter.SetText("Reading");
  EXPECT_EQ(view->label->text(), "Reading");

  presenter.SetSelected(true);
  EXPECT_TRUE(presenter.Selected());
  EXPECT_EQ(view->label->color(), view->labelSelectedColor);
  EXPECT_EQ(view->background->color(), view->backgroundSelectedColor);
  EXPECT_TRUE(view->selectedBar->activeSelf());
  presenter.SetSelected(false);
  EXPECT_EQ(view->label->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(view->background->color(), Engine::Color(0, 0, 0, 0));
  EXPECT_FALSE(view->selectedBar->activeSelf());

  int taps = 0;
  presenter.SetClickListener([&] { ++taps; });
  view->button->Press();
  EXPECT_EQ(taps, 1);
}

TEST_F(LabelsTest, AToggleLabelSelectsItselfUntilASelectedListenerTakesOver) {
  auto* view = MakeAsleep<LabelView>("Label", {200, 40});
  view->label = MakeLabel("Text", view->transform());
  auto* fore = MakeImage("Icon", {0, 0}, {20, 20}, view->transform());
  // With a foreground graphic present SetColor leaves the text alone, so the colour checks below
  // read the icon.
  view->foregroundGraphic = fore;
  view->toggle = view->gameObject()->AddComponent<Engine::Toggle>();
  Wake(view);
  LabelPresenter presenter(view);
  int taps = 0;
  presenter.SetClickListener([&] { ++taps; });

  view->toggle->SetIsOn(true);  // recolours the foreground (not the text) and runs the tap
  EXPECT_EQ(fore->color(), view->labelSelectedColor);
  EXPECT_EQ(taps, 1);
  view->toggle->SetIsOn(false);  // turning off runs no tap
  EXPECT_EQ(fore->color(), view->labelDeselectedColor);
  EXPECT_EQ(taps, 1);

  std::vector<bool> heard;
  // The listener replaces the handler from Awake. That is why the next switch to on is heard here,
  // yet the icon keeps its deselected colour and the tap count stays at 1.
  presenter.SetSelectedListener([&](bool on) { heard.push_back(on); });
  view->toggle->SetIsOn(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(fore->color(), view->labelDeselectedColor);
  EXPECT_EQ(taps, 1);
  // Selecting from code sets the toggle silently.
  presenter.SetSelected(false);
  EXPECT_FALSE(view->toggle->isOn());
  // Still one entry: the listener did not hear the change made by SetSelected.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LabelsTest, ANumberLabelCountsThroughTheIntegersToItsValueInOneSecond) {
  auto* view = Wake(MakeAsleep<NumberLabelView>("Number", {200, 40}));
  // The label can be assigned after waking because Awake looks only at the button and the toggle.
  // The first Step then runs Start, which draws the 0.
  view->label = MakeLabel("Text", view->transform());
  Step();
  EXPECT_EQ(view->label->text(), "0");
  view->SetText("10");
  std::vector<std::string> seen;
  // 70 frames of 1/60 second outlast the one-second count. At 10 per second a frame moves about
  // 0.17, less than a whole number, so no integer is jumped over. Only a text that differs from
  // the last one is recorded.
  for (int frame = 0; frame < 70; ++frame) {
    Step(1.0f / 60);
    if (seen.empty() || seen.back() != view->label->text()) seen.push_back(view->label->text());
  }
  std::vector<std::string> counted{"0"};  // the first frame's tenth still rounds to 0
  for (int i = 1; i <= 10; ++i) counted.push_back(std::to_string(i));
  EXPECT_EQ(seen, counted);
  EXPECT_FLOAT_EQ(view->currentNumber, 10);

  view->SetText("n/a");  // not a number: shown as it is and left alone at rest
  Step();
  EXPECT_EQ(view->label->text(), "n/a");
}

TEST_F(LabelsTest, ATimeLabelShowsHoursAndMinutes) {
  const std::string H = Localization::LT("H"), M = Localization::LT("M");
  struct Case {
    bool displayHours;
    const char* minutes;
    std::string shown;
  };
  // The cases cover each form of the text: minutes alone below an hour, hours alone at exactly 60
  // minutes or from 100 hours (6000 / 60), and both parts otherwise. 150.4 is rounded to 150 and
  // leaves 30 minutes after 2 hours; with hours turned off, 125 is not split.
  for (const auto& c : {Case{true, "0", "0" + M}, Case{true, "45", "45" + M}, Case{true, "60", "1" + H},
                        Case{true, "61", "1" + H + " 1" + M}, Case{true, "6000", "100" + H},
                        Case{true, "150.4", "2" + H + " 30" + M}, Case{false, "125", "125" + M}}) {
    auto* view = Wake(MakeAsleep<TimeLabelView>("Time", {200, 40}));
    view->label = MakeLabel("Text", view->transform());
    // Set before the text, since SetText reads the flag when it works out the minutes to count to.
    view->displayHours = c.displayHours;
    view->SetText(c.minutes);
    StepSeconds(1.2f);
    EXPECT_EQ(view->label->text(), c.shown) << c.minutes;
  }
}

TEST_F(LabelsTest, AnIndexedImageFadesToTheChosenImage) {
  auto* view = MakeAsleep<IndexedImageView>("Images", {100, 100});
  // The images are added before Wake because Awake sizes the alpha lists from them; a later image
  // would never be faded.
  for (int i = 0; i < 5; ++i)
    view->images.push_back(MakeImage("Image", {0, 0}, {100, 100}, view->transform()));
  Wake(view);
  for (Engine::Image* image : view->images) EXPECT_EQ(image->color().a, 0);  // all start invisible
  IndexedImagePresenter presenter;
  presenter.View = view;

  struct Case {
    float fraction;
    int index;
  };
  // With five images each covers 0.2 of the range, so 0.5 falls in index 2 and 0.99 in index 4;
  // 1.0 would give 5 and is held at 4. No frame runs between the selections, so only the last one
  // decides what fades in below.
  for (auto [fraction, index] : {Case{0, 0}, Case{0.5f, 2}, Case{0.99f, 4}, Case{1.0f, 4}}) {
    presenter.SelectImageByPercentage(fraction);
    EXPECT_EQ(presenter.ImageIndex(), index) << fraction;
  }
  StepSeconds(1.1f);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(view->images[i]->color().a, i == 4 ? 1 : 0, 1e-4) << i;
  EXPECT_EQ(view->images[4]->color().r, 1);  // the colour keeps its red, green and blue

  presenter.SelectImageByIndex(1);
  // Half a second at one alpha unit per second leaves the cross-fade midway: image 1 has risen
  // from 0 to 0.5 while image 4 has fallen from 1 to 0.5.
  Step(0.5f);
  EXPECT_NEAR(view->images[1]->color().a, 0.5f, 1e-4);
  EXPECT_NEAR(view->images[4]->color().a, 0.5f, 1e-4);

  presenter.SelectImageByIndex(-3);  // stores -1, every image fades out
  EXPECT_EQ(presenter.ImageIndex(), -1);
  StepSeconds(1.1f);
  for (Engine::Image* image : view->images) EXPECT_NEAR(image->color().a, 0, 1e-4);
  presenter.SelectImageByIndex(9);
  EXPECT_EQ(presenter.ImageIndex(), 5);

  IndexedImagePresenter alone;
  alone.SelectImageByIndex(3);
  EXPECT_EQ(alone.ImageIndex(), 0);
  alone.SelectImageByPercentage(0.5f);
  EXPECT_EQ(alone.ImageIndex(), 0);
}

TEST_F(LabelsTest, AScoreShowsTheImageOfItsFraction) {
  auto* images = MakeAsleep<IndexedImageView>("Images", {100, 100});
  for (int i = 0; i < 4; ++i)
    images->images.push_back(MakeImage("Image", {0, 0}, {100, 100}, images->transform()));
  Wake(images);
  auto* view = MakeAsleep<ScoreView>("Score", {100, 100});
  // Awake hands this view to the image presenter, so it must be set before Wake.
  view->scoreImageView = images;
  Wake(view);
  // Runs Start, whose random pick would otherwise come after the score and replace it.
  Step();
  ScorePresenter presenter(view);
  presenter.SetScore(0.6f);
  EXPECT_FLOAT_EQ(presenter.Score(), 0.6f);
  // Four images give steps of 0.25, and 0.6 / 0.25 = 2.4 rounds down to index 2.
  EXPECT_EQ(view->ImagePresenter().ImageIndex(), 2);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(images->images[2]->color().a, 1);
}

TEST_F(LabelsTest, TheUnreadDotShowsWhenAProgramChangedSinceItWasSeen) {
  Peers::TempFolder folder;
  auto storage = std::make_shared<Utils::IO::LocalFileStorage>(folder / "UnreadContent.dat");
  auto service = std::make_shared<
      Services::DefaultUnreadContentService<Model::ProgramProgressModel, Model::ProfileProgramID>>(storage);
  auto* view = Wake(MakeAsleep<UnreadIndicatorView>("Dot", {20, 20}));
  UnreadIndicatorPresenter presenter(view, service);
  // Only the last argument varies, so two records made here differ in nothing but that count.
  auto progress = [](int completed) {
    return Model::ProgramProgressModel("p1", "rhyme", 1, 20, 10, 5, 2, 8, completed);
  };

  presenter.Refresh(progress(3));  // never stored: no dot
  EXPECT_FALSE(presenter.Visible);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // Marking does not redraw the dot, so a Refresh follows. The same count of 3 then matches what
  // was stored and the dot stays hidden, while 4 differs and shows it.
  presenter.SetAsLatest(progress(3));
  presenter.Refresh(progress(3));
  EXPECT_FALSE(view->gameObject()->activeSelf());
  presenter.Refresh(progress(4));
  EXPECT_TRUE(presenter.Visible);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_FALSE(presenter.IsVisible());  // the presenter's own flag is left alone
}

}  // namespace
}  // namespace VazDashboard
