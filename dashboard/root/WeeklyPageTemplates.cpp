/*
 * Builds the weekly metrics page, the speech progress tab and their two kinds of statistics tile
 * as scene objects, and hands each finished view to the caller's function. Small helpers create a
 * view on a new rectangle, text labels, graph buttons and tile columns, and the builders store the
 * results in the view's fields. A view is handed over only after its fields are set. Captions are
 * looked up during the build and so keep the language of that moment. The pages hold empty content
 * rectangles and no tiles or graphs of their own.
 */
#include "dashboard/root/WeeklyPageTemplates.h"

#include <string>

#include "dashboard/analysis/progress/SpeechProgress.h"
#include "dashboard/home/DailyMetrics.h"
#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"
#include "engine/localization/Localization.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard::WeeklyPageTemplates {

namespace {

using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakePanel;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;

// Creates the object a template lives on and adds the view V to it. A tile asks for a visible
// panel; a page gets an image whose alpha is set to 0, so it draws no background.
template <class V>
V* Root(Engine::Transform* templates, const std::string& name, Engine::Vector2 size, bool panel = false) {
  auto* image = panel ? MakePanel(name, templates, {0, 0}, size) : MakeImage(name, templates, {0, 0}, size);
  if (!panel) image->SetColor({1, 1, 1, 0});
  return image->gameObject()->template AddComponent<V>();
}

// Puts the text and the label view L on the same object and links them. L needs a `label` field
// that accepts the text, as LabelView and NumberLabelView have.
template <class L>
L* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
         int fontSize, const std::string& text = {}) {
  auto* shown = MakeText(name, parent, at, size, fontSize, text);
  auto* label = shown->gameObject()->template AddComponent<L>();
  label->label = shown;
  return label;
}

// A graph button whose caption is marked while its graph is shown.
LabelView* GraphButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                       const std::string& caption) {
  auto* button = MakeButton(name, parent, at, {260, 70}, caption);
  // A light button, so that both captions read on it: the shown graph's in blue, the other's
  // in grey.
  EngineCore::UI::Theme::StyleButton(button, EngineCore::UI::Theme::kLightPanel);
  // The label view sits on the button's own object and knows both the button and its caption, so
  // one pointer is enough to listen for taps and to mark the caption.
  auto* label = button->gameObject()->AddComponent<LabelView>();
  label->button = button;
  label->label = button->GetComponentInChildren<Engine::Text>(true);
  label->labelSelectedColor = {0.12f, 0.33f, 0.75f, 1};
  label->labelDeselectedColor = {0.42f, 0.42f, 0.45f, 1};
  return label;
}

// A column of tiles, each keeping its own height.
Engine::RectTransform* Column(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                              Engine::Vector2 size) {
  // With size control and forced expansion off, the layout only places the tiles and leaves their
  // sizes alone. Two tiles of 200 with the spacing of 20 take 420 of the 640 the columns below are
  // high.
  auto* rect = MakeRect(name, parent, at, size);
  auto* layout = rect->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = 20;
  layout->childControlHeight = false;
  layout->childForceExpandHeight = false;
  layout->childControlWidth = false;
  layout->childForceExpandWidth = false;
  return rect;
}

// The width equals that of the statistics columns on both pages, because the columns do not resize
// their tiles. Change them together.
const Engine::Vector2 kTile{420, 200};

// The time and the word count lie on the same rectangle, at {0, -30} and 400 by 100, so only one
// of them can be readable at a time. Both are left active here; the choice belongs to whoever
// fills the tile.
TimeAndWordsReportWidgetView* MakeTimeAndWordsTile(Engine::Transform* templates) {
  auto* view = Root<TimeAndWordsReportWidgetView>(templates, "TimeAndWordsReportWidgetView", kTile, true);
  auto* t = view->transform();
  view->titleLabel = Label<LabelView>("Title", t, {0, 60}, {380, 50}, 28);
  auto* time = MakeRect("TimeSpent", t, {0, -30}, {400, 100});
  view->timeSpentContent = time->gameObject();
  // The parts of the time stand side by side: hours from -195 to -105, their unit to -55, the
  // spacer from -50 to -30, minutes from -25 to 65 and their unit to 135. Widening one means
  // moving those after it.
  view->hoursSpentLabel = Label<NumberLabelView>("Hours", time, {-150, 0}, {90, 80}, 52);
  // The units and the spacer are kept as objects and not as labels: their text is fixed, and they
  // can be switched on or off as a whole.
  view->hoursSpentUnit = MakeText("HoursUnit", time, {-80, -10}, {50, 50}, 26, "h")->gameObject();
  view->timeLayoutSpacer = MakeRect("Spacer", time, {-40, 0}, {20, 20})->gameObject();
  view->minutesSpentLabel = Label<NumberLabelView>("Minutes", time, {20, 0}, {90, 80}, 52);
  view->minutesSpentUnit = MakeText("MinutesUnit", time, {100, -10}, {70, 50}, 26, "min")->gameObject();
  auto* words = MakeRect("WordCount", t, {0, -30}, {400, 100});
  view->wordCountContent = words->gameObject();
  view->wordCountLabel = Label<NumberLabelView>("Count", words, {-60, 0}, {140, 80}, 52);
  view->wordsTextLabel = Label<LabelView>("Words", words, {80, -10}, {140, 50}, 26);
  return view;
}

// Count and accuracy share one place, as time and words do in the other tile, and the graph button
// tapped on the progress tab decides which is active.
SpeechCountAndAccuracyReportWidgetView* MakeSpeechTile(Engine::Transform* templates) {
  auto* view = Root<SpeechCountAndAccuracyReportWidgetView>(
      templates, "SpeechCountAndAccuracyReportWidgetView", kTile, true);
  auto* t = view->transform();
  view->titleLabel = Label<LabelView>("Title", t, {0, 60}, {380, 50}, 28);
  auto* count = MakeRect("SpeechCount", t, {0, -30}, {400, 100});
  view->speechCountContent = count->gameObject();
  view->speechCountLabel = Label<NumberLabelView>("Count", count, {-60, 0}, {140, 80}, 52);
  view->speechCountUnit = MakeText("Unit", count, {80, -10}, {160, 50}, 26,
                                   Localization::Localization::LT("DASHBOARD_SENTENCES_UNIT"))
                              ->gameObject();
  auto* accuracy = MakeRect("Accuracy", t, {0, -30}, {400, 100});
  view->accuracyContent = accuracy->gameObject();
  view->accuracyLabel = Label<NumberLabelView>("Accuracy", accuracy, {-40, 0}, {140, 80}, 52);
  // Made without text, so the percent sign has to be set when the tile is filled.
  view->accuracyPercentageLabel = Label<LabelView>("Percent", accuracy, {60, -10}, {60, 50}, 30);
  return view;
}

}  // namespace

// The new objects belong to the `templates` tree; `add` receives a plain pointer to each view.
void AddViews(Engine::Transform* templates, const std::function<void(BaseView*)>& add) {
  add(MakeTimeAndWordsTile(templates));
  add(MakeSpeechTile(templates));
  {
    auto* view = Root<DailyMetricsView>(templates, "DailyMetricsView", {1400, 880});
    auto* t = view->transform();
    view->dateRangeContent = MakeRect("DateRange", t, {0, 380}, {400, 70});
    // The column spans -690 to -270 and the graph below -250 to 690, which leaves a gap of 20 and
    // keeps both inside the page's half width of 700.
    view->statisticsContent = Column("Statistics", t, {-480, 60}, {420, 640});
    view->byLevelButton =
        GraphButton("ByLevelButton", t, {120, 300}, Localization::Localization::LT("DASHBOARD_BY_LEVEL"));
    view->allLevelsButton =
        GraphButton("AllLevelsButton", t, {400, 300}, Localization::Localization::LT("LEVEL_ALL"));
    view->graphContent = MakeRect("GraphContent", t, {220, -40}, {940, 480});
    auto* area = MakePanel("FullScreenArea", t, {0, 0}, {1400, 880});
    view->fullScreenContent = MakeRect("FullScreenContent", area->transform(), {0, 0}, {940, 480});
    // The rectangle has the same 940 by 480 as the graph's place on the page, so a graph fits
    // either without a new layout. The scale enlarges it to 1316 by 672, still within the 1400 by
    // 880 area.
    view->fullScreenContent->SetLocalScale({1.4f, 1.4f, 1});
    // The area is as large as the page and would cover it, so it starts inactive, and the full
    // screen content under it is hidden along with it.
    area->gameObject()->SetActive(false);
    add(view);
  }
  {
    auto* view = Root<SpeechProgressView>(templates, "SpeechProgressView", {1400, 860});
    auto* t = view->transform();
    view->dateRangeContent = MakeRect("DateRange", t, {0, 370}, {400, 70});
    view->statisticsContent = Column("Statistics", t, {-480, 40}, {420, 640});
    view->speechCountGraphLabel = GraphButton("SpeechCountButton", t, {120, 290},
                                              Localization::Localization::LT("DASHBOARD_SENTENCES"));
    // The same button that the label view holds, stored in a second field because this view,
    // unlike the daily metrics one, keeps the label and the button apart.
    view->speechCountButton = view->speechCountGraphLabel->button;
    view->accuracyGraphLabel =
        GraphButton("AccuracyButton", t, {400, 290}, Localization::Localization::LT("DASHBOARD_ACCURACY"));
    view->accuracyButton = view->accuracyGraphLabel->button;
    view->graphContent = MakeRect("GraphContent", t, {220, -40}, {940, 480});
    add(view);
  }
}

}  // namespace VazDashboard::WeeklyPageTemplates
